#include "controls/lists/ListRowsModel.h"

#include <QBrush>
#include <QFont>

namespace nv {

namespace {

Qt::Alignment alignmentOf(qint16 code)
{
    switch (code) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

void ListRowsModel::setColumns(const QList<LayoutColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    m_rows.clear();
    m_rowOfKey.clear();
    endResetModel();
}

void ListRowsModel::setRows(std::vector<ListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    reindex();
    endResetModel();
}

void ListRowsModel::putRow(ListRow row)
{
    if (updateRow(row))
        return;
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rowOfKey.insert(row.key, at);
    m_rows.push_back(std::move(row));
    endInsertRows();
}

bool ListRowsModel::updateRow(const ListRow& row)
{
    const int at = rowOf(row.key);
    if (at < 0)
        return false;
    m_rows[size_t(at)] = row;
    emit dataChanged(index(at, 0), index(at, std::max(0, columnCount() - 1)));
    return true;
}

bool ListRowsModel::removeRowOf(const QString& key)
{
    const int at = rowOf(key);
    if (at < 0)
        return false;
    beginRemoveRows({}, at, at);
    m_rows.erase(m_rows.begin() + at);
    reindex();
    endRemoveRows();
    return true;
}

void ListRowsModel::reindex()
{
    m_rowOfKey.clear();
    m_rowOfKey.reserve(qsizetype(m_rows.size()));
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rowOfKey.insert(m_rows[i].key, int(i));
}

int ListRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(m_columns[index.column()].alignment));
    const ListRow& shown = row(index.row());
    if (role == Qt::FontRole && shown.bold) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::ForegroundRole && shown.red)
        return QBrush(Qt::red);
    if (role == Qt::ForegroundRole && shown.blue)
        return QBrush(Qt::blue);
    return {};
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(m_columns[section].alignment));
    return {};
}

}  // namespace nv
