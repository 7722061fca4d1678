/*
 * Splits decimal text into a sign, whole digits and fraction digits without ever forming a binary
 * number. groupedDigits does this with slices of the caller's text, and plainDigits lets it run
 * only when isPlainDecimal accepts the form. readDecimal tries that route first, then falls back
 * to a character loop that drops commas and applies an exponent by moving the point within the
 * digits. A result's whole part has no leading zeros, so an empty one means zero.
 */
#include "runtime/DecimalText.h"

#include <algorithm>

namespace nv {

namespace {

// Also bounds the padding zeros readDecimal adds when an exponent moves the point.
constexpr int MaxExponent = 400;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString withoutLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    return first == 0 ? digits : digits.mid(first);
}

// Reads "[+-]digits" to the end of `text`; none when anything else follows.
std::optional<int> readExponent(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // A bare "E" or "E+" fails here, which makes readDecimal refuse the whole text.
    if (i == text.size())
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        // Checked after each digit, so value cannot overflow however long the exponent is.
        if (value > MaxExponent)
            return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

bool isPlainDecimal(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isAsciiDigit(text[i]))
            digit = true;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            return false;
    }
    // "5." and ".5" pass; "", "-" and "." do not.
    return digit;
}

std::optional<DecimalDigits> plainDigits(QStringView text)
{
    // The plain form is the grouped form without its commas.
    return isPlainDecimal(text.trimmed()) ? groupedDigits(text) : std::nullopt;
}

std::optional<DecimalDigits> groupedDigits(QStringView text)
{
    // The returned slices point into the caller's buffer and are valid only as long as it is.
    text = text.trimmed();
    DecimalDigits result;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        result.negative = text[i++] == u'-';
    const qsizetype start = i;
    // A comma groups only after a digit.
    if (i < text.size() && isAsciiDigit(text[i])) {
        // Commas are not checked for groups of three, so "1,2" is read as the digits 12. A leading
        // comma is left unread, and the test for the end of the text then refuses it.
        while (i < text.size() && (isAsciiDigit(text[i]) || text[i] == u','))
            ++i;
    }
    QStringView integer = text.sliced(start, i - start);
    QStringView fraction;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype first = ++i;
        while (i < text.size() && isAsciiDigit(text[i]))
            ++i;
        fraction = text.sliced(first, i - first);
    }
    // Must come before the zeros are stripped: "0" ends with an empty integer slice but is still a
    // number.
    if (i != text.size() || (integer.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    // Commas go along with the zeros, so "0,012" leaves "12".
    while (!integer.isEmpty() && (integer.front() == u'0' || integer.front() == u','))
        integer = integer.sliced(1);
    result.integer = integer;
    result.fraction = fraction;
    return result;
}

bool DecimalText::isZero() const
{
    // The sign is ignored, so "-0.00" is zero too.
    return integer.isEmpty() && std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c == u'0'; });
}

std::optional<DecimalText> readDecimal(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    DecimalText result;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        result.negative = text[i++] == u'-';
    // The usual form is taken in two slices.
    if (const std::optional<DecimalDigits> plain = plainDigits(text)) {
        // Copied because DecimalText owns its digits, while the slices belong to the caller's
        // text.
        result.integer = plain->integer.toString();
        result.fraction = plain->fraction.toString();
        return result;
    }
    QString integer;
    bool inFraction = false;
    int exponent = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            (inFraction ? result.fraction : integer) += c;
        } else if (c == u',' && !inFraction && !integer.isEmpty()) {
            // Commas are dropped here, unlike in groupedDigits, so the stored digits can be used
            // as they are.
            continue;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if ((c == u'e' || c == u'E') && !(integer.isEmpty() && result.fraction.isEmpty())) {
            // readExponent accepts only a tail that reaches the end of the text, so the loop can
            // stop after it.
            const auto read = readExponent(text.mid(i + 1));
            if (!read)
                return std::nullopt;
            exponent = *read;
            break;
        } else {
            return std::nullopt;
        }
    }
    if (integer.isEmpty() && result.fraction.isEmpty())
        return std::nullopt;
    if (exponent != 0) {
        QString digits = integer + result.fraction;
        // Counts the digits left of the moved point. "1.5E-05" has digits "15" and point -4, so
        // four zeros go in front and the fraction is "000015". "1.5E3" has point 4, so two zeros
        // are appended and the integer is "1500".
        qsizetype point = integer.size() + exponent;
        if (point < 0) {
            digits.prepend(QString(-point, u'0'));
            point = 0;
        } else if (point > digits.size()) {
            digits.append(QString(point - digits.size(), u'0'));
        }
        integer = digits.left(point);
        result.fraction = digits.mid(point);
    }
    // Stripped only now, because moving the point counts every digit read, and a move to the right
    // can leave zeros in front.
    result.integer = withoutLeadingZeros(integer);
    return result;
}

}  // namespace nv
