#pragma once

#include <QString>
#include <QStringView>

namespace nv::db::detail {

// The leading number of a text as the run time's Val reads it: blanks are
// skipped everywhere, then an optional sign, digits, a "." fraction and an
// exponent; text after the number is ignored. Answers the number's text ("" = none).
QString leadingNumberText(QStringView text);
// The leading number as a double; 0 when there is none.
double val(QStringView text);

}  // namespace nv::db::detail
