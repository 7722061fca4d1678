#pragma once

class QAbstractItemView;

namespace nv {

// A list of rows (a list, a tree, a table that selects whole rows), not a grid of cells.
bool isRowList(const QAbstractItemView& view);

// A list that takes the keyboard shows a selected current row, in every window
// of the program: a list with rows and no current one takes its first row, and
// a current row not selected is selected, so that the arrows, Enter and the
// window's commands act on the row the person sees. Grids, whose current cell
// is their own business, are left alone. Installs the one filter of the
// application; later calls do nothing.
void installListCurrentRow();

}  // namespace nv
