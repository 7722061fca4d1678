#pragma once

#include "app/documents/common/LineSerialControl.h"

#include <memory>
#include <vector>

namespace nv {

class clsDetArticulo;
class clsDetRangoSeries;
class clsDetSeries;
class clsSeries;

// What a document editor keeps beside its article grid, for each row r from 0
// to the grid's row count: the position (from 1) of the stored line the row
// shows, 0 for none, and the row's own serial and range lists, new and empty
// until a stored line gives its own. The serial entry, the checks and the save
// all work on these same lists.
class LineRowStores {
public:
    // Rows 0 to `rowCount`, every one without a line and with empty lists.
    void reset(qint16 rowCount);
    // One more row at the end, like the others.
    void grow();
    // Row `row` shows `line`, the document's line at `position` (0: written as a new line): its lists become the row's.
    void show(qint16 row, int position, const clsDetArticulo& line);

    int& position(qint16 row) { return m_positions[size_t(row)]; }
    const std::shared_ptr<clsDetSeries>& serials(qint16 row) const { return m_serials[size_t(row - 1)]; }
    // The row's lists become the line's, the very objects the serial entry filled.
    void giveLists(qint16 row, clsDetArticulo& line) const;
    // The row as the serial follow-up works on it.
    LineSerialControl::Row serialRow(qint16 row, const ArticuloPtr& article, const TransaccionPtr& document,
                                     clsSeries* yearSeries) const;

private:
    std::vector<int> m_positions;
    std::vector<std::shared_ptr<clsDetSeries>> m_serials;
    std::vector<std::shared_ptr<clsDetRangoSeries>> m_ranges;
};

}  // namespace nv
