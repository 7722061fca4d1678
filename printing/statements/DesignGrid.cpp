#include "printing/statements/DesignGrid.h"

namespace nv::statements {

DesignGrid::DesignGrid() : m_rows(DesignRows), m_widths(DesignColumns, DefaultColumnWidth) {}

DesignCell& DesignGrid::cell(int row, int column)
{
    return m_rows.at(size_t(row - 1)).cells.at(size_t(column - 1));
}

const DesignCell& DesignGrid::cell(int row, int column) const
{
    return m_rows.at(size_t(row - 1)).cells.at(size_t(column - 1));
}

qint32 DesignGrid::leftOf(int column) const
{
    qint32 x = 0;
    for (int c = 1; c < column; ++c)
        x += columnWidth(c);
    return x;
}

bool DesignGrid::rowHoldsText(int row) const
{
    for (const DesignCell& cell : m_rows.at(size_t(row - 1)).cells) {
        if (!isBlank(cell.text))
            return true;
    }
    return false;
}

std::pair<int, int> DesignGrid::lastFilledCell() const
{
    for (int row = rowCount(); row >= 1; --row)
        for (int column = DesignColumns; column >= 1; --column)
            if (!isBlank(cell(row, column).text))
                return {row, column};
    return {1, 1};
}

bool DesignGrid::insertRow(int row)
{
    if (row < 1 || row > rowCount())
        return false;
    if (rowCount() >= DesignRows && rowHoldsText(DesignRows))
        return false;
    m_rows.insert(m_rows.begin() + (row - 1), Row{});
    if (rowCount() > DesignRows)
        m_rows.pop_back();
    return true;
}

bool DesignGrid::removeRow(int row)
{
    if (row < 1 || row > rowCount() || rowCount() == 1)
        return false;
    m_rows.erase(m_rows.begin() + (row - 1));
    return true;
}

}  // namespace nv::statements
