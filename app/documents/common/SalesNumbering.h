#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace nv {

class clsTipoTransaccion;

// Document numbers are texts of 8 characters, right-aligned with blanks.
constexpr int SalesNumberWidth = 8;

// The number as stored and shown: its first 8 characters, right-aligned.
QString salesNumberText(const QString& number);

// The first number from `proposed` on (advanced in its last run of digits)
// that `taken` does not refuse; none when the numbers outgrow 8 characters
// or no free one turns up.
std::optional<QString> firstFreeSalesNumber(const QString& proposed, const std::function<bool(const QString&)>& taken);

// A consumer-sales type numbering voucher ranges: its documents carry a first
// and a last number.
bool usesVoucherRange(const clsTipoTransaccion& type);

}  // namespace nv
