#include "app/documents/common/OfferedNumber.h"

namespace nv {

const QString& OfferedNumber::offer(const QString& number)
{
    m_number = number;
    return m_number;
}

clsTransacciones::NumberPolicy OfferedNumber::policyFor(const QString& number) const
{
    // A blank offer (no counter) is never a proposal.
    const bool untouched = !m_number.trimmed().isEmpty() && number == m_number;
    return untouched ? clsTransacciones::NumberPolicy::Proposed : clsTransacciones::NumberPolicy::Typed;
}

}  // namespace nv
