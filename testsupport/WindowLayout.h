#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace nv::test {

// What a person at the screen needs of a shown window: every visible control
// lies inside its parent and clear of its siblings, every column and box is
// at least as wide as its caption and as three characters of its font, a
// date box holds a whole date, a spin box both ends of its range and a list
// its longest fixed choice, every input has a caption (a label beside or above it, its buddy label, or the
// title of the group it alone fills), no two shown push buttons take the same
// Alt letter and a button with a picture answers one (its buddy label's), a
// window of its own is wide enough for its title in a window manager's title
// bar, and the window fits in `area`. Each tab
// of a tab control is checked in turn. Returns one line per fault, naming the
// window, the control and what is wrong.
QStringList layoutFaults(QWidget& window, QSize area);

// Saves a picture of `window` as `<folder>/<name>.png` (the folder is made).
bool saveScreenshot(QWidget& window, const QString& folder, const QString& name);

}  // namespace nv::test
