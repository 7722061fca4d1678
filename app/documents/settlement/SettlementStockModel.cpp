/*
 * A read-only table model over a list of stock rows: the list is replaced whole, and its cells
 * become text only when a view asks for them.
 */
#include "app/documents/settlement/SettlementStockModel.h"

#include <utility>

namespace nv {

namespace {

constexpr int Columns = 3;

}  // namespace

void SettlementStockModel::setRows(QList<SettlementStockRow> rows)
{
    // The reset brackets the swap, so attached views drop the indexes they hold and read the new
    // row count.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int SettlementStockModel::rowCount(const QModelIndex& parent) const
{
    // The rows are flat: an item has no children, so a valid parent answers 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SettlementStockModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SettlementStockModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list, since an index can be older than the last setRows.
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const SettlementStockRow& row = m_rows.at(index.row());
    switch (index.column()) {
    case 0: return row.codigoArticulo.trimmed();  // a padded code reads from its first letter
    case 1: return row.nombre;
    case 2: return row.existencia.toString();
    default: return {};
    }
}

QVariant SettlementStockModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0: return QStringLiteral("Codigo");
    case 1: return QStringLiteral("Descripcion");
    case 2: return QStringLiteral("Existencia");
    default: return {};
    }
}

}  // namespace nv
