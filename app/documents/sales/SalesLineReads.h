#pragma once

#include "app/documents/sales/SalesTotals.h"

#include <QString>
#include <vector>

namespace nv {

// The sales lines as the totals read them from the grid's texts, each row's
// figures parsed once and kept while its texts stand: entering one line works
// out the totals again without reading every other line's figures again.
class SalesLineReads {
public:
    struct Cells {
        QString quantity;
        QString discountPercent;
        QString price;
        QString taxed;  // "1" when the line is taxed
        bool operator==(const Cells&) const = default;
    };

    // The line of grid row `row` (from 1) with these texts.
    const SalesLine& line(qint16 row, Cells cells);

private:
    struct Read {
        Cells cells;
        SalesLine line;
        bool known = false;
    };
    std::vector<Read> m_rows;
};

}  // namespace nv
