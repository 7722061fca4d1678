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

bool holdsCells(const QWidget& control)
{
    return qobject_cast<const QAbstractItemView*>(&control) || control.findChild<QAbstractItemView*>() != nullptr;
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

void pressTab(QWidget& at)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&at, &press);
    QApplication::sendEvent(&at, &release);
    QApplication::processEvents();
}

}  // namespace

QStringList tabChainFaults(QWidget& window, const QString& name)
{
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
            if (view && view->model() && view->model()->rowCount(view->rootIndex()) > 0 && isRowList(*view)) {
                const QModelIndex current = view->currentIndex();
                if (!current.isValid() || !view->selectionModel() || !view->selectionModel()->isSelected(current))
                    faults << QStringLiteral("%1: the list %2 is reached by Tab without a selected current row")
                                  .arg(name, nameOf(*view));
            }
        }
        QWidget* focus = QApplication::focusWidget();
        if (!within(focus, window))
            break;
        pressTab(*focus);
        QWidget* next = QApplication::focusWidget();
        // Tab walks a grid's cells first, as a person tabs through them and out.
        for (int cell = 0; cell < MostCells && within(next, window) && controlOf(next, window) == at && holdsCells(*at);
             ++cell) {
            pressTab(*next);
            next = QApplication::focusWidget();
        }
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
