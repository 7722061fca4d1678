#pragma once

#include <QtGlobal>
#include <span>

namespace nv {

class Grid;

// One column of a window's designed grid: heading, width in twips, maximum
// length, input mask and alignment (0 left, 1 right).
struct GridColumnDesign {
    const char16_t* header;
    int width;
    int length;
    const char16_t* mask;
    qint16 alignment;
};

// Gives the grid's columns 0, 1, ... the design, in order.
void setColumnDesign(Grid& grid, std::span<const GridColumnDesign> columns);

}  // namespace nv
