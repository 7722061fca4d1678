/*
 * Keeps one DesignGrid and translates between its cells, counted from 1, and Qt's indexes, counted
 * from 0. reset swaps the whole grid, while the row methods change it between Qt's begin and end
 * calls so that attached views keep their current index and selection in step. data answers from
 * the stored cell on demand.
 */
#include "printing/statements/designer/DesignGridModel.h"

#include <QFont>

namespace nv::statements {

const QColor DesignGridModel::StaticColour(0, 128, 128);

void DesignGridModel::reset(const DesignGrid& grid)
{
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

// Works on a copy first, so a refused row leaves the model and its views untouched. A full grid
// then loses its last row before the new one comes in: views see DesignRows, DesignRows - 1 and
// DesignRows again, which matches the copy that is put in place.
bool DesignGridModel::insertDesignRow(int row)
{
    DesignGrid changed = m_grid;
    if (!changed.insertRow(row))
        return false;
    const bool dropsLast = m_grid.rowCount() == DesignRows;
    if (dropsLast) {
        beginRemoveRows({}, DesignRows - 1, DesignRows - 1);
        m_grid.removeRow(DesignRows);
        endRemoveRows();
    }
    beginInsertRows({}, row - 1, row - 1);
    m_grid = changed;
    endInsertRows();
    return true;
}

bool DesignGridModel::removeDesignRow(int row)
{
    if (m_grid.rowCount() <= 1 || row < 1 || row > m_grid.rowCount())
        return false;
    beginRemoveRows({}, row - 1, row - 1);
    m_grid.removeRow(row);
    endRemoveRows();
    return true;
}

int DesignGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int DesignGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DesignColumns;
}

QFont DesignGridModel::fontOf(const CellFormat& format)
{
    QFont font(format.fontName);
    // A size of 0 or less keeps Qt's default, as setPointSizeF takes positive sizes only.
    if (format.fontSize > 0)
        font.setPointSizeF(format.fontSize);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    return font;
}

Qt::Alignment DesignGridModel::alignmentOf(qint16 code)
{
    switch (code) {
    case AlignCenter: return Qt::AlignCenter;
    case AlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QVariant DesignGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Index (0, 0) reads cell (1, 1).
    const DesignCell& cell = m_grid.cell(index.row() + 1, index.column() + 1);
    switch (role) {
    case Qt::DisplayRole: return cell.text;
    case Qt::FontRole: return fontOf(cell.format);
    case Qt::TextAlignmentRole: return int(alignmentOf(cell.format.alignment));
    case Qt::BackgroundRole: return cell.marked ? QVariant(StaticColour) : QVariant();
    default: return {};
    }
}

QVariant DesignGridModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return QString::number(section + 1);
    return {};
}

}  // namespace nv::statements
