#include "app/documents/serials/SerialForms.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace nv {

namespace {

class EnterAsTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                moveOn(*static_cast<QWidget*>(watched));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void moveOn(QWidget& from)
{
    for (QWidget* next = from.nextInFocusChain(); next && next != &from; next = next->nextInFocusChain()) {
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
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
    return box;
}

void enterMovesOn(QLineEdit& box)
{
    box.installEventFilter(new EnterAsTab(&box));
}

}  // namespace nv
