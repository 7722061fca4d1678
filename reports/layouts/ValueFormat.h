#pragma once

#include "runtime/Value.h"

#include <QString>

namespace nv::report {

// The text of a value under a layout's format: number formats of up to four
// sections (positive; negative; zero; null) with "," grouping and "." decimals,
// halves rounded away from zero; "0"; dates "dd/MM/yyyy", "dd/MM/yy" and
// "dd/MMMM/yyyy" (Spanish month names, "15/marzo/2024");
// character masks of "&" filled from the right. Without a format: the value's
// own text (dates "dd/MM/yyyy"). A text under a number format prints unchanged.
QString formatValue(const Value& value, const QString& format);

}  // namespace nv::report
