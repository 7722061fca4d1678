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
bool focusIsAdrift()
{
    QWidget* focus = QApplication::focusWidget();
    return !focus || !focus->isVisible() || qobject_cast<QMainWindow*>(formOf(focus));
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
    m_pending = nullptr;
    QWidget* focus = QApplication::focusWidget();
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
    if (canTakeFocus(m_pending) && (!modal || modal == m_pending->window()) && focusIsAdrift())
        focusIn(*m_pending);
}

void FocusReturn::childShown(QMdiSubWindow& child)
{
    QMdiArea* area = child.mdiArea();
    QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    if (!active || active == &child)
        return;
    QWidget* focus = QApplication::focusWidget();
    if (!m_returnTo.contains(&child))
        connect(&child, &QObject::destroyed, this, &FocusReturn::forget);
    m_returnTo.insert(&child, focus && active->isAncestorOf(focus) ? focus : active->widget());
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
                control = (*it)->widget();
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
}

void FocusReturn::forget(QObject* window)
{
    m_returnTo.remove(window);
}

}  // namespace nv
