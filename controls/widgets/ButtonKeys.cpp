#include "controls/widgets/ButtonKeys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace nv {

namespace {

bool plainKey(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The options the button belongs to that a person can reach, in reading order.
QList<QAbstractButton*> optionGroupOf(QRadioButton& option)
{
    QList<QAbstractButton*> members;
    if (QButtonGroup* group = option.group()) {
        members = group->buttons();
    } else if (option.autoExclusive() && option.parentWidget()) {
        for (QRadioButton* sibling : option.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            members.append(sibling);
    }
    members.removeIf([](const QAbstractButton* member) { return !member->isEnabled() || !member->isVisible(); });
    QWidget* window = option.window();
    std::stable_sort(members.begin(), members.end(), [window](const QAbstractButton* a, const QAbstractButton* b) {
        const QPoint pa = a->mapTo(window, QPoint());
        const QPoint pb = b->mapTo(window, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return members;
}

bool pressFocusedButton(QPushButton& button)
{
    if (!button.isEnabled() || !button.isVisible())
        return false;
    button.click();
    return true;
}

bool moveInOptionGroup(QRadioButton& option, int key)
{
    const QList<QAbstractButton*> members = optionGroupOf(option);
    const qsizetype at = members.indexOf(&option);
    if (at < 0 || members.size() < 2)
        return false;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    QAbstractButton* next = members[(at + (forward ? 1 : members.size() - 1)) % members.size()];
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
    return true;
}

}  // namespace

ButtonKeys::ButtonKeys(QObject* parent) : QObject(parent) {}

void ButtonKeys::install()
{
    static QPointer<ButtonKeys> filter;
    if (filter || !qApp)
        return;
    filter = new ButtonKeys(qApp);
    qApp->installEventFilter(filter);
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!plainKey(key))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(watched))
            return pressFocusedButton(*button);
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (auto* option = qobject_cast<QRadioButton*>(watched))
            return moveInOptionGroup(*option, key->key());
        return false;
    default: return false;
    }
}

}  // namespace nv
