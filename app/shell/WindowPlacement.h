#pragma once

#include <QObject>
#include <QPointer>

class QDialog;
class QMdiArea;
class QMdiSubWindow;

namespace nv {

// Where the program's windows stand on the main window's screen:
// - a child window that opens larger than the work area is cut down to it and
//   moved into it, so its bottom tabs and buttons are on the screen;
// - a dialog opens centred over the work area (below the menu and toolbar),
//   inside the screen, unless it was placed already;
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
    // Centres the dialog over the area, keeping it inside the area's screen.
    static void centreOver(QDialog& dialog, const QMdiArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QMdiArea> m_area;
};

}  // namespace nv
