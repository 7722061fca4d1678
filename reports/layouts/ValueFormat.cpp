/*
 * Turns values into report text under a layout's format. The constructor decides once which kind
 * of format it has and reads a number format into one pattern per section; apply then only picks
 * the branch and the section for each value. Amounts pass through Currency, so their digits come
 * from whole ten-thousandths and not from floating point. A value that does not suit a date or
 * number format falls back to its plain text.
 */
#include "reports/layouts/ValueFormat.h"

#include <QStringList>

namespace nv::report {

namespace {

bool isDateFormat(const QString& format)
{
    return format.contains(QLatin1String("dd")) || format.contains(QLatin1String("yy"));
}

// Month names are the program's own Spanish ones, never the workstation's locale.
QString dateText(const QDate& date, const QString& format)
{
    static const char* const Months[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                         "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
    if (!format.contains(QLatin1String("MMMM")))
        return date.toString(format);
    QString fixed = format;
    // Quoted so that the name's letters are not read as format codes: the "d" of "diciembre" would
    // become the day.
    fixed.replace(QLatin1String("MMMM"), QStringLiteral("'%1'").arg(QString::fromLatin1(Months[date.month() - 1])));
    return date.toString(fixed);
}

bool isMask(const QString& format)
{
    return format.contains(QLatin1Char('&'));
}

// Each "&" takes one character of the value; the value's last character
// takes the last "&". Placeholders left over print nothing.
QString applyMask(const QString& text, const QString& mask)
{
    // "12345" under "&&&&&&-&" gives "1234-5". A value longer than the mask loses its first
    // characters, and the mask's other characters print even when the value has run out.
    QString result;
    qsizetype next = text.size() - 1;
    for (qsizetype i = mask.size() - 1; i >= 0; --i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('&')) {
            if (next >= 0)
                result.prepend(text.at(next--));
        } else {
            result.prepend(c);
        }
    }
    return result;
}

using NumberPattern = ValueFormat::NumberPattern;

NumberPattern parsePattern(const QString& section)
{
    NumberPattern p;
    qsizetype first = -1;
    qsizetype last = -1;
    // The number part runs from the first to the last of these characters; the text around it
    // prints as it is. "$#,##0.00 c" gives the prefix "$", the suffix " c", grouping, at least one
    // integer digit and two decimals.
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        p.prefix = section;
        return p;
    }
    p.hasDigits = true;
    p.prefix = section.left(first);
    p.suffix = section.mid(last + 1);
    const QString core = section.mid(first, last - first + 1);
    const qsizetype point = core.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? core : core.left(point);
    p.grouping = integer.contains(QLatin1Char(','));
    p.minInteger = int(integer.count(QLatin1Char('0')));
    // A "#" after the point counts like a "0", so 0.5 under "#.##" prints ".50".
    if (point >= 0)
        p.decimals = int(core.size() - point - 1 - core.mid(point + 1).count(QLatin1Char(',')));
    return p;
}

QString grouped(const QString& digits)
{
    const qsizetype n = digits.size();
    QString result;
    result.reserve(n + n / 3);
    for (qsizetype i = 0; i < n; ++i) {
        // In "1234567" the commas go before the digits at index 1 and 4, where 6 and 3 digits
        // remain.
        if (i > 0 && (n - i) % 3 == 0)
            result += QLatin1Char(',');
        result += digits.at(i);
    }
    return result;
}

// The absolute amount under one section, rounded half away from zero to the
// section's decimals (four at most), its digits placed straight into the text.
QString applyPattern(Currency magnitude, const NumberPattern& p)
{
    if (!p.hasDigits)
        return p.prefix;
    static constexpr quint64 Powers[] = {1, 10, 100, 1000, 10000};
    const int decimals = std::min(p.decimals, 4);
    // How many ten-thousandths make one step of the last decimal: 100 for two decimals.
    const quint64 unit = Powers[4 - decimals];
    const quint64 ten = quint64(magnitude.abs().raw());
    // For 0.005 with two decimals, 50 / 100 is 0 with 50 left over, half the unit, so it rounds up
    // to one hundredth. Unit 1 is kept apart because its half is 0 and the test would add one to
    // every amount.
    const quint64 scaled = unit == 1 ? ten : ten / unit + (ten % unit >= unit / 2 ? 1 : 0);
    const quint64 whole = scaled / Powers[decimals];
    const quint64 fraction = scaled % Powers[decimals];
    QString integer = whole == 0 && p.minInteger == 0 ? QString() : QString::number(whole);
    if (integer.size() < p.minInteger)
        integer.prepend(QString(p.minInteger - integer.size(), QLatin1Char('0')));
    // Comes after the padding so that added zeros are grouped too: 5 under "0,000" gives "0,005".
    if (p.grouping)
        integer = grouped(integer);
    QString text;
    text.reserve(p.prefix.size() + integer.size() + 1 + decimals + p.suffix.size());
    text += p.prefix;
    text += integer;
    if (p.decimals > 0) {
        text += QLatin1Char('.');
        for (int d = decimals - 1; d >= 0; --d)
            text += QChar(u'0' + int(fraction / Powers[d] % 10));
    }
    text += p.suffix;
    return text;
}

std::optional<Currency> amountOf(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Currency:
        return value.toCurrency();
    case Value::Type::Integer:
    case Value::Type::Boolean:
        return Currency::fromInt(value.toInt64());
    case Value::Type::Double:
        return Currency::fromDouble(value.toDouble());
    case Value::Type::Text:
        return Currency::parse(value.toString().trimmed());
    default:
        return std::nullopt;
    }
}

QString plainText(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Empty:
    case Value::Type::Null:
    case Value::Type::Missing:
    case Value::Type::Object:
        return {};
    case Value::Type::Date: {
        const QDateTime at = value.toDateTime();
        // A time of exactly midnight is taken as a date without a time.
        if (at.time() == QTime(0, 0))
            return at.date().toString(QStringLiteral("dd/MM/yyyy"));
        return at.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case Value::Type::Currency:
        return value.toCurrency().toString();
    default:
        return value.toString();
    }
}

}  // namespace

QString formatValue(const Value& value, const QString& format)
{
    return ValueFormat(format).apply(value);
}

ValueFormat::ValueFormat(const QString& format) : m_format(format)
{
    // The order decides: a mask may also hold "dd" or "yy", and only a format without any of these
    // marks is read as a number.
    if (format.isEmpty())
        m_kind = Kind::Plain;
    else if (isMask(format))
        m_kind = Kind::Mask;
    else if (isDateFormat(format))
        m_kind = Kind::Date;
    else {
        m_kind = Kind::Number;
        // split keeps empty parts and gives at least one, so a number format has a first pattern
        // even if its sections are empty.
        m_sections = format.split(QLatin1Char(';'));
        for (const QString& section : std::as_const(m_sections))
            m_patterns.push_back(parsePattern(section));
    }
}

QString ValueFormat::apply(const Value& value) const
{
    const bool null = value.isNull() || value.isEmpty() || value.isMissing();
    switch (m_kind) {
    case Kind::Plain: return plainText(value);
    case Kind::Mask: return null ? QString() : applyMask(plainText(value), m_format);
    case Kind::Date: return value.isDate() ? dateText(value.toDate(), m_format) : plainText(value);
    case Kind::Number: break;
    }
    // The fourth section prints as written, not as a pattern.
    if (null)
        return m_sections.size() >= 4 ? m_sections.at(3) : QString();
    // A text that reads as an amount goes on to be formatted: "12.5" under "#,##0.00" becomes
    // "12.50".
    if (value.isText() && !Currency::parse(value.toString().trimmed()))
        return value.toString();
    const std::optional<Currency> amount = amountOf(value);
    if (!amount)
        return plainText(value);
    // Only an exact zero takes the third section; 0.001 takes the first and prints "0.00" with two
    // decimals.
    if (amount->isZero() && m_sections.size() >= 3)
        return applyPattern(*amount, m_patterns[2]);
    if (amount->isNegative()) {
        // The section must bring its own sign or brackets, since applyPattern drops the sign. An
        // empty one counts as absent.
        if (m_sections.size() >= 2 && !m_sections.at(1).isEmpty())
            return applyPattern(*amount, m_patterns[1]);
        const QString positive = applyPattern(*amount, m_patterns[0]);
        // A negative that rounds to zero prints without its sign.
        if (amount->rounded(std::min(m_patterns[0].decimals, 4), Rounding::HalfAwayFromZero).isZero())
            return positive;
        return QLatin1Char('-') + positive;
    }
    return applyPattern(*amount, m_patterns[0]);
}

}  // namespace nv::report
