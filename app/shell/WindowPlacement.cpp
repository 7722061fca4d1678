#include "app/shell/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace nv {

namespace {

QList<QMdiSubWindow*> arrangedWindows(QMdiArea& area)
{
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* child : area.subWindowList(QMdiArea::CreationOrder)) {
        if (child->isVisible() && !child->isMinimized())
            shown.append(child);
    }
    return shown;
}

// The smallest size the child window can take without cutting its contents.
QSize leastSize(const QMdiSubWindow& child)
{
    return child.minimumSize().expandedTo(child.minimumSizeHint());
}

}  // namespace

WindowPlacement::WindowPlacement(QMdiArea& area) : QObject(&area), m_area(&area)
{
    qApp->installEventFilter(this);
}

void WindowPlacement::tile(QMdiArea& area)
{
    const QList<QMdiSubWindow*> shown = arrangedWindows(area);
    if (shown.isEmpty())
        return;
    const QRect room = area.viewport()->rect();
    const int width = room.width() / int(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        QMdiSubWindow* child = shown.at(i);
        child->showNormal();
        const QSize size = QSize(width, room.height()).expandedTo(leastSize(*child)).boundedTo(child->maximumSize());
        const int x = std::max(0, std::min(i * width, room.width() - size.width()));
        child->setGeometry(x, 0, size.width(), size.height());
    }
}

void WindowPlacement::cascade(QMdiArea& area)
{
    const QList<QMdiSubWindow*> shown = arrangedWindows(area);
    if (shown.isEmpty())
        return;
    QMdiSubWindow* active = area.activeSubWindow();
    const int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown.constFirst());
    const QRect room = area.viewport()->rect();
    int offset = 0;
    for (QMdiSubWindow* child : shown) {
        child->showNormal();
        if (offset + child->width() > room.width() || offset + child->height() > room.height())
            offset = 0;  // start again at the top left rather than leave the area
        child->move(offset, offset);
        child->raise();
        offset += step;
    }
    if (active && shown.contains(active))
        area.setActiveSubWindow(active);
    else
        area.setActiveSubWindow(shown.constLast());
}

void WindowPlacement::fitIntoArea(QMdiSubWindow& child)
{
    QMdiArea* area = child.mdiArea();
    if (!area || child.isMaximized() || child.isMinimized())
        return;
    const QRect room = area->viewport()->rect();
    if (room.isEmpty())
        return;
    QRect frame = child.geometry();
    frame.setSize(frame.size().boundedTo(room.size()).expandedTo(child.minimumSize()));
    frame.moveLeft(std::max(0, std::min(frame.left(), room.width() - frame.width())));
    frame.moveTop(std::max(0, std::min(frame.top(), room.height() - frame.height())));
    if (frame != child.geometry())
        child.setGeometry(frame);
}

void WindowPlacement::centreOver(QDialog& dialog, const QMdiArea& area)
{
    const QRect room(area.viewport()->mapToGlobal(QPoint(0, 0)), area.viewport()->size());
    const QSize frame = dialog.frameGeometry().size();
    QPoint at = room.center() - QPoint(frame.width() / 2, frame.height() / 2);
    if (const QScreen* screen = area.screen()) {
        const QRect screenRoom = screen->availableGeometry();
        at.setX(std::max(screenRoom.left(), std::min(at.x(), screenRoom.right() + 1 - frame.width())));
        at.setY(std::max(screenRoom.top(), std::min(at.y(), screenRoom.bottom() + 1 - frame.height())));
    }
    dialog.move(at);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_area || !m_area->isVisible())
        return false;
    // A child window is fitted once the area has placed it (the area places it on Show).
    if (event->type() == QEvent::ShowToParent) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(watched); child && child->mdiArea() == m_area)
            fitIntoArea(*child);
    } else if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && event->type() == QEvent::Show) {
        if (dialog->isWindow() && !dialog->testAttribute(Qt::WA_Moved) && dialog->window() != m_area->window())
            centreOver(*dialog, *m_area);
    }
    return false;
}

}  // namespace nv
