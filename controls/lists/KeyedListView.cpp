#include "controls/lists/KeyedListView.h"

#include "platform/db/Catalogue.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace nv {

namespace {

const int KeyRole = Qt::UserRole + 1;

// Rows compare by the text of the sorted column, in the program's text order.
class TextRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return db::compareText(text(column), other.text(column)) < 0;
    }
};

}  // namespace

KeyedListView::KeyedListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &KeyedListView::flipSort);
}

QTreeWidgetItem* KeyedListView::addRow(const QString& key, const QStringList& texts)
{
    removeRow(key);
    auto* item = new TextRow(texts);
    item->setData(0, KeyRole, key);
    m_rows.insert(key, item);
    addTopLevelItem(item);
    if (!m_filling)
        sortNow();
    return item;
}

bool KeyedListView::removeRow(const QString& key)
{
    QTreeWidgetItem* item = m_rows.take(key);
    delete item;
    return item != nullptr;
}

void KeyedListView::clearRows()
{
    m_rows.clear();
    clear();
}

QString KeyedListView::keyOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, KeyRole).toString() : QString();
}

QTreeWidgetItem* KeyedListView::selectedRow() const
{
    QTreeWidgetItem* current = currentItem();
    if (current && current->isSelected())
        return current;
    const QList<QTreeWidgetItem*> rows = selectedRows();
    return rows.isEmpty() ? nullptr : rows.first();
}

QList<QTreeWidgetItem*> KeyedListView::selectedRows() const
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            rows.append(topLevelItem(i));
    return rows;
}

void KeyedListView::beginFill()
{
    m_filling = true;
}

void KeyedListView::endFill()
{
    m_filling = false;
    sortNow();
}

void KeyedListView::sortNow()
{
    if (!m_sorted)
        return;
    // The rows read the sorted column from the header.
    header()->setSortIndicator(m_sortColumn, m_order);
    sortItems(m_sortColumn, m_order);
}

void KeyedListView::flipSort(int column)
{
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    m_sorted = true;
    header()->setSortIndicatorShown(true);
    sortNow();
}

void KeyedListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit contextReleased();
}

}  // namespace nv
