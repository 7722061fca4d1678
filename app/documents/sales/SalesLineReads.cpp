/*
 * Parses a grid row's texts into figures again only when one of the four texts differs from the
 * last read.
 */
#include "app/documents/sales/SalesLineReads.h"

#include "app/documents/common/DocumentAmounts.h"
#include "library/clsLibraryString.h"

#include <algorithm>

namespace nv {

const SalesLine& SalesLineReads::line(qint16 row, Cells cells)
{
    const auto at = size_t(std::max<qint16>(row, 0));
    if (m_rows.size() <= at)
        m_rows.resize(at + 1);
    Read& read = m_rows[at];
    if (!read.known || read.cells != cells) {
        read.line = {clsLibraryString::Convert(cells.quantity), clsLibraryString::Convert(cells.discountPercent),
                     amounts::priceOf(cells.price), QStringView(cells.taxed).trimmed() == u"1"};
        read.cells = std::move(cells);
        read.known = true;
    }
    // The reference points into m_rows: use it before asking for another row, which may grow the
    // vector and move its entries.
    return read.line;
}

}  // namespace nv
