/*
 * Turns text into binary numbers in two ways. val keeps whatever leading number it can find and
 * does not fail, passing "&H" and "&O" texts to radixValue. parseNumber takes the whole text or
 * nothing, and toInt32Strict builds on it, turning a refusal or an excess into an error.
 */
#include "runtime/Numbers.h"

#include "runtime/NvError.h"

#include <QString>
#include <cmath>
#include <limits>

namespace nv {

namespace {

double radixValue(QStringView digits, int radix)
{
    quint64 value = 0;
    for (const QChar c : digits) {
        const int d = c.isDigit() ? c.digitValue()
                                  : (radix == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
                                        ? c.toLower().unicode() - u'a' + 10
                                        : -1;
        // The first character that is no digit of the radix ends the number, so "&O18" gives 1.
        if (d < 0 || d >= radix)
            break;
        value = value * static_cast<quint64>(radix) + static_cast<quint64>(d);
        // Stops before further digits could overflow the 64-bit accumulator.
        if (value > 0xFFFFFFFFull)
            break;
    }
    // &H and &O numbers are 16- or 32-bit signed, as the run time reads them.
    if (value <= 0xFFFF && digits.size() <= (radix == 16 ? 4 : 6))
        return static_cast<double>(static_cast<qint16>(value));
    // Values with the top bit set come out negative: "&HFFFFFFFF" gives -1, as the four-digit
    // "&HFFFF" does through the 16-bit branch above.
    return static_cast<double>(static_cast<qint32>(static_cast<quint32>(value)));
}

}  // namespace

double val(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    // Tested before any sign is read, so "-&H10" does not count as hexadecimal and gives 0.
    if (s.startsWith(u"&H", Qt::CaseInsensitive))
        return radixValue(QStringView(s).mid(2), 16);
    if (s.startsWith(u"&O", Qt::CaseInsensitive))
        return radixValue(QStringView(s).mid(2), 8);

    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        number += s[i++];
    bool point = false;
    bool digits = false;
    for (; i < s.size(); ++i) {
        if (s[i].isDigit() && s[i].unicode() < 128) {
            // Only accepted characters are gathered, so the conversion at the end sees no trailing
            // text. A second point ends the number: "1.2.3" gives 1.2.
            number += s[i];
            digits = true;
        } else if (s[i] == u'.' && !point) {
            number += s[i];
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point is no number.
    if (!digits)
        return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        // The conversion does not know the D form, so either letter is written as "e": "1D3" gives
        // 1000.
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'-' || s[j] == u'+'))
            exponent += s[j++];
        const qsizetype start = j;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128)
            exponent += s[j++];
        // An exponent without digits is left out rather than spoiling the number, so "3E+" gives
        // 3.
        if (j > start)
            number += exponent;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0.0;
}

std::optional<double> parseNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QString cleaned;
    cleaned.reserve(t.size());
    bool seenPoint = false;
    bool seenExponent = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u',') {
            // Commas are dropped before the point but refused after it or after an exponent:
            // "1,234.5" is read, "1.5,3" is not.
            if (seenPoint || seenExponent)
                return std::nullopt;
            continue;
        }
        if (c == u'.')
            seenPoint = true;
        if (c == u'e' || c == u'E')
            seenExponent = true;
        if (c.unicode() >= 128)
            return std::nullopt;
        cleaned += c;
    }
    bool ok = false;
    // Makes the final check of the form, refusing what the loop lets through, such as a second
    // point, letters or inner blanks.
    const double v = cleaned.toDouble(&ok);
    // The conversion also accepts "inf" and "nan", which are no numbers here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

qint32 toInt32Strict(QStringView text)
{
    const auto v = parseNumber(text);
    if (!v)
        throw NvError::runtime(rt::TypeMismatch);
    const double r = std::nearbyint(*v);
    // The range is tested after rounding and before the cast, whose result would be undefined
    // outside it. 2147483647.4 rounds down and passes, while 2147483647.5 rounds to 2147483648 and
    // raises overflow. At ties, 2.5 gives 2 and 3.5 gives 4.
    if (r > std::numeric_limits<qint32>::max() || r < std::numeric_limits<qint32>::min())
        throw NvError::runtime(rt::Overflow);
    return static_cast<qint32>(r);
}

}  // namespace nv
