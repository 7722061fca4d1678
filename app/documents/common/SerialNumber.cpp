/*
 * Reads serials into digit strings without leading zeros, the form that comparing by length first
 * relies on, and adds to them by carrying between digits.
 */
#include "app/documents/common/SerialNumber.h"

#include <algorithm>

namespace nv {

std::optional<SerialNumber> SerialNumber::parse(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    qsizetype first = 0;
    // Keeps the last digit, so "000" becomes "0" rather than an empty text.
    while (first < digits.size() - 1 && digits.at(first) == u'0')
        ++first;
    return SerialNumber(digits.mid(first));
}

SerialNumber SerialNumber::plus(quint64 k) const
{
    QString digits = m_digits;
    // Digit by digit from the right, so any length stays exact.
    quint64 carry = k;
    for (qsizetype i = digits.size() - 1; i >= 0 && carry > 0; --i) {
        const quint64 sum = quint64(digits.at(i).unicode() - u'0') + carry % 10;
        digits[i] = QChar(u'0' + int(sum % 10));
        carry = carry / 10 + sum / 10;
    }
    // 99 plus 1234 turns both digits into 3 and leaves 13 to prepend: 1333.
    if (carry > 0)
        digits.prepend(QString::number(carry));
    return SerialNumber(digits);
}

}  // namespace nv
