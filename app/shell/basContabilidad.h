#pragma once

#include <QString>
#include <array>

namespace nv::basContabilidad {

using AccountLevels = std::array<qint16, 10>;

// Splits a company's account format ("3222222222", one digit per level): each
// level's digit count is the value of its character (0 for a missing or
// non-digit character), and its end position the running sum of the counts.
void SplitAccountFormat(const QString& format, AccountLevels& levelEnd, AccountLevels& levelDigits);

}  // namespace nv::basContabilidad
