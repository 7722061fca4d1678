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
    if (qobject_cast<const QTableView*>(&view))
        return view.selectionBehavior() == QAbstractItemView::SelectRows;
    return qobject_cast<const QListView*>(&view) || qobject_cast<const QTreeView*>(&view);
}

namespace {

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
    if (!current.isValid()) {
        current = view->model()->index(0, 0, view->rootIndex());
        if (!current.isValid())
            return false;
        view->setCurrentIndex(current);
    }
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
