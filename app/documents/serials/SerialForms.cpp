/*
 * Gives forms boxes that only show a value and lets Enter act as Tab. enterMovesOn puts one event
 * filter on a control and on the widgets inside it; the filter turns Return or Enter into moveOn,
 * which walks the focus chain from that control to the next widget Tab could reach.
 */
#include "app/documents/serials/SerialForms.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace nv {

namespace {

class EnterAsTab : public QObject {
public:
    EnterAsTab(QWidget& control) : QObject(&control), m_control(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                moveOn(m_control);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_control;
};

}  // namespace

void moveOn(QWidget& from)
{
    // The focus chain is a ring: the walk ends back at `from`, and if nothing on the way qualifies
    // the focus stays put.
    for (QWidget* next = from.nextInFocusChain(); next && next != &from; next = next->nextInFocusChain()) {
        // The parts of a composite control (a date's or a list's editor) are the control itself.
        if (from.isAncestorOf(next) || next->focusProxy())
            continue;
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QLineEdit* shownBox(const QString& name, QWidget* parent, bool tooltipColour)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEnabled(false);
    QPalette palette = box->palette();
    const QColor colour = palette.color(tooltipColour ? QPalette::ToolTipBase : QPalette::Button);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour);
    // A disabled box would draw its text greyed; the active colour keeps the value readable.
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
    return box;
}

void enterMovesOn(QWidget& control)
{
    // The control owns the filter as its QObject parent. Parts are collected once, here, so a
    // child added later is not filtered.
    auto* filter = new EnterAsTab(control);
    control.installEventFilter(filter);
    for (QWidget* part : control.findChildren<QWidget*>())
        part->installEventFilter(filter);
}

}  // namespace nv
