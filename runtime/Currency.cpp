/*
 * Does money arithmetic on integers scaled by 10000, widening to 128 bits so that an intermediate
 * result cannot wrap before it is checked. Products, quotients, rounding and text output share
 * divideRounded, which holds the one tie-breaking rule for them. Text comes in through parse,
 * which hands digit slices to fromDigits; fromDouble takes the same path by way of decimal text.
 * Arithmetic that leaves 64 bits throws, whereas parse returns none.
 */
#include "runtime/Currency.h"

#include "runtime/DecimalText.h"
#include "runtime/NvError.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace nv {

namespace {

constexpr Int128 kMax = std::numeric_limits<qint64>::max();
constexpr Int128 kMin = std::numeric_limits<qint64>::min();

qint64 checked(Int128 v)
{
    if (v > kMax || v < kMin)
        throw NvError::runtime(rt::Overflow);
    return static_cast<qint64>(v);
}

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

}  // namespace

qint64 divideRounded(Int128 numerator, Int128 divisor, Rounding rule)
{
    if (divisor == 0)
        throw NvError::runtime(rt::DivisionByZero);
    // A positive divisor lets the tie test compare magnitudes and leaves the result's sign to the
    // numerator alone.
    if (divisor < 0) {
        numerator = -numerator;
        divisor = -divisor;
    }
    Int128 q = numerator / divisor;
    Int128 r = numerator % divisor;
    if (r != 0) {
        // Division truncates toward zero, so q must move away from zero to round up. For -25 / 10,
        // q is -2 and r is -5, an exact tie: half to even keeps -2, half away from zero gives -3.
        // With -15 / 10, q is -1, which is odd, so both rules give -2.
        const Int128 twice = (r < 0 ? -r : r) * 2;
        const int away = numerator < 0 ? -1 : 1;
        bool up = false;
        if (twice > divisor)
            up = true;
        else if (twice == divisor)
            up = rule == Rounding::HalfAwayFromZero || (q % 2 != 0);
        if (up)
            q += away;
    }
    return checked(q);
}

Currency Currency::fromInt(qint64 units)
{
    return Currency(checked(static_cast<Int128>(units) * Scale));
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw NvError::runtime(rt::Overflow);
    const double scaled = value * Scale;
    // The bounds are 2^63 as a double. Testing here keeps the cast at the end of the method within
    // range.
    if (scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18)
        throw NvError::runtime(rt::Overflow);
    // Go through the shortest decimal text of the double so that 0.1 is 0.1
    // and not the binary neighbour the multiplication lands on.
    const auto parsed = parse(QString::number(value, 'g', 17 - 2));
    // Near the limit the 15-digit text can round out of range: 922337203685477.5 becomes
    // "922337203685478", which parse refuses. The scaled double is then used instead.
    if (parsed)
        return *parsed;
    return Currency(static_cast<qint64>(std::nearbyint(scaled)));
}

namespace {

std::optional<Currency> fromDigits(const DecimalDigits& read)
{
    const auto digit = [](QChar c) { return c.unicode() - u'0'; };
    // Whole units first: past the range they need not be read further.
    Int128 raw = 0;
    for (const QChar c : read.integer) {
        if (c == u',')
            continue;
        raw = raw * 10 + digit(c);
        // The bound is one above kMax because the sign is not applied yet and the lowest value has
        // that magnitude. Stopping here also keeps a long run of digits from overflowing 128 bits.
        if (raw * Currency::Scale > kMax + 1)
            return std::nullopt;
    }
    const QStringView fraction = read.fraction;
    // Missing decimals count as zeros, so "1.5" gives 15000.
    for (qsizetype k = 0; k < 4; ++k)
        raw = raw * 10 + (k < fraction.size() ? digit(fraction[k]) : 0);
    // More than four decimals round half to even.
    if (fraction.size() > 4) {
        // The fifth decimal decides, and later ones matter only when it is 5. "0.00025" stays at 2
        // ten-thousandths, "0.00035" goes to 4, and "0.000251" goes to 3.
        const int first = digit(fraction[4]);
        const bool beyond = std::any_of(fraction.begin() + 5, fraction.end(), [](QChar c) { return c != u'0'; });
        if (first > 5 || (first == 5 && (beyond || raw % 2 != 0)))
            ++raw;
    }
    if (read.negative)
        raw = -raw;
    if (raw > kMax || raw < kMin)
        return std::nullopt;
    return Currency::fromRaw(static_cast<qint64>(raw));
}

}  // namespace

std::optional<Currency> Currency::parse(QStringView text)
{
    // The slices point into the caller's text, so the common forms need no copy. Only a form
    // groupedDigits refuses, such as one with an exponent, goes on to readDecimal; a number out of
    // range does not.
    if (const std::optional<DecimalDigits> inPlace = groupedDigits(text))
        return fromDigits(*inPlace);
    const std::optional<DecimalText> read = readDecimal(text);
    return read ? fromDigits(read->digits()) : std::nullopt;
}

namespace {

// Writes `value` ten-thousandths with `decimals` decimals into `text`; the count of characters.
int writeDigits(char* text, qint64 value, int decimals, Rounding rule)
{
    // Needs decimals in 0..4, which the callers ensure. With 2 decimals the unit is 100, so a raw
    // 12350 is the tie 123.5 and half to even writes "1.24".
    const qint64 unit = pow10(4 - decimals);
    const Int128 q = divideRounded(value, unit, rule);
    // The sign is taken after rounding, so -0.004 with two decimals is written "0.00" without a
    // minus.
    const bool negative = q < 0;
    const UInt128 mag = negative ? static_cast<UInt128>(-q) : static_cast<UInt128>(q);
    const UInt128 p = static_cast<UInt128>(pow10(decimals));
    quint64 whole = static_cast<quint64>(mag / p);
    quint64 frac = static_cast<quint64>(mag % p);
    char reversed[48];
    int n = 0;
    for (int i = 0; i < decimals; ++i, frac /= 10)
        reversed[n++] = char('0' + frac % 10);
    if (decimals > 0)
        reversed[n++] = '.';
    // Runs at least once, so an amount below one still gets its "0" before the point.
    do {
        reversed[n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    if (negative)
        reversed[n++] = '-';
    for (int i = 0; i < n; ++i)
        text[i] = reversed[n - 1 - i];
    return n;
}

}  // namespace

QString Currency::toString() const
{
    // Written digit by digit: amounts are shown by the thousand in lists and grids.
    char text[48];
    const int length = writeDigits(text, m_value, 4, Rounding::HalfEven);
    int end = length;
    // Four decimals were written, so the point is present and stops the loop before zeros of the
    // whole part: "10.0000" shrinks to "10." and then to "10".
    while (text[end - 1] == '0' && std::memchr(text, '.', size_t(end)))
        --end;
    if (text[end - 1] == '.')
        --end;
    return QString::fromLatin1(text, end);
}

QString Currency::toString(int decimals, Rounding rule) const
{
    char text[48];
    const int length = writeDigits(text, m_value, std::clamp(decimals, 0, 4), rule);
    return QString::fromLatin1(text, length);
}

Currency Currency::rounded(int decimals, Rounding rule) const
{
    decimals = std::clamp(decimals, 0, 4);
    const qint64 unit = pow10(4 - decimals);
    // Multiplying back can leave the range even though the quotient fits: the largest amount
    // rounded to 0 decimals goes up and raises overflow.
    return Currency(checked(static_cast<Int128>(divideRounded(m_value, unit, rule)) * unit));
}

Currency Currency::abs() const
{
    // The lowest amount has no positive counterpart, so its negation raises overflow.
    return m_value < 0 ? -*this : *this;
}

Currency Currency::operator-() const
{
    return Currency(checked(-static_cast<Int128>(m_value)));
}

Currency Currency::operator+(Currency other) const
{
    return Currency(checked(static_cast<Int128>(m_value) + other.m_value));
}

Currency Currency::operator-(Currency other) const
{
    return Currency(checked(static_cast<Int128>(m_value) - other.m_value));
}

Currency Currency::operator*(Currency other) const
{
    // The raw product carries the scale twice, and dividing by Scale removes one. 1.5 times 0.0001
    // is 15000 / 10000, a tie that rounds to 0.0002.
    return Currency(divideRounded(static_cast<Int128>(m_value) * other.m_value, Scale, Rounding::HalfEven));
}

Currency Currency::operator*(qint64 factor) const
{
    return Currency(checked(static_cast<Int128>(m_value) * factor));
}

Currency Currency::dividedBy(Currency divisor) const
{
    // Scaling the numerator first makes up for the scale the divisor cancels: 1 / 3 becomes
    // 100000000 / 30000, or 0.3333. The overload for a plain integer divisor needs no such step.
    return Currency(divideRounded(static_cast<Int128>(m_value) * Scale, divisor.m_value, Rounding::HalfEven));
}

Currency Currency::dividedBy(qint64 divisor) const
{
    return Currency(divideRounded(m_value, divisor, Rounding::HalfEven));
}

}  // namespace nv
