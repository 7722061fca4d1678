/*
 * Arranges the child windows of the MDI area on request and corrects the place of windows as they
 * are shown. An event filter on the application sends child windows to fitIntoArea, and dialogs to
 * centreOver or keepOnScreen. Those two differ only in the centre they pass to placeAround, which
 * leaves the arithmetic to placeOnScreen.
 */
#include "app/shell/WindowPlacement.h"

#include <QApplication>
#include <QWidget>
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
        // Hidden and minimized windows take no share of the area and stay as they are.
        if (child->isVisible() && !child->isMinimized())
            shown.append(child);
    }
    return shown;
}

// What the desktop's frame adds around a window's contents; none before it is framed.
QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The smallest size the child window can take without cutting its contents.
QSize leastSize(const QMdiSubWindow& child)
{
    return child.minimumSize().expandedTo(child.minimumSizeHint());
}

}  // namespace

WindowPlacement::WindowPlacement(QMdiArea& area) : QObject(&area), m_area(&area)
{
    // Installed on the application, the filter sees the events of objects throughout the program,
    // including dialogs that do not exist yet.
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
        // A maximized window has to return to its normal state before it is given a tile.
        child->showNormal();
        // The maximum is applied last, so it wins over both the tile and the least size.
        const QSize size = QSize(width, room.height()).expandedTo(leastSize(*child)).boundedTo(child->maximumSize());
        // A window wider than its share moves left to stay inside. In a room of 1000 with two
        // windows, a second one 700 wide goes to 300 instead of 500 and overlaps the first. One
        // wider than the room starts at 0.
        const int x = std::max(0, std::min(i * width, room.width() - size.width()));
        child->setGeometry(x, 0, size.width(), size.height());
    }
}

void WindowPlacement::cascade(QMdiArea& area)
{
    const QList<QMdiSubWindow*> shown = arrangedWindows(area);
    if (shown.isEmpty())
        return;
    // Remembered before the loop, which shows and raises the windows and may change the active
    // one.
    QMdiSubWindow* active = area.activeSubWindow();
    const int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown.constFirst());
    const QRect room = area.viewport()->rect();
    int offset = 0;
    for (QMdiSubWindow* child : shown) {
        child->showNormal();
        // With a step of 30 and a room 600 high, windows 500 high go to 0, 30, 60 and 90; the
        // fifth would reach 620, so it returns to 0.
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
    // An area without a size yet would shrink the child to its minimum.
    if (room.isEmpty())
        return;
    QRect frame = child.geometry();
    // The minimum size is applied last, so a child may stay larger than the area.
    frame.setSize(frame.size().boundedTo(room.size()).expandedTo(child.minimumSize()));
    // A child 300 wide at 700 in an area 800 wide moves to 500. The outer max keeps the left edge,
    // with the title bar's start, visible when the child is wider than the area.
    frame.moveLeft(std::max(0, std::min(frame.left(), room.width() - frame.width())));
    frame.moveTop(std::max(0, std::min(frame.top(), room.height() - frame.height())));
    if (frame != child.geometry())
        child.setGeometry(frame);
}

// Sizes are of the contents, while the centre and the limits apply to the framed window. Contents
// of 600 by 400 with frame margins 8, 30, 8, 8 make 616 by 438; centred on (100, 100) that starts
// at (-208, -119), is pushed to (0, 0) in a room starting there, and the answer is 600 by 400 at
// (8, 30).
QRect WindowPlacement::placeOnScreen(QSize size, QSize least, QMargins frame, QPoint centre, QRect room)
{
    const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize contents = size.boundedTo(room.size() - around).expandedTo(least);
    const QSize outer = contents + around;
    QPoint at = centre - QPoint(outer.width() / 2, outer.height() / 2);
    // QRect::right() is left + width - 1, hence the + 1. When the window is larger than the room,
    // the left and top edges win.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - outer.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height())));
    return {at + QPoint(frame.left(), frame.top()), contents};
}

void WindowPlacement::centreOver(QWidget& dialog, const QMdiArea& area)
{
    const QRect work(area.viewport()->mapToGlobal(QPoint(0, 0)), area.viewport()->size());
    placeAround(dialog, area, work.center());
}

void WindowPlacement::keepOnScreen(QWidget& dialog, const QMdiArea& area)
{
    placeAround(dialog, area, dialog.frameGeometry().center());
}

void WindowPlacement::placeAround(QWidget& dialog, const QMdiArea& area, QPoint centre)
{
    const QScreen* screen = area.screen();
    if (!screen) {
        // Without a screen there are no limits to keep, so the dialog is only centred, its frame
        // left out.
        dialog.move(centre - QPoint(dialog.width() / 2, dialog.height() / 2));
        return;
    }
    // Before the window manager has framed the window its frame is not known: the main window's stands in.
    QMargins frame = frameOf(dialog);
    if (frame.isNull())
        frame = frameOf(*area.window());
    const QRect placed =
        placeOnScreen(dialog.size(), dialog.minimumSize(), frame, centre, screen->availableGeometry());
    if (placed.size() != dialog.size())
        dialog.resize(placed.size());
    // move() takes the corner of the frame but placeOnScreen answers that of the contents, so the
    // margins are taken off again.
    const QPoint at = placed.topLeft() - QPoint(frame.left(), frame.top());
    if (at != dialog.frameGeometry().topLeft())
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
    } else if (auto* dialog = qobject_cast<QWidget*>(watched); dialog && event->type() == QEvent::Show) {
        // Dialogs and windows of their own; a window that placed itself (beside its owner, over a
        // cell) is only kept on the screen.
        const Qt::WindowType type = dialog->windowType();
        // Leaves out pop-ups and tool tips, which have window types of their own, and the main
        // window itself.
        if (dialog->isWindow() && (type == Qt::Dialog || type == Qt::Window) && dialog != m_area->window()) {
            // Qt sets WA_Moved on move(), so a dialog centred by a move here is only kept on the
            // screen when shown again.
            if (dialog->testAttribute(Qt::WA_Moved))
                keepOnScreen(*dialog, *m_area);
            else
                centreOver(*dialog, *m_area);
        }
    }
    // The filter only watches; answering true would keep the event from its receiver.
    return false;
}

}  // namespace nv
