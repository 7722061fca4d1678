// Boxes the program fills for the person to read.
#include "controls/widgets/ShownText.h"

#include "controls/widgets/ApplicationFilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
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

namespace {

bool inCellEditor(const QWidget& box)
{
    for (const QWidget* w = box.parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// A text the box shows whole wherever its cursor stands.
bool fits(const QLineEdit& box)
{
    return box.fontMetrics().horizontalAdvance(box.displayText()) + 8 <= box.width();
}

}  // namespace

TextFromStart::TextFromStart(QObject* parent) : QObject(parent) {}

void TextFromStart::install()
{
    installApplicationFilter<TextFromStart>([] { return new TextFromStart(qApp); });
}

bool TextFromStart::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::FocusOut)
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Date and number boxes keep their own cursor rules; a cell's editor opens on the key typed into the cell.
    if (!box || qobject_cast<QAbstractSpinBox*>(box->parentWidget()) || inCellEditor(*box) || fits(*box))
        return false;
    if (type == QEvent::Show) {
        // A window fills its boxes before it shows them; a selection it made stays.
        if (!box->hasFocus() && !box->hasSelectedText())
            box->setCursorPosition(0);
        return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        box->setCursorPosition(0);
    return false;
}

}  // namespace nv
