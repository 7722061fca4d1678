#pragma once

#include <functional>

class QTabBar;
class QTabWidget;
class QWidget;

namespace nv {

// The keys of a tab strip that stands apart from its pages: Ctrl+Tab and
// Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the previous
// one (round the ends), wherever the focus is in `window`; the strip's scroll
// arrows are for the mouse and take no focus, so Tab never stops on them.
// `turned` runs after each switch (a window with pages moves the focus there).
void addTabSwitchKeys(QTabBar& tabs, QWidget& window, std::function<void()> turned = {});
// The keys of a window's second strip (the types above a list whose months
// run below it): Ctrl+Shift+PgDn goes to its next tab, Ctrl+Shift+PgUp to the
// previous one, so that every strip of the window is reached by keys.
void addSecondTabSwitchKeys(QTabBar& tabs, QWidget& window);
// The same keys for a strip with pages: the page brought to the front takes
// the focus, as `focusPage` gives it.
void addPageSwitchKeys(QTabWidget& pages, QWidget& window);
// In a window without a tab strip, Ctrl+Tab and Ctrl+Shift+Tab take the focus
// out of the control that keeps Tab for itself (a grid walks its cells by Tab)
// to the next or the previous control of `window`: the keys stay in the
// window, never turning another window of the area to the front.
void addTabLeaveKeys(QWidget& window);
// The focus on the control Tab (or Shift+Tab) reaches after `control` and
// its parts, within `window`.
void focusPast(const QWidget& window, QWidget& control, bool forward);
// The focus on the first control of the page in front (on the strip when it has none).
void focusPage(QTabWidget& pages);

}  // namespace nv
