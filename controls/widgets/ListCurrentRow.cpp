/*
 * Watches focus events across the application and, when a row list gains the focus, makes sure it
 * has a visible current cell and that this cell is selected. The current cell is settled first,
 * because the selection is then made from it. The event itself is never consumed.
 */
#include "controls/widgets/ListCurrentRow.h"

#include "controls/widgets/ApplicationFilter.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QTreeView>

namespace nv {

bool isRowList(const QAbstractItemView& view)
{
    // Tables are decided here by their selection behaviour; a table that selects cells or columns
    // doesn't count.
    if (qobject_cast<const QTableView*>(&view))
        return view.selectionBehavior() == QAbstractItemView::SelectRows;
    return qobject_cast<const QListView*>(&view) || qobject_cast<const QTreeView*>(&view);
}

namespace {

bool columnHidden(const QAbstractItemView& view, int column)
{
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        return table->isColumnHidden(column);
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->isColumnHidden(column);
    return false;
}

// The cell of `row` in its first shown column: the arrows move nowhere from a hidden one.
QModelIndex shownCell(const QAbstractItemView& view, int row)
{
    const int columns = view.model()->columnCount(view.rootIndex());
    for (int column = 0; column < columns; ++column)
        if (!columnHidden(view, column))
            return view.model()->index(row, column, view.rootIndex());
    // With no column, or all of them hidden, the invalid index makes the filter leave the view as
    // it is.
    return {};
}

class ListCurrentRow : public QObject {
public:
    explicit ListCurrentRow(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

bool ListCurrentRow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (!view || !isRowList(*view) || !view->model() || !view->selectionModel() ||
        view->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    QModelIndex current = view->currentIndex();
    if (!current.isValid() || columnHidden(*view, current.column())) {
        // Without a current cell the first row is tried; in an empty model that gives no valid
        // index.
        const QModelIndex shown = shownCell(*view, current.isValid() ? current.row() : 0);
        if (!shown.isValid())
            return false;
        current = shown;
        // This moves only the current cell; `NoUpdate` leaves the existing selection for the check
        // below.
        view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    // A current cell that is already selected is left alone, so a selection of several rows
    // survives the focus coming back.
    if (!view->selectionModel()->isSelected(current))
        view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return false;
}

}  // namespace

void installListCurrentRow()
{
    installApplicationFilter<ListCurrentRow>([] { return new ListCurrentRow(qApp); });
}

}  // namespace nv
