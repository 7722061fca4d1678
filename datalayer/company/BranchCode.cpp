/*
 * Accepts a branch code when every character left after trimming is a Unicode letter or digit.
 */
#include "datalayer/company/BranchCode.h"

#include <algorithm>

namespace nv::branchcode {

bool isValid(const QString& code)
{
    const QString trimmed = code.trimmed();
    return std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isLetter() || c.isDigit(); });
}

}  // namespace nv::branchcode
