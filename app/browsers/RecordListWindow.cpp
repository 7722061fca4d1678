/*
 * Puts a list window into the main window's MDI area, or shows it on its own when there is none,
 * and gives the keyboard focus to its list. The free functions work on a widget and a frame
 * pointer held by the caller; RecordListWindow holds that pointer in m_sub and passes it on.
 * Opening runs through showIn, which places, fits and focuses in that order, while the list's
 * close signal and Esc both end in closeWindow.
 */
#include "app/browsers/RecordListWindow.h"

#include "app/shell/frmMainSystem.h"
#include "controls/lists/ctlListRecord.h"
#include "controls/widgets/UiErrors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

void showChildWindow(QWidget& window, QPointer<QMdiSubWindow>& sub, frmMainSystem* main)
{
    // The QPointer turns null once the child window is destroyed, so a later show asks for a new
    // frame; while the frame lives it is reused.
    if (!sub && main)
        sub = main->addChildWindow(&window);
    QWidget* frame = sub ? static_cast<QWidget*>(sub.data()) : &window;
    frame->show();
    window.show();
    frame->raise();
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

bool childWindowShown(const QWidget& window, const QMdiSubWindow* sub)
{
    return sub ? sub->isVisible() && window.isVisible() : window.isVisible();
}

void focusListOf(QWidget& window, QWidget& list)
{
    list.setFocus(Qt::OtherFocusReason);
    // Again once the menu has given the focus back, unless another window came to the front meanwhile.
    QTimer::singleShot(0, &list, [shown = QPointer<QWidget>(&window), target = QPointer<QWidget>(&list)] {
        // By the time the timer fires either widget may be gone. A hidden list, an open modal
        // dialog or focus already inside the window also leaves the focus where it is.
        if (!shown || !target || !target->isVisible() || QApplication::activeModalWidget()
            || shown->isAncestorOf(QApplication::focusWidget()))
            return;
        const auto* sub = qobject_cast<QMdiSubWindow*>(shown->parentWidget());
        if (sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub)
            return;
        target->setFocus(Qt::OtherFocusReason);
    });
}

RecordListWindow::RecordListWindow(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_list(new ctlListRecord(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    m_list->setObjectName(QStringLiteral("ctlListRecord1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_list);
    connect(m_list, &ctlListRecord::cmdClose, this, &RecordListWindow::closeWindow);
}

void RecordListWindow::showIn(frmMainSystem* main)
{
    // Read before showChildWindow, which may set m_sub: a window placed earlier keeps the size and
    // position the user gave it.
    const bool placed = m_sub;
    showChildWindow(*this, m_sub, main);
    // A new list fits whole inside the main window's area.
    if (!placed && m_sub && m_sub->mdiArea() && !m_sub->mdiArea()->viewport()->rect().isEmpty()) {
        const QRect area = m_sub->mdiArea()->viewport()->rect();
        // Resized first, because the move uses the new size. In an area 800 wide, a frame 600 wide
        // at x 300 moves to 200.
        m_sub->resize(m_sub->size().boundedTo(area.size()));
        m_sub->move(std::min(m_sub->x(), area.width() - m_sub->width()),
                    std::min(m_sub->y(), area.height() - m_sub->height()));
    }
    focusListOf(*this, *m_list->listView());
}

void RecordListWindow::closeWindow()
{
    (m_sub ? static_cast<QWidget*>(m_sub.data()) : static_cast<QWidget*>(this))->close();
}

void RecordListWindow::Refresh()
{
    m_list->lrListRefresh();
}

void RecordListWindow::guarded(const std::function<void()>& action) const
{
    runGuarded(objectName(), action);
}

void RecordListWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc together with a modifier key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeWindow();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace nv
