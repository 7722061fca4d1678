#include "controls/lists/KeyedListView.h"

#include "controls/lists/SelectedRow.h"
#include "controls/lists/WidthBoundDelegate.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace nv {

KeyedListView::KeyedListView(QWidget* parent)
    : QTreeView(parent), m_rows(new ListRowsModel(this)), m_delegate(new WidthBoundDelegate(this))
{
    setObjectName(QStringLiteral("ListView1"));
    setModel(m_rows);
    setItemDelegate(m_delegate);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::PreventContextMenu);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    // Columns fit the rows around those in sight, no more than the page a paint reads: Qt's own
    // default would measure a thousand rows, and read them all from a list that keeps keys.
    header()->setResizeContentsPrecision(ListRowsModel::PageRows);
    connect(header(), &QHeaderView::sectionClicked, this, &KeyedListView::sortByHeader);
    // The columns follow the rows they show, not the empty list they were sized for.
    connect(m_rows, &QAbstractItemModel::modelReset, this, &KeyedListView::applyColumnWidths);
    connect(m_rows, &QAbstractItemModel::layoutChanged, this, &KeyedListView::applyColumnWidths);
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, &KeyedListView::applyColumnWidths);
    connect(m_rows, &QAbstractItemModel::dataChanged, this, &KeyedListView::applyColumnWidths);
    // A fill keeps the row last current when it is still listed.
    SelectedRow::keep(*this, [this] { return m_rows->rowOf(m_lastKey); });
    // Rows come one at a time only as the host reports a record it wrote: the
    // record just saved is the one the person goes on from.
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (first == last)
            SelectedRow::select(*this, first);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            m_lastKey = keyAt(current);
    });
    connect(this, &QTreeView::doubleClicked, this, &KeyedListView::open);
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) { emit rowClicked(keyAt(index)); });
}

void KeyedListView::setColumns(const QList<LayoutColumn>& columns)
{
    m_rows->setColumns(columns);
    m_percents.clear();
    for (const LayoutColumn& column : columns)
        m_percents << column.widthPercent;
    applyColumnWidths();
}

void KeyedListView::applyColumnWidths()
{
    // Before the view is shown its width means nothing, and its rows need no measuring: the show and
    // resize events come back here. A column is never narrower than its caption nor than the rows it
    // shows; what that adds comes off the columns that have room to spare, the roomiest first.
    if (!isVisible())
        return;
    const int width = viewport()->width();
    QList<int> shares;
    QList<int> captions;
    for (int i = 0; i < m_percents.size(); ++i) {
        shares << int(qint64(width) * m_percents[i] / 100);
        captions << header()->sectionSizeHint(i);
    }
    // When every caption and every row measured fits its column's share at a generous bound, the
    // columns take their shares and no text needs laying out to learn it.
    if (fitShares(shares, captions)) {
        for (int i = 0; i < shares.size(); ++i)
            header()->resizeSection(i, shares[i]);
        return;
    }
    QList<int> widths;
    QList<int> floors;
    int total = 0;
    int planned = 0;
    for (int i = 0; i < m_percents.size(); ++i) {
        floors << std::max(captions[i], sizeHintForColumn(i));
        widths << std::max(floors.back(), shares[i]);
        total += widths.back();
        planned += shares[i];
    }
    int excess = total - std::max(planned, width);
    while (excess > 0) {
        int roomiest = -1;
        for (int i = 0; i < widths.size(); ++i) {
            if (widths[i] > floors[i] && (roomiest < 0 || widths[i] - floors[i] > widths[roomiest] - floors[roomiest]))
                roomiest = i;
        }
        if (roomiest < 0)
            break;
        const int taken = std::min(excess, widths[roomiest] - floors[roomiest]);
        widths[roomiest] -= taken;
        excess -= taken;
    }
    for (int i = 0; i < widths.size(); ++i)
        header()->resizeSection(i, widths[i]);
}

bool KeyedListView::fitShares(const QList<int>& shares, const QList<int>& captions)
{
    for (int i = 0; i < shares.size(); ++i) {
        if (captions[i] > shares[i])
            return false;
    }
    // The rows' heights come from the delegate's own measure, before it bounds widths.
    executeDelayedItemsLayout();
    m_delegate->setBounding(true);
    bool fit = true;
    for (int i = 0; i < shares.size() && fit; ++i)
        fit = sizeHintForColumn(i) <= shares[i];
    m_delegate->setBounding(false);
    return fit;
}

void KeyedListView::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    applyColumnWidths();
}

void KeyedListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    applyColumnWidths();
}

void KeyedListView::sortByHeader(int column)
{
    // The order flips first and is then used: from the initial ascending, the first click sorts descending.
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_rows->sort(column, m_order);
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, m_order);
}

QString KeyedListView::keyAt(const QModelIndex& index) const
{
    return index.isValid() && index.row() < m_rows->rowCount() ? m_rows->keyAt(index.row()) : QString();
}

QStringList KeyedListView::selectedKeys() const
{
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList keys;
    for (const QModelIndex& index : selected)
        keys << keyAt(index);
    return keys;
}

QString KeyedListView::selectedKey() const
{
    const int row = SelectedRow::of(*this);
    return row < 0 ? QString() : m_rows->keyAt(row);
}

void KeyedListView::selectKey(const QString& key)
{
    const int at = m_rows->rowOf(key);
    if (at >= 0)
        SelectedRow::select(*this, at);
}

void KeyedListView::open(const QModelIndex& index)
{
    const QString key = keyAt(index);
    if (key.isEmpty())
        return;
    selectKey(key);
    emit rowOpened(key);
}

void KeyedListView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
        open(currentIndex());
        event->accept();
        return;
    }
    const bool menuKey = (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)
                         || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        const QRect row = visualRect(currentIndex());
        const QPoint at = row.isValid() ? row.bottomLeft() : QPoint(0, 0);
        emit contextReleased(viewport()->mapToGlobal(at));
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void KeyedListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit contextReleased(event->globalPosition().toPoint());
}

}  // namespace nv
