#pragma once

class QBoxLayout;
class QWidget;

namespace nv {

// A window manager shows a window's title whole only over a window as wide as
// its title bar needs for it ("Estado d... sultado" over a narrower one):
// `column`, a box of the window's layout that spans the window's width, widens
// by what the window lacks. Call it once the window holds its title and its
// controls.
void makeRoomForTitle(QWidget& window, QBoxLayout& column);

}  // namespace nv
