/*
 * Applies each design entry through the grid's own setters, counting from index 0, the fixed first
 * column, so the second entry sets up column 1.
 */
#include "controls/grid/GridColumnDesign.h"

#include "controls/grid/Grid.h"

namespace nv {

void setColumnDesign(Grid& grid, std::span<const GridColumnDesign> columns)
{
    qint16 col = 0;
    for (const GridColumnDesign& c : columns) {
        grid.setColHeader(col, QString::fromUtf16(c.header));
        grid.setColWidth(col, c.width);
        grid.setMaxLength(col, c.length);
        grid.setColInputMask(col, QString::fromUtf16(c.mask));
        grid.setColAling(col, c.alignment);
        ++col;
    }
}

}  // namespace nv
