// Boxes the program fills for the person to read.
#include "controls/widgets/ShownText.h"

#include <QLineEdit>

namespace nv {

void showTextFromStart(QLineEdit& box)
{
    // A line edit puts its cursor after a text set by code and scrolls to it,
    // so a long name would show its end and lose its first letters.
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box] {
        if (!box.hasFocus())
            box.setCursorPosition(0);
    });
}

}  // namespace nv
