/*
 * Holds the rows of a list as a Qt table model and finds them by key through a hash from key to
 * position. The row vector and the hash change together, between the begin and end calls that keep
 * attached views in step. Columns come first, since setting them drops the rows.
 */
#include "app/browsers/BrowserRows.h"

#include <QBrush>
#include <QFont>

namespace nv {

void BrowserRows::setColumns(const QList<BrowserColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    m_rows.clear();
    m_rowOfKey.clear();
    endResetModel();
}

void BrowserRows::setRows(std::vector<BrowserRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    reindex();
    endResetModel();
}

void BrowserRows::putRow(BrowserRow row)
{
    const int at = rowOf(row.key);
    if (at >= 0) {
        m_rows[size_t(at)] = std::move(row);
        emit dataChanged(index(at, 0), index(at, std::max(0, columnCount() - 1)));
        return;
    }
    const int end = int(m_rows.size());
    beginInsertRows({}, end, end);
    // The key goes into the hash before the row is moved from, as the move may leave row.key
    // empty.
    m_rowOfKey.insert(row.key, end);
    m_rows.push_back(std::move(row));
    endInsertRows();
}

bool BrowserRows::removeRow(const QString& key)
{
    const int at = rowOf(key);
    if (at < 0)
        return false;
    beginRemoveRows({}, at, at);
    m_rows.erase(m_rows.begin() + at);
    // Rows after the erased one move up, so positions are computed again: with a, b, c, removing b
    // takes c from 2 to 1.
    reindex();
    endRemoveRows();
    return true;
}

void BrowserRows::reindex()
{
    m_rowOfKey.clear();
    m_rowOfKey.reserve(qsizetype(m_rows.size()));
    // When two rows carry one key, the later position replaces the earlier, so rowOf() finds the
    // last of them.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rowOfKey.insert(m_rows[i].key, int(i));
}

int BrowserRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BrowserRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant BrowserRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const BrowserRow& shown = row(index.row());
    switch (role) {
    // value() yields an empty string where a row has fewer cells than there are columns.
    case Qt::DisplayRole: return shown.cells.value(index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[index.column()].alignment | Qt::AlignVCenter);
    case Qt::FontRole:
        if (shown.bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        // Red wins when a row has both flags.
        if (shown.red)
            return QBrush(Qt::red);
        return shown.blue ? QVariant(QBrush(Qt::blue)) : QVariant();
    default: return {};
    }
}

QVariant BrowserRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns[section].alignment | Qt::AlignVCenter);
    return {};
}

}  // namespace nv
