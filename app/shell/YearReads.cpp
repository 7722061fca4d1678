/*
 * Remembers a stamp for each live year object and refreshes its collections only when the file's
 * present stamp differs from the remembered one.
 */
#include "app/shell/YearReads.h"

#include "datalayer/company/clsAnno.h"

#include <algorithm>

namespace nv {

YearReads::Read* YearReads::find(const std::shared_ptr<clsAnno>& year)
{
    // Years are held weakly, so entries of destroyed ones are dropped here on each lookup.
    std::erase_if(m_reads, [](const Read& read) { return read.year.expired(); });
    const auto found =
        std::find_if(m_reads.begin(), m_reads.end(), [&](const Read& read) { return read.year.lock() == year; });
    return found == m_reads.end() ? nullptr : &*found;
}

void YearReads::markRead(const std::shared_ptr<clsAnno>& year)
{
    if (!year)
        return;
    if (Read* read = find(year))
        read->stamp = yearStamp(*year);
    else
        m_reads.push_back({year, yearStamp(*year)});
}

void YearReads::readIfWritten(const std::shared_ptr<clsAnno>& year)
{
    if (!year)
        return;
    const Read* read = find(year);
    // Two empty optionals compare equal, so an empty stored stamp is ruled out first and leads to
    // a new read.
    if (read && read->stamp && read->stamp == yearStamp(*year))
        return;
    readAgain(year);
}

void YearReads::readAgain(const std::shared_ptr<clsAnno>& year)
{
    if (!year)
        return;
    year->refreshCollections();
    markRead(year);
}

}  // namespace nv
