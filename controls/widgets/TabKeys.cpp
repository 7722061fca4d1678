/*
 * Binds window shortcuts that turn the tabs of a strip or take the focus out of a control that
 * keeps Tab for itself. addMoves makes one shortcut for each pair of keys and step; stepTab does
 * the turning, and a successful turn runs the caller's callback, which for a strip with pages is
 * focusPage. addTabLeaveKeys and addTabSwitchKeys bind the same Ctrl+Tab keys, so a window takes
 * one or the other: Qt treats equal shortcuts in one scope as ambiguous and activates neither.
 */
#include "controls/widgets/TabKeys.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace nv {

namespace {

bool stepTab(QTabBar& tabs, int step)
{
    const int count = tabs.count();
    if (count < 2)
        return false;
    for (int at = tabs.currentIndex(), tries = 0; tries < count; ++tries) {
        // Adding count keeps the remainder from going negative: with 4 tabs, a step of -1 from tab
        // 0 gives (0 - 1 + 4) % 4 = 3. Disabled and hidden tabs are passed over, and the last try
        // lands on the starting tab.
        at = (at + step + count) % count;
        if (tabs.isTabEnabled(at) && tabs.isTabVisible(at)) {
            tabs.setCurrentIndex(at);
            return true;
        }
    }
    return false;
}

struct Move {
    QKeySequence keys;
    int step;
};

void addMoves(QTabBar& tabs, QWidget& window, std::initializer_list<Move> moves, const std::function<void()>& turned)
{
    for (QToolButton* arrow : tabs.findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    for (const Move& move : moves) {
        auto* shortcut = new QShortcut(move.keys, &window);
        // The keys act only while the focus is in this window or its child widgets, so windows
        // side by side can bind the same ones.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The strip is the connection's context, so the captured reference is dropped with the
        // strip even if the window and its shortcut live on.
        QObject::connect(shortcut, &QShortcut::activated, &tabs, [&tabs, step = move.step, turned] {
            if (stepTab(tabs, step) && turned)
                turned();
        });
    }
}

// The outermost control around `focus` that Tab stops on: a grid around its cell's editor.
QWidget* tabUnit(const QWidget& window, QWidget* focus)
{
    QWidget* unit = focus;
    for (QWidget* w = focus->parentWidget(); w && w != &window; w = w->parentWidget()) {
        if (w->focusPolicy() & Qt::TabFocus)
            unit = w;
    }
    return unit;
}

void leaveTabUnit(QWidget& window, bool forward)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !window.isAncestorOf(focus))
        return;
    focusPast(window, *tabUnit(window, focus), forward);
}

}  // namespace

void focusPast(const QWidget& window, QWidget& control, bool forward)
{
    // The chain runs on from the control itself, past its own parts.
    QWidget* next = &control;
    // Steps before testing, so the control itself ends the round; when nothing else qualifies, the
    // focus stays where it is.
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != &control && (control.isAncestorOf(next) || !window.isAncestorOf(next) || !next->isEnabled() ||
                                  !next->isVisible() || !(next->focusPolicy() & Qt::TabFocus)));
    if (next != &control)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void addTabLeaveKeys(QWidget& window)
{
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, so both forms are bound.
    const std::pair<QKeySequence, bool> moves[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), true},
                                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false},
                                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false}};
    for (const auto& [keys, forward] : moves) {
        auto* shortcut = new QShortcut(keys, &window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [&window, forward = forward] { leaveTabUnit(window, forward); });
    }
}

void addTabSwitchKeys(QTabBar& tabs, QWidget& window, std::function<void()> turned)
{
    addMoves(tabs, window,
             {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
              {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
              {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}},
             turned);
}

void addSecondTabSwitchKeys(QTabBar& tabs, QWidget& window)
{
    addMoves(tabs, window,
             {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown), 1},
              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp), -1}},
             {});
}

void addPageSwitchKeys(QTabWidget& pages, QWidget& window)
{
    addTabSwitchKeys(*pages.tabBar(), window, [&pages] { focusPage(pages); });
}

void focusPage(QTabWidget& pages)
{
    QWidget* page = pages.currentWidget();
    if (!page)
        return;
    // Starts at the page and goes once round the chain, taking the first stop that lies inside it.
    for (QWidget* next = page->nextInFocusChain(); next && next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && next->isEnabled() && next->isVisibleTo(page)
            && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    pages.tabBar()->setFocus(Qt::TabFocusReason);
}

}  // namespace nv
