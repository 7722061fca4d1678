#include "controls/widgets/ValidationGate.h"

#include "controls/widgets/ApplicationFilter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShortcut>
#include <QWindow>

#include <utility>

namespace nv {

namespace {

const char* const ClosesWindowProperty = "nvClosesWindow";

// The checks running now, and where the last rule asked the person to go on.
int departures = 0;
QPointer<QWidget> continueTarget;

struct DepartureScope {
    DepartureScope() { ++departures; }
    ~DepartureScope() { --departures; }
    DepartureScope(const DepartureScope&) = delete;
    DepartureScope& operator=(const DepartureScope&) = delete;
};

bool canTakeFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// Whether `widget` is (or lies inside) a button that closes its window.
bool closesWindow(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->property(ClosesWindowProperty).toBool())
            return true;
    return false;
}

// The field holding the focus that may refuse to be left, and its widget.
struct PendingField {
    DepartureCheck* check = nullptr;
    QWidget* widget = nullptr;
};

PendingField pendingField()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto* check = dynamic_cast<DepartureCheck*>(w))
            return {check, w};
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
            break;
    }
    return {};
}

bool inside(const QWidget* widget, const QWidget* container)
{
    return widget == container || container->isAncestorOf(widget);
}

// Whether a click on `target` gives the focus to a control, as Qt decides it.
bool clickMovesFocus(QWidget* target)
{
    for (QWidget* w = target; w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w); w = w->parentWidget()) {
        const QWidget* taker = w->focusProxy() ? w->focusProxy() : w;
        if (w->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus))
            return true;
    }
    return false;
}

bool isButtonPress(QWidget* target)
{
    for (QWidget* w = target; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->isEnabled();
    }
    return false;
}

// The widgets a shortcut belongs to: an action's widgets, a QShortcut's parent.
QList<QWidget*> shortcutOwners(QObject* receiver)
{
    QList<QWidget*> owners;
    if (auto* action = qobject_cast<QAction*>(receiver)) {
        for (QObject* object : action->associatedObjects()) {
            if (auto* widget = qobject_cast<QWidget*>(object))
                owners << widget;
        }
    } else if (auto* shortcut = qobject_cast<QShortcut*>(receiver)) {
        if (auto* parent = qobject_cast<QWidget*>(shortcut->parent()))
            owners << parent;
    } else if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        owners << widget;
    }
    return owners;
}

// The widget a mouse press is meant for. A press from the screen reaches the
// window first and Qt moves the focus before the widget sees it, so the gate
// looks at it there and finds the widget under the pointer itself.
QWidget* pressTarget(QObject* receiver, const QMouseEvent* event)
{
    auto* window = qobject_cast<QWindow*>(receiver);
    if (!window)
        return qobject_cast<QWidget*>(receiver);
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    const auto topLevel = std::find_if(topLevels.begin(), topLevels.end(),
                                       [window](QWidget* w) { return w->windowHandle() == window; });
    if (topLevel == topLevels.end())
        return nullptr;
    QWidget* child = (*topLevel)->childAt(event->position().toPoint());
    return child ? child : *topLevel;
}

bool isFieldDeparture(QObject* watched, QEvent* event, const PendingField& field)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        QWidget* target = pressTarget(watched, static_cast<QMouseEvent*>(event));
        if (!target || inside(target, field.widget) || formOf(target) != formOf(field.widget) || closesWindow(target))
            return false;
        return clickMovesFocus(target) || isButtonPress(target);
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const bool plain = (key->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == Qt::NoModifier;
        return tab && plain && watched == QApplication::focusWidget() && !field.check->handlesTab();
    }
    case QEvent::Shortcut: {
        const QList<QWidget*> owners = shortcutOwners(watched);
        return std::any_of(owners.begin(), owners.end(), [&](QWidget* owner) {
            return formOf(owner) == formOf(field.widget) && !inside(owner, field.widget) && !closesWindow(owner);
        });
    }
    default:
        return false;
    }
}

}  // namespace

QWidget* formOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
            return w;
    }
    return nullptr;
}

ValidationGate::ValidationGate(QObject* parent) : QObject(parent) {}

void ValidationGate::install()
{
    installApplicationFilter<ValidationGate>([] { return new ValidationGate(qApp); });
}

bool ValidationGate::mayLeaveFor(QWidget* target)
{
    const PendingField field = pendingField();
    if (!field.check || inside(target, field.widget) || formOf(target) != formOf(field.widget) || closesWindow(target))
        return true;
    return leave(*field.check);
}

bool ValidationGate::leave(DepartureCheck& field, bool* redirected)
{
    if (redirected)
        *redirected = false;
    if (departures == 0)
        continueTarget = nullptr;
    bool allowed = false;
    {
        const DepartureScope scope;
        allowed = field.allowDeparture();
    }
    if (departures > 0)
        return allowed;
    // A field that refuses keeps the focus, wherever its rule meant to go.
    const QPointer<QWidget> next = std::exchange(continueTarget, nullptr);
    if (!allowed || !canTakeFocus(next))
        return allowed;
    // As if the person had tabbed there: a text box's text is selected to be typed over.
    next->setFocus(Qt::TabFocusReason);
    if (redirected)
        *redirected = true;
    return true;
}

void ValidationGate::continueAt(QWidget& control)
{
    if (departures > 0)
        continueTarget = &control;
    else if (canTakeFocus(&control))
        control.setFocus(Qt::TabFocusReason);
}

void ValidationGate::letClose(QAbstractButton& button)
{
    button.setProperty(ClosesWindowProperty, true);
    button.setFocusPolicy(Qt::TabFocus);
}

bool ValidationGate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress &&
        type != QEvent::Shortcut)
        return false;
    const PendingField field = pendingField();
    if (!field.check || !isFieldDeparture(watched, event, field))
        return false;
    bool redirected = false;
    if (!leave(*field.check, &redirected))
        return true;
    // Tab goes no further than where the field's rule sent the person.
    return redirected && type == QEvent::KeyPress;
}

}  // namespace nv
