#include "library/clsOpenBarcodes.h"

#include <QList>

#include <algorithm>
#include <array>

namespace nv {

namespace {

// First character of each digit set of the font: set A draws a left-hand digit
// with odd parity, set B one with even parity, set C a right-hand digit.
constexpr char16_t kSetA = 65;
constexpr char16_t kSetB = 75;
constexpr char16_t kSetC = 97;

// Parity of the six left-hand digits of EAN-13 for each first digit ("A" odd, "B" even).
constexpr std::array<const char*, 10> kEan13Parity = {
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB", "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Parity of the two-digit supplement for each value modulo 4.
constexpr std::array<const char*, 4> kAddOn2Parity = {"AA", "AB", "BA", "BB"};
// Parity of the five-digit supplement for each check value.
constexpr std::array<const char*, 10> kAddOn5Parity = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

// Code 128 symbol values with a fixed role.
constexpr int kSwitchToC = 99;
constexpr int kSwitchToB = 100;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;
constexpr int kCheckModulus = 103;

// The Windows-1252 digits 48 to 57 are exactly the characters "0" to "9";
// a character outside the code page is never a digit.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int digitOf(QChar c)
{
    return c.unicode() - u'0';
}

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

// Codes 32 to 126 and 198 are the same characters in Windows-1252 and Unicode.
bool isCode128Char(QChar c)
{
    return (c.unicode() >= 32 && c.unicode() <= 126) || c.unicode() == 198;
}

bool isCode39Char(QChar c)
{
    return isDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || QStringView(u" $%+-./").contains(c);
}

// Weights 3 and 1 alternate from the rightmost data digit, as EAN and UPC define them.
int eanCheckDigit(QStringView digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += weight * digitOf(digits.at(i));
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

QString inSet(QStringView digits, char16_t set)
{
    QString out;
    for (const QChar d : digits)
        out += QChar(static_cast<char16_t>(set + digitOf(d)));
    return out;
}

// Each digit in set A or B as the pattern says, with the separator between consecutive digits.
QString withParity(QStringView digits, const char* pattern, QStringView separator = {})
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0)
            out += separator;
        out += inSet(digits.mid(i, 1), pattern[i] == 'A' ? kSetA : kSetB);
    }
    return out;
}

// The centre guard, the right-hand digits and the end guard of EAN-8 and EAN-13.
QString rightHalf(QStringView digits)
{
    return QLatin1Char('*') + inSet(digits, kSetC) + QLatin1Char('+');
}

void appendCheckDigit(QString& digits)
{
    digits += QChar(static_cast<char16_t>(u'0' + eanCheckDigit(digits)));
}

bool digitRunAt(QStringView text, qsizetype from, qsizetype length)
{
    return from + length <= text.size() && allDigits(text.mid(from, length));
}

QChar code128Char(int value)
{
    return QChar(static_cast<char16_t>(value < 95 ? value + 32 : value + 100));
}

int code128Value(QChar c)
{
    return c.unicode() < 127 ? c.unicode() - 32 : c.unicode() - 100;
}

}  // namespace

QString clsOpenBarcodes::EAN8(QString& chaine)
{
    if (chaine.size() != 7 || !allDigits(chaine))
        return {};
    appendCheckDigit(chaine);
    return QLatin1Char(':') + inSet(QStringView(chaine).left(4), kSetA) + rightHalf(QStringView(chaine).mid(4));
}

QString clsOpenBarcodes::EAN13(QString& chaine)
{
    if (chaine.size() != 12 || !allDigits(chaine))
        return {};
    appendCheckDigit(chaine);
    const QStringView digits(chaine);
    return digits.at(0) + withParity(digits.mid(1, 6), kEan13Parity[static_cast<size_t>(digitOf(digits.at(0)))])
        + rightHalf(digits.mid(7));
}

QString clsOpenBarcodes::code128(QString& chaine)
{
    if (chaine.isEmpty() || !std::all_of(chaine.cbegin(), chaine.cend(), isCode128Char))
        return {};
    const qsizetype length = chaine.size();
    QList<int> values;
    bool inSetC = false;
    qsizetype i = 0;
    while (i < length) {
        if (!inSetC) {
            // Code set C pays off for four digits at the start or the end, six elsewhere.
            const qsizetype wanted = (i == 0 || i + 4 == length) ? 4 : 6;
            if (digitRunAt(chaine, i, wanted)) {
                values.append(i == 0 ? kStartC : kSwitchToC);
                inSetC = true;
            } else if (i == 0) {
                values.append(kStartB);
            }
        }
        if (inSetC) {
            if (digitRunAt(chaine, i, 2)) {
                values.append(10 * digitOf(chaine.at(i)) + digitOf(chaine.at(i + 1)));
                i += 2;
                continue;
            }
            values.append(kSwitchToB);
            inSetC = false;
        }
        values.append(code128Value(chaine.at(i)));
        ++i;
    }
    // The start character and the first data character both weigh 1, then 2, 3, ...
    int check = values.first();
    for (qsizetype k = 1; k < values.size(); ++k)
        check = (check + static_cast<int>(k) * values.at(k)) % kCheckModulus;
    values.append(check);
    values.append(kStop);

    QString out;
    out.reserve(values.size());
    for (const int value : values)
        out += code128Char(value);
    return out;
}

QString clsOpenBarcodes::code39(QString& chaine)
{
    if (chaine.isEmpty() || !std::all_of(chaine.cbegin(), chaine.cend(), isCode39Char))
        return {};
    return QLatin1Char('*') + chaine + QLatin1Char('*');
}

QString clsOpenBarcodes::AddOn(QString& chaine)
{
    const qsizetype length = chaine.size();
    if ((length != 2 && length != 5) || !allDigits(chaine))
        return {};
    const auto d = [&chaine](qsizetype position) { return digitOf(chaine.at(position)); };
    const char* pattern = length == 2
        ? kAddOn2Parity[static_cast<size_t>((10 * d(0) + d(1)) % 4)]
        : kAddOn5Parity[static_cast<size_t>((3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3))) % 10)];
    return QLatin1Char('[') + withParity(chaine, pattern, u"\\");
}

}  // namespace nv
