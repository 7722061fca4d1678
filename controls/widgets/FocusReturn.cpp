#include "controls/widgets/FocusReturn.h"

#include "controls/widgets/ApplicationFilter.h"
#include "controls/widgets/ValidationGate.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace nv {

namespace {

bool isModalWindow(const QWidget& widget)
{
    return widget.isWindow() && (qobject_cast<const QDialog*>(&widget) || widget.windowModality() != Qt::NonModal)
           && widget.windowType() != Qt::Popup && widget.windowType() != Qt::ToolTip;
}

bool canTakeFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// Nothing has the focus, or a control of a window gone, or only the main
// window itself (its area, a bar): no control of a window a person works in.
// Nor does a container of `returning`: a child window activated again by the
// window manager focuses its frame rather than the control it had.
bool focusIsAdrift(const QWidget& returning)
{
    QWidget* focus = QApplication::focusWidget();
    return !focus || !focus->isVisible() || qobject_cast<QMainWindow*>(formOf(focus))
           || (focus != &returning && focus->isAncestorOf(&returning));
}

// The window's own code may have focused another control since `returning`
// was given the focus back (the box its message names): that one wins.
QWidget* chosenOver(QWidget& returning)
{
    QWidget* chosen = returning.window()->focusWidget();
    if (chosen && chosen != &returning && canTakeFocus(chosen) && !chosen->isAncestorOf(&returning)
        && !qobject_cast<QMainWindow*>(formOf(chosen)))
        return chosen;
    return &returning;
}

void focusIn(QWidget& control)
{
    if (auto* child = qobject_cast<QMdiSubWindow*>(formOf(&control)); child && child->mdiArea()
        && child->mdiArea()->activeSubWindow() != child)
        child->mdiArea()->setActiveSubWindow(child);
    QWidget* window = control.window();
    if (!window->isActiveWindow())
        window->activateWindow();
    control.setFocus(Qt::OtherFocusReason);
}

}  // namespace

FocusReturn::FocusReturn(QObject* parent) : QObject(parent) {}

void FocusReturn::install()
{
    installApplicationFilter<FocusReturn>([] { return new FocusReturn(qApp); });
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        m_pending = nullptr;
        return false;
    }
    if (type == QEvent::WindowActivate && m_pending) {
        QMetaObject::invokeMethod(this, &FocusReturn::returnPending, Qt::QueuedConnection);
        return false;
    }
    if (type == QEvent::FocusIn && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        if (auto* child = qobject_cast<QMdiSubWindow*>(formOf(control)); child && child != control) {
            if (!m_lastFocus.contains(child) && !m_returnTo.contains(child))
                connect(child, &QObject::destroyed, this, &FocusReturn::forget);
            m_lastFocus.insert(child, control);
        }
        return false;
    }
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Only the window's own showing and hiding, not that of a parent which shows it along.
    if (event->spontaneous())
        return false;
    if (auto* child = qobject_cast<QMdiSubWindow*>(widget)) {
        if (type == QEvent::Show)
            childShown(*child);
        else
            childHidden(*child);
    } else if (isModalWindow(*widget)) {
        if (type == QEvent::Show)
            modalShown(*widget);
        else
            modalHidden(*widget);
    }
    return false;
}

void FocusReturn::modalShown(QWidget& window)
{
    // A box opened right after another one closed comes before the window
    // system has given the focus back: it returns where the first one did.
    QWidget* focus = canTakeFocus(m_pending) && focusIsAdrift(*m_pending) ? chosenOver(*m_pending)
                                                                          : QApplication::focusWidget();
    m_pending = nullptr;
    if (!focus || focus->window() == &window)
        return;
    if (!m_returnTo.contains(&window))
        connect(&window, &QObject::destroyed, this, &FocusReturn::forget);
    m_returnTo.insert(&window, focus);
}

void FocusReturn::modalHidden(QWidget& window)
{
    const QPointer<QWidget> control = m_returnTo.value(&window);
    if (!canTakeFocus(control))
        return;
    focusIn(*control);
    // The window manager activates a window of its choice once the dialog is
    // gone, which may be the main window: look again then.
    m_pending = control;
    QMetaObject::invokeMethod(this, &FocusReturn::returnPending, Qt::QueuedConnection);
}

void FocusReturn::returnPending()
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!canTakeFocus(m_pending) || (modal && modal != m_pending->window()))
        return;
    QWidget* target = chosenOver(*m_pending);
    if (focusIsAdrift(*target))
        focusIn(*target);
}

QWidget* FocusReturn::lastControlOf(QMdiSubWindow& child) const
{
    QWidget* control = m_lastFocus.value(&child);
    return canTakeFocus(control) && child.isAncestorOf(control) ? control : child.widget();
}

void FocusReturn::childShown(QMdiSubWindow& child)
{
    QMdiArea* area = child.mdiArea();
    if (!area)
        return;
    // The area may have activated the window before its showing reaches here:
    // it came from the one active before it.
    QMdiSubWindow* cameFrom = nullptr;
    const QList<QMdiSubWindow*> shown = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = shown.crbegin(); it != shown.crend() && !cameFrom; ++it)
        if (*it != &child && (*it)->isVisible())
            cameFrom = *it;
    if (area->activeSubWindow() != &child)
        cameFrom = area->activeSubWindow();
    if (!cameFrom)
        return;
    if (!m_returnTo.contains(&child) && !m_lastFocus.contains(&child))
        connect(&child, &QObject::destroyed, this, &FocusReturn::forget);
    m_returnTo.insert(&child, lastControlOf(*cameFrom));
}

void FocusReturn::childHidden(QMdiSubWindow& child)
{
    QMdiArea* area = child.mdiArea();
    const QPointer<QWidget> cameFrom = m_returnTo.take(&child);
    if (!area || !area->isVisible() || !(child.isAncestorOf(QApplication::focusWidget()) || area->activeSubWindow() == &child))
        return;
    QWidget* control = canTakeFocus(cameFrom) ? cameFrom.data() : nullptr;
    if (!control) {
        const QList<QMdiSubWindow*> shown = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = shown.crbegin(); it != shown.crend() && !control; ++it)
            if (*it != &child && (*it)->isVisible())
                control = lastControlOf(**it);
    }
    if (!control) {
        area->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto* next = qobject_cast<QMdiSubWindow*>(formOf(control));
    area->setActiveSubWindow(next);
    // The child window's own memory of its focus wins over its frame.
    if (next && control == next->widget() && next->isAncestorOf(QApplication::focusWidget()))
        return;
    control->setFocus(Qt::OtherFocusReason);
    // A message box closed just before (a save's question) leaves the window
    // manager to activate the main window again: look again then.
    m_pending = control;
    QMetaObject::invokeMethod(this, &FocusReturn::returnPending, Qt::QueuedConnection);
}

void FocusReturn::forget(QObject* window)
{
    m_returnTo.remove(window);
    m_lastFocus.remove(window);
}

}  // namespace nv
