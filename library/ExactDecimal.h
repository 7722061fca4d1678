#pragma once

#include "runtime/Currency.h"
#include "runtime/Rounding.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace nv {

// A decimal number held exactly as digits x 10^exponent, with at most 18
// significant digits. It lets the library round decimal values (prices,
// amounts read from text or from a double) without the binary error of
// double arithmetic: 2.675 rounds to 2.68, not 2.67.
class ExactDecimal {
public:
    constexpr ExactDecimal() noexcept = default;

    // The text as readDecimal reads it. None when the whole text is not one number.
    static std::optional<ExactDecimal> parse(QStringView text);
    // The double as it reads with 15 significant digits; a value that is not
    // finite raises overflow (6).
    static ExactDecimal fromDouble(double value);
    static ExactDecimal fromCurrency(Currency value) { return ExactDecimal(value.raw(), -4); }
    static ExactDecimal fromInteger(qint64 value) { return ExactDecimal(value, 0); }
    // digits x 10^exponent.
    static constexpr ExactDecimal fromDigits(qint64 digits, int exponent) { return ExactDecimal(digits, exponent); }

    constexpr qint64 digits() const noexcept { return m_digits; }
    constexpr int exponent() const noexcept { return m_exponent; }
    constexpr bool isZero() const noexcept { return m_digits == 0; }

    // Rounded to `decimals` places (negative: to tens, hundreds...).
    ExactDecimal rounded(int decimals, Rounding rule) const;
    // Plain decimal text with "." and no exponent ("-12.5", "0.0088", "1200").
    QString toString() const;
    // The nearest double; infinite when the value leaves the double range.
    double toDouble() const;

private:
    constexpr ExactDecimal(qint64 digits, int exponent) noexcept : m_digits(digits), m_exponent(exponent) {}

    qint64 m_digits = 0;
    int m_exponent = 0;
};

}  // namespace nv
