#pragma once

#include <QStringView>
#include <optional>

namespace nv {

// The run time's Val: the leading number of a text. Blanks anywhere are
// skipped ("1 2" is 12); an optional sign, one decimal point and an E or D
// exponent are read; "&H" and "&O" start hexadecimal and octal numbers; reading
// stops at the first other character; no number at all is 0.
double val(QStringView text);

// The strict reading of the run time's conversions (CDbl, IsNumeric) in the
// system's fixed format: surrounding blanks, a sign, "," grouping, "." decimal
// and an exponent. None when the whole text is not one number.
std::optional<double> parseNumber(QStringView text);
inline bool isNumeric(QStringView text) { return parseNumber(text).has_value(); }

// A whole number read strictly, as the run time converts a count: a text that
// is no number raises 13, one out of the 32-bit range raises 6; fractions round
// half to even.
qint32 toInt32Strict(QStringView text);

}  // namespace nv
