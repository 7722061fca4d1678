#include "app/program/tests/TabChain.h"

#include "controls/widgets/ListCurrentRow.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTreeView>

namespace nv::test {
namespace {

// Enough for the widest window, and for the cells of a grid's shown rows.
constexpr int MostSteps = 400;
constexpr int MostCells = 200;

// The control a person sees holding `widget` within `window`: the outermost
// item view around it (a grid's cell editor is its grid), and the focusable
// frame that holds that view as its own part, or the widget itself.
QWidget* controlOf(QWidget* widget, const QWidget& window)
{
    QWidget* control = widget;
    for (QWidget* up = widget; up && up != &window; up = up->parentWidget())
        if (qobject_cast<QAbstractItemView*>(up))
            control = up;
    if (control != widget || qobject_cast<QAbstractItemView*>(control))
        while (control->parentWidget() && control->parentWidget() != &window &&
               (control->parentWidget()->focusPolicy() & Qt::TabFocus))
            control = control->parentWidget();
    return control;
}

// A grid of cells, which Tab walks; a list of rows lets Tab go on at once.
bool holdsCells(const QWidget& control)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&control);
    if (!view)
        view = control.findChild<QAbstractItemView*>();
    return view && !isRowList(*view);
}

bool within(const QWidget* widget, const QWidget& window)
{
    return widget && (widget == &window || window.isAncestorOf(widget));
}

bool insideView(const QWidget* widget, const QWidget& window)
{
    for (const QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up))
            return true;
    return false;
}

// The control Tab goes to after `from` when `from` keeps Tab to itself or lets it leave the window.
QWidget* nextFocusable(QWidget* from, const QWidget& window)
{
    for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        QWidget* target = next->focusProxy() ? next->focusProxy() : next;
        if (!within(target, window) || target == from || from->isAncestorOf(target) || insideView(target, window))
            continue;
        if (target->isVisible() && target->isEnabled() && (target->focusPolicy() & Qt::TabFocus))
            return target;
    }
    return nullptr;
}

// The controls a person must reach: lists and grids, and boxes that take text or a choice.
bool mustBeReached(const QWidget& widget, const QWidget& window)
{
    if (!widget.isVisibleTo(&window) || !widget.isEnabled() || widget.window() != window.window() ||
        insideView(&widget, window))
        return false;
    if (qobject_cast<const QAbstractItemView*>(&widget))
        return true;
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up))
            return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
        return !spin->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(&widget))
        return !rich->isReadOnly();
    return qobject_cast<const QComboBox*>(&widget) != nullptr;
}

QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

void pressKey(QWidget& at, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&at, &press);
    QApplication::sendEvent(&at, &release);
    QApplication::processEvents();
}

void pressTab(QWidget& at)
{
    pressKey(at, Qt::Key_Tab);
}

// The current cell of the grid or list `control` is or holds.
QModelIndex cellOf(const QWidget& control)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&control);
    if (!view)
        view = control.findChild<QAbstractItemView*>();
    return view ? view->currentIndex() : QModelIndex();
}

bool hasRowBelow(const QAbstractItemView& view, const QModelIndex& index)
{
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->indexBelow(index).isValid();
    return index.row() + 1 < view.model()->rowCount(index.parent());
}

// Down and Up, as a person goes over a list of several rows: each moves the
// current row, a list shows the current row selected and no other, and the
// opposite key brings back the row the walk found. Answers the fault, or "".
QString arrowFault(QAbstractItemView& view)
{
    const QPersistentModelIndex found = view.currentIndex();
    if (!found.isValid())
        return QStringLiteral("Down and Up find no current row to move from");
    const bool rowList = isRowList(view);
    const auto shownAlone = [&view](const QModelIndex& current) {
        const QModelIndexList selected = view.selectionModel() ? view.selectionModel()->selectedIndexes()
                                                               : QModelIndexList();
        if (selected.isEmpty())
            return false;
        for (const QModelIndex& index : selected)
            if (index.row() != current.row() || index.parent() != current.parent())
                return false;
        return true;
    };
    const Qt::Key there = hasRowBelow(view, found) ? Qt::Key_Down : Qt::Key_Up;
    const Qt::Key back = there == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
    const QString name = QLatin1String(there == Qt::Key_Down ? "Down" : "Up");
    QWidget* focus = QApplication::focusWidget();
    pressKey(*focus, there);
    const QModelIndex moved = view.currentIndex();
    if (!moved.isValid() || (moved.row() == found.row() && moved.parent() == found.parent()))
        return name + QStringLiteral(" does not move the current row");
    if (rowList && !shownAlone(moved))
        return name + QStringLiteral(" moves the current row but the list does not show it alone selected");
    if (QWidget* now = QApplication::focusWidget())
        pressKey(*now, back);
    const QModelIndex returned = view.currentIndex();
    if (returned.row() != found.row() || returned.parent() != found.parent())
        return QStringLiteral("the opposite key does not bring back the row");
    if (rowList && !shownAlone(returned))
        return QStringLiteral("the row brought back is not shown alone selected");
    return {};
}

}  // namespace

QStringList tabChainFaults(QWidget& window, const QString& name, const std::function<qsizetype()>& told)
{
    const auto toldCount = [&told] { return told ? told() : 0; };
    QStringList faults;
    QApplication::setActiveWindow(window.window());
    QApplication::processEvents();
    QPointer<QWidget> first = QApplication::focusWidget();
    if (!within(first, window)) {
        first = nextFocusable(&window, window);
        if (!first)
            return faults;
        first->setFocus(Qt::TabFocusReason);
    }
    QList<QPointer<QWidget>> reached;
    QWidget* at = controlOf(first, window);
    for (int step = 0; step < MostSteps && window.isVisible(); ++step) {
        if (!reached.contains(at)) {
            reached << at;
            auto* view = qobject_cast<QAbstractItemView*>(at);
            bool selectedCurrent = true;
            if (view && view->model() && view->model()->rowCount(view->rootIndex()) > 0 && isRowList(*view)) {
                const QModelIndex current = view->currentIndex();
                selectedCurrent =
                    current.isValid() && view->selectionModel() && view->selectionModel()->isSelected(current);
                if (!selectedCurrent)
                    faults << QStringLiteral("%1: the list %2 is reached by Tab without a selected current row")
                                  .arg(name, nameOf(*view));
            }
            if (view && selectedCurrent && view->model() && view->hasFocus() && view->isEnabled() &&
                view->model()->rowCount(view->rootIndex()) > 1)
                if (const QString fault = arrowFault(*view); !fault.isEmpty())
                    faults << QStringLiteral("%1: in the list %2, %3").arg(name, nameOf(*view), fault);
        }
        QWidget* focus = QApplication::focusWidget();
        if (!within(focus, window))
            break;
        const qsizetype toldBefore = toldCount();
        const QModelIndex cellBefore = cellOf(*at);
        pressTab(*focus);
        QWidget* next = QApplication::focusWidget();
        // Tab walks a grid's cells first, as a person tabs through them and out.
        for (int cell = 0; cell < MostCells && within(next, window) && controlOf(next, window) == at && holdsCells(*at);
             ++cell) {
            pressTab(*next);
            next = QApplication::focusWidget();
        }
        // Tab moves on by itself: a control that keeps it strands a person there, unless it says
        // why (a box that must be filled first), is the window's only one, or is a grid of more
        // cells than the walk goes through.
        const bool walkingCells = holdsCells(*at) && cellOf(*at) != cellBefore;
        if (within(next, window) && controlOf(next, window) == at && nextFocusable(at, window) &&
            toldCount() == toldBefore && !walkingCells)
            faults << QStringLiteral("%1: Tab does not move on from %2 (the focus stays on %3)")
                          .arg(name, nameOf(*at), nameOf(*next));
        if (!within(next, window) || reached.contains(controlOf(next, window))) {
            // Kept by a grid between its cells, sent back to a box before (an empty account box does so),
            // or gone past the window's last control: on to the control after, as a person who fills
            // the box goes on; round when that one was reached already.
            next = nextFocusable(at, window);
            if (!next || reached.contains(controlOf(next, window)))
                break;
            next->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // Reached, though a box left empty may take the focus back.
            at = controlOf(next, window);
            continue;
        }
        at = controlOf(next, window);
    }
    if (!window.isVisible())
        return faults;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!mustBeReached(*control, window))
            continue;
        bool seen = false;
        for (const QPointer<QWidget>& done : reached)
            seen = seen || (done && (done == control || control->isAncestorOf(done) ||
                                     (done != &window && done->isAncestorOf(control))));
        if (!seen)
            faults << QStringLiteral("%1: Tab never reaches %2").arg(name, nameOf(*control));
    }
    if (first && first->isVisible())
        first->setFocus(Qt::OtherFocusReason);
    return faults;
}

}  // namespace nv::test
