#include "library/SHA1.h"

#include "library/TextDigest.h"
#include "runtime/NvError.h"

#include <algorithm>

namespace nv::SHA1 {

namespace {

constexpr int kWordDigits = 8;
constexpr int kRunDigits = 6;
constexpr quint32 kRunMask = 0xFFFFFF;

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    throw NvError::runtime(rt::TypeMismatch);
}

QChar digitChar(int value)
{
    return QLatin1Char("0123456789ABCDEF"[value]);
}

// The digits in capitals; raises on anything that is not a hexadecimal digit.
QString capitals(QStringView digits)
{
    QString out;
    out.reserve(digits.size());
    for (const QChar c : digits)
        out += digitChar(digitValue(c));
    return out;
}

quint32 numberOf(QStringView digits)
{
    quint32 value = 0;
    for (const QChar c : digits)
        value = (value << 4) | static_cast<quint32>(digitValue(c));
    return value;
}

QString hexText(quint32 value, int width)
{
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

// The text's last eight digits as a 32-bit number; every digit of the text must be valid.
quint32 wordValue(const QString& text)
{
    return numberOf(capitals(text).right(kWordDigits));
}

enum class Excess { Drop, Keep };

// A bitwise operation digit by digit over the aligned right ends of two texts.
QString bitwise(const QString& a, const QString& b, int (*op)(int, int), Excess excess)
{
    const QString& longer = a.size() >= b.size() ? a : b;
    const QString& shorter = a.size() >= b.size() ? b : a;
    const qsizetype lead = longer.size() - shorter.size();
    const QString leading = capitals(QStringView(longer).left(lead));
    QString out = excess == Excess::Keep ? leading : QString();
    for (qsizetype i = 0; i < shorter.size(); ++i)
        out += digitChar(op(digitValue(longer.at(lead + i)), digitValue(shorter.at(i))));
    return out;
}

}  // namespace

QString SHA1ByDigits(const QString& text)
{
    return textDigest(text, QCryptographicHash::Sha1);
}

QString SHA1ByGroups(const QString& text)
{
    return textDigest(text, QCryptographicHash::Sha1);
}

QString HexSum(const QString& a, const QString& b)
{
    const qsizetype length = std::max(a.size(), b.size());
    const QString left = capitals(a).rightJustified(length, QLatin1Char('0'));
    const QString right = capitals(b).rightJustified(length, QLatin1Char('0'));
    QString out(length, QLatin1Char('0'));
    int carry = 0;
    for (qsizetype i = length - 1; i >= 0; --i) {
        const int sum = digitValue(left.at(i)) + digitValue(right.at(i)) + carry;
        out[i] = digitChar(sum % 16);
        carry = sum / 16;
    }
    if (carry != 0)
        out.prepend(digitChar(carry));
    return out;
}

QString HexWordAdd(const QString& a, const QString& b)
{
    return HexSum(a, b).right(kWordDigits).rightJustified(kWordDigits, QLatin1Char('0'));
}

QString HexWordAnd(const QString& a, const QString& b)
{
    return bitwise(a, b, [](int x, int y) { return x & y; }, Excess::Drop);
}

QString HexWordOr(const QString& a, const QString& b)
{
    return bitwise(a, b, [](int x, int y) { return x | y; }, Excess::Keep);
}

QString HexWordXor(const QString& a, const QString& b)
{
    return bitwise(a, b, [](int x, int y) { return x ^ y; }, Excess::Keep);
}

QString HexWordNot(const QString& a)
{
    return hexText(~wordValue(a), kWordDigits);
}

QString HexWordRotateLeft(const QString& a, qint16 count)
{
    if (count < 0)
        throw NvError::runtime(rt::InvalidArgument);
    const int bits = count % 32;
    if (bits == 0)
        return a;
    const quint32 value = wordValue(a);
    return hexText((value << bits) | (value >> (32 - bits)), kWordDigits);
}

QString HexSumGrouped(const QString& a, const QString& b)
{
    const qsizetype length = std::max(a.size(), b.size());
    const QString left = capitals(a).rightJustified(length, QLatin1Char('0'));
    const QString right = capitals(b).rightJustified(length, QLatin1Char('0'));
    QString out;
    quint32 carry = 0;
    qsizetype end = length;
    for (; end >= kRunDigits; end -= kRunDigits) {
        const qsizetype start = end - kRunDigits;
        const quint32 sum = numberOf(QStringView(left).mid(start, kRunDigits))
            + numberOf(QStringView(right).mid(start, kRunDigits)) + carry;
        out.prepend(hexText(sum & kRunMask, kRunDigits));
        carry = sum >> 24;
    }
    const quint32 leading = numberOf(QStringView(left).left(end)) + numberOf(QStringView(right).left(end)) + carry;
    out.prepend(hexText(leading & kRunMask, 0));
    return out;
}

// Grouping digits into runs changes nothing in a bitwise result, so the
// grouped forms answer exactly what the digit-by-digit forms answer.
QString HexWordAndGrouped(const QString& a, const QString& b)
{
    return HexWordAnd(a, b);
}

QString HexWordOrGrouped(const QString& a, const QString& b)
{
    return HexWordOr(a, b);
}

QString HexWordXorGrouped(const QString& a, const QString& b)
{
    return HexWordXor(a, b);
}

QString HexWordNotGrouped(const QString& a)
{
    return HexWordNot(a);
}

}  // namespace nv::SHA1
