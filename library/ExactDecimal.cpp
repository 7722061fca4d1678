#include "library/ExactDecimal.h"

#include "runtime/DecimalText.h"
#include "runtime/NvError.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace nv {

namespace {

constexpr int kMaxDigits = 18;
// Beyond this many places every double is already exact, or rounds to zero.
constexpr int kMaxPlaces = 400;

}  // namespace

std::optional<ExactDecimal> ExactDecimal::parse(QStringView text)
{
    // The plain form of every line's figures is read in place; others through their own copy.
    std::optional<DecimalText> copy;
    std::optional<DecimalDigits> plain = plainDigits(text);
    if (!plain) {
        copy = readDecimal(text);
        if (!copy)
            return std::nullopt;
        plain = copy->digits();
    }
    const DecimalDigits& read = *plain;
    // The significant digits run on from the integer part into the fraction.
    const qsizetype total = read.integer.size() + read.fraction.size();
    const auto at = [&](qsizetype k) {
        const QChar c = k < read.integer.size() ? read.integer[k] : read.fraction[k - read.integer.size()];
        return c.unicode() - u'0';
    };
    qsizetype first = 0;  // a leading zero is not a significant digit
    while (first < total && at(first) == 0)
        ++first;
    const qsizetype kept = std::min<qsizetype>(total - first, kMaxDigits);
    qint64 digits = 0;
    for (qsizetype k = first; k < first + kept; ++k)
        digits = digits * 10 + at(k);
    const qsizetype dropped = total - first - kept;
    // Digits beyond the eighteenth round half to even, as the run time's decimals do.
    if (dropped > 0) {
        const int firstDropped = at(first + kept);
        bool beyond = false;
        for (qsizetype k = first + kept + 1; k < total && !beyond; ++k)
            beyond = at(k) != 0;
        if (firstDropped > 5 || (firstDropped == 5 && (beyond || digits % 2 != 0)))
            ++digits;
    }
    const int exponent = static_cast<int>(dropped - read.fraction.size());
    return ExactDecimal(read.negative ? -digits : digits, exponent);
}

ExactDecimal ExactDecimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw NvError::runtime(rt::Overflow);
    return *parse(QString::number(value, 'e', 14));
}

ExactDecimal ExactDecimal::rounded(int decimals, Rounding rule) const
{
    decimals = std::clamp(decimals, -kMaxPlaces, kMaxPlaces);
    if (m_digits == 0 || m_exponent >= -decimals)
        return *this;
    const int shift = -decimals - m_exponent;
    // Fewer than 19 digits: a shift of 19 places leaves less than half a unit.
    if (shift > kMaxDigits)
        return ExactDecimal(0, -decimals);
    Int128 divisor = 1;
    for (int k = 0; k < shift; ++k)
        divisor *= 10;
    return ExactDecimal(divideRounded(m_digits, divisor, rule), -decimals);
}

QString ExactDecimal::toString() const
{
    // -(digits + 1) keeps the most negative value in range.
    const quint64 magnitude =
        m_digits < 0 ? static_cast<quint64>(-(m_digits + 1)) + 1 : static_cast<quint64>(m_digits);
    QString digits = QString::number(magnitude);
    if (m_exponent >= 0) {
        if (m_digits != 0)
            digits += QString(m_exponent, u'0');
    } else {
        const int places = -m_exponent;
        if (digits.size() <= places)
            digits = QString(places - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - places, u'.');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    return (m_digits < 0 ? QStringLiteral("-") : QString()) + digits;
}

double ExactDecimal::toDouble() const
{
    // Digits and a power of ten both held exactly give the correctly rounded
    // quotient or product in one operation, as the text reading would.
    constexpr qint64 ExactDigits = qint64(1) << 53;
    constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (m_digits > -ExactDigits && m_digits < ExactDigits && m_exponent >= -22 && m_exponent <= 22)
        return m_exponent >= 0 ? double(m_digits) * Powers[m_exponent] : double(m_digits) / Powers[-m_exponent];
    const QString text = QString::number(m_digits) + u'e' + QString::number(m_exponent);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok)
        return value;
    // Only a value beyond the double range fails to read: it is either too small or too large.
    if (m_exponent < 0)
        return 0.0;
    return m_digits < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

}  // namespace nv
