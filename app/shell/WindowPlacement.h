#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;
class QMdiArea;
class QMdiSubWindow;

namespace nv {

// Where the program's windows stand on the main window's screen:
// - a child window that opens larger than the work area is cut down to it and
//   moved into it, so its bottom tabs and buttons are on the screen;
// - a dialog or a window of its own (the preview) opens centred over the work
//   area (below the menu and toolbar), its frame inside the screen's available
//   room (without the desktop's panels), cut down to it when larger; one that
//   placed itself keeps its place as far as the screen allows;
// - "Mosaico" places the windows side by side without making any smaller than
//   it can be (a fixed-size editor overlaps its neighbour rather than lose its
//   buttons), and "Cascada" steps them down and right by a title bar each,
//   keeping their sizes.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    // Watches the windows of `area`'s main window and its dialogs.
    explicit WindowPlacement(QMdiArea& area);

    static void tile(QMdiArea& area);
    static void cascade(QMdiArea& area);
    // Cuts the child window down to the area's visible room and moves it in.
    static void fitIntoArea(QMdiSubWindow& child);
    // Centres the dialog over the area, keeping it and its frame inside the area's screen.
    static void centreOver(QWidget& dialog, const QMdiArea& area);
    // Moves a dialog that placed itself into the area's screen, as little as it must.
    static void keepOnScreen(QWidget& dialog, const QMdiArea& area);
    // The contents' rectangle of a window whose contents take `size` (at least
    // `least`) and whose frame adds `frame`, centred on `centre`, its frame
    // within `room` as far as `least` allows.
    static QRect placeOnScreen(QSize size, QSize least, QMargins frame, QPoint centre, QRect room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void placeAround(QWidget& dialog, const QMdiArea& area, QPoint centre);
    QPointer<QMdiArea> m_area;
};

}  // namespace nv
