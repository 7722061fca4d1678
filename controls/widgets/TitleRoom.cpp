/*
 * Widens a window's layout by the pixels its title bar needs beyond the layout's size hint.
 */
#include "controls/widgets/TitleRoom.h"

#include "platform/prompts/QtPrompter.h"

#include <QBoxLayout>
#include <QWidget>

namespace nv {

void makeRoomForTitle(QWidget& window, QBoxLayout& column)
{
    QLayout* layout = window.layout();
    if (!layout || window.windowTitle().trimmed().isEmpty())
        return;
    layout->activate();
    const int lacking = titleBarWidth(window.windowTitle()) - layout->sizeHint().width();
    if (lacking <= 0)
        return;
    const bool vertical = column.direction() == QBoxLayout::TopToBottom || column.direction() == QBoxLayout::BottomToTop;
    // A strut sets the least size across the box: a column hinting 300 that lacks 40 gets 340.
    if (vertical)
        column.addStrut(column.sizeHint().width() + lacking);
    else
        column.addSpacing(lacking);
}

}  // namespace nv
