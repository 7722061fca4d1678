/*
 * Collects the Tab-taking controls of a window by walking its layouts depth first, then links them
 * pairwise into Qt's focus chain. addLayout, addItem and addWidget call one another down the tree
 * and append to one shared list, whose order becomes the Tab order. A separate query walks the
 * focus chain from a control to tell whether another stop follows it within its window.
 */
#include "controls/widgets/ReadingOrder.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace nv {

namespace {

void addLayout(QLayout& layout, QList<QWidget*>& order);

void addWidget(QWidget& widget, QList<QWidget*>& order)
{
    if (widget.isWindow())
        return;
    // A control reached twice keeps its first place, since linking it again would pull it out of
    // the order already made.
    if ((widget.focusPolicy() & Qt::TabFocus) && !order.contains(&widget))
        order.append(&widget);
    if (auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        addWidget(*pages->tabBar(), order);
        for (int page = 0; page < pages->count(); ++page)
            addWidget(*pages->widget(page), order);
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(&widget)) {
        // Walks the hidden pages too, so their controls are in order when a page is turned to.
        for (int page = 0; page < stack->count(); ++page)
            addWidget(*stack->widget(page), order);
        return;
    }
    if (QLayout* own = widget.layout())
        addLayout(*own, order);
}

void addItem(QLayoutItem* item, QList<QWidget*>& order)
{
    if (!item)
        return;
    if (QWidget* widget = item->widget())
        addWidget(*widget, order);
    else if (QLayout* inner = item->layout())
        addLayout(*inner, order);
}

void addLayout(QLayout& layout, QList<QWidget*>& order)
{
    if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
        // A role the row lacks gives a null item, which addItem skips; a control met under two
        // roles is still listed once.
        for (int row = 0; row < form->rowCount(); ++row)
            for (auto role : {QFormLayout::SpanningRole, QFormLayout::LabelRole, QFormLayout::FieldRole})
                addItem(form->itemAt(row, role), order);
        return;
    }
    struct Placed {
        int row;
        int column;
        QLayoutItem* item;
    };
    QList<Placed> items;
    auto* grid = qobject_cast<QGridLayout*>(&layout);
    auto* box = qobject_cast<QBoxLayout*>(&layout);
    const bool reversed =
        box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop);
    // Box items share row 0 and sort by their index alone, even in a vertical box. A reversed box
    // negates it: three items get columns 0, -1 and -2, so the one added last is read first.
    for (int at = 0; at < layout.count(); ++at) {
        int row = 0;
        int column = reversed ? -at : at;
        if (grid) {
            int rowSpan = 0;
            int columnSpan = 0;
            // A grid's index follows the order of adding, so the cell has to be asked for.
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        }
        items.append({row, column, layout.itemAt(at)});
    }
    // Stable, so items sharing a grid cell keep the order they were added in.
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (const Placed& placed : items)
        addItem(placed.item, order);
}

}  // namespace

void setReadingTabOrder(QWidget& window)
{
    QList<QWidget*> order;
    if (QLayout* layout = window.layout())
        addLayout(*layout, order);
    // Runs from front to back because each call places the second control after the first: A, B, C
    // gives (A, B), then (B, C). Fewer than two controls change nothing.
    for (qsizetype at = 1; at < order.size(); ++at)
        QWidget::setTabOrder(order[at - 1], order[at]);
}

namespace {

// The widget whose Tab order holds `control`: its dialog or main window, or
// the content of the child window it stands in (the first of that order).
const QWidget* tabOrderRoot(const QWidget& control)
{
    const QWidget* root = &control;
    while (root->parentWidget() && !root->isWindow() && !qobject_cast<const QMdiSubWindow*>(root->parentWidget()))
        root = root->parentWidget();
    return root;
}

// Visibility is judged relative to the root, so controls on a hidden page do not count, while a
// root not yet shown does not rule out its controls.
bool takesTab(const QWidget& widget, const QWidget& root)
{
    return root.isAncestorOf(&widget) && widget.isEnabled() && widget.isVisibleTo(&root) && !widget.focusProxy()
           && (widget.focusPolicy() & Qt::TabFocus);
}

}  // namespace

bool isLastInTabOrder(const QWidget& control)
{
    // The chain runs through every window of the screen; past its last control it comes back to the root.
    const QWidget* root = tabOrderRoot(control);
    for (const QWidget* next = control.nextInFocusChain(); next && next != &control; next = next->nextInFocusChain()) {
        if (next == root || next == root->parentWidget())
            return true;
        if (takesTab(*next, *root))
            return false;
    }
    // Reached when the walk comes round to the control without meeting the root, as can happen
    // when the control is itself the root.
    return false;
}

}  // namespace nv
