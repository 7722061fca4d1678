#include "library/ExactDecimal.h"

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
constexpr int kMaxExponent = 10000;

}  // namespace

std::optional<ExactDecimal> ExactDecimal::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 digits = 0;
    int kept = 0;
    int exponent = 0;
    int firstDropped = -1;
    bool droppedNonZero = false;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            const int d = c.unicode() - u'0';
            if (kept < kMaxDigits) {
                if (inFraction)
                    --exponent;
                if (digits == 0 && d == 0)
                    continue;  // a leading zero is not a significant digit
                digits = digits * 10 + d;
                ++kept;
            } else {
                if (!inFraction)
                    ++exponent;
                if (firstDropped < 0)
                    firstDropped = d;
                else
                    droppedNonZero = droppedNonZero || d != 0;
            }
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if (c == u',' && !inFraction) {
            continue;
        } else if ((c == u'e' || c == u'E') && anyDigit) {
            bool ok = false;
            const int e = text.mid(i + 1).toInt(&ok);
            if (!ok)
                return std::nullopt;
            exponent += std::clamp(e, -kMaxExponent, kMaxExponent);
            break;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // Digits beyond the eighteenth round half to even, as the run time's decimals do.
    if (firstDropped > 5 || (firstDropped == 5 && (droppedNonZero || digits % 2 != 0)))
        ++digits;
    return ExactDecimal(negative ? -digits : digits, exponent);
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

double ExactDecimal::toDouble() const
{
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
