#pragma once

#include "runtime/Rounding.h"

#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace nv {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// An exact amount: a signed 64-bit count of ten-thousandths. Every operation
// that leaves the range raises the run time's overflow error (6).
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() noexcept = default;

    static constexpr Currency fromRaw(qint64 tenThousandths) noexcept { return Currency(tenThousandths); }
    static Currency fromInt(qint64 units);
    // Rounds to four decimals half to even, as the run time's conversion does.
    static Currency fromDouble(double value);
    // Reads "-1,234.5678" as readDecimal reads decimal text; more than four
    // decimals round half to even. None when the text is no number or out of range.
    static std::optional<Currency> parse(QStringView text);
    static Currency max() noexcept { return Currency(std::numeric_limits<qint64>::max()); }
    static Currency min() noexcept { return Currency(std::numeric_limits<qint64>::min()); }

    constexpr qint64 raw() const noexcept { return m_value; }
    double toDouble() const noexcept { return static_cast<double>(m_value) / Scale; }
    constexpr bool isZero() const noexcept { return m_value == 0; }
    constexpr bool isNegative() const noexcept { return m_value < 0; }

    // Shortest text that keeps the value ("1.5", "-3", "0.0001"), "." decimal.
    QString toString() const;
    // Text with exactly `decimals` decimals (0..4), rounded by `rule`.
    QString toString(int decimals, Rounding rule = Rounding::HalfAwayFromZero) const;

    // Rounded to 0..4 decimals by the given rule.
    Currency rounded(int decimals, Rounding rule) const;
    Currency abs() const;

    Currency operator-() const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    // Exact product, rounded half to even to four decimals.
    Currency operator*(Currency other) const;
    Currency operator*(qint64 factor) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    // Quotient rounded half to even to four decimals; division by zero raises 11.
    Currency dividedBy(Currency divisor) const;
    Currency dividedBy(qint64 divisor) const;

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 value) noexcept : m_value(value) {}

    qint64 m_value = 0;
};

// Divides a 128-bit numerator by a positive or negative divisor, rounding by `rule`.
// Raises overflow when the result leaves 64 bits.
qint64 divideRounded(Int128 numerator, Int128 divisor, Rounding rule);

}  // namespace nv
