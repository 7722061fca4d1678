/*
 * Keeps three vectors in step with an article grid: reset sizes them, grow adds an entry to each,
 * and the other methods index into them. Positions sit at the row's own index but the lists one
 * lower, so row 1 uses m_positions[1] and m_serials[0]; list access needs a row of at least 1.
 */
#include "app/documents/common/LineRowStores.h"

#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/stock/clsDetSeries.h"

namespace nv {

void LineRowStores::reset(qint16 rowCount)
{
    m_positions.clear();
    m_serials.clear();
    m_ranges.clear();
    // The bound is inclusive: a rowCount of 4 makes five entries.
    for (qint16 row = 0; row <= rowCount; ++row)
        grow();
}

void LineRowStores::grow()
{
    m_positions.push_back(0);
    m_serials.push_back(std::make_shared<clsDetSeries>());
    m_ranges.push_back(std::make_shared<clsDetRangoSeries>());
}

void LineRowStores::show(qint16 row, int position, const clsDetArticulo& line)
{
    m_positions[size_t(row)] = position;
    // A line without lists of its own leaves the row's present ones.
    if (line.ArticuloSeries())
        m_serials[size_t(row - 1)] = line.ArticuloSeries();
    if (line.ArticuloRangoSeries())
        m_ranges[size_t(row - 1)] = line.ArticuloRangoSeries();
}

void LineRowStores::giveLists(qint16 row, clsDetArticulo& line) const
{
    line.setArticuloSeries(m_serials[size_t(row - 1)]);
    line.setArticuloRangoSeries(m_ranges[size_t(row - 1)]);
}

LineSerialControl::Row LineRowStores::serialRow(qint16 row, const ArticuloPtr& article, const TransaccionPtr& document,
                                                clsSeries* yearSeries) const
{
    return {article, m_serials[size_t(row - 1)], m_ranges[size_t(row - 1)], document, yearSeries};
}

}  // namespace nv
