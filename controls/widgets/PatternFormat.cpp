/*
 * Turns a text into its display form by a pattern. formatByPattern sorts the pattern into a kind
 * once, keeps that plan in a cache for each thread, and hands the text to the formatter of that
 * kind. Numbers stay strings of decimal digits throughout, so rounding works on the digits
 * themselves and adds no binary error. A text that cannot be read as its kind needs comes back
 * unchanged. groupedAmountText goes round all this for one fixed layout and must give the same
 * result as the pattern path, so a change to rounding or sign rules belongs in both.
 */
#include "controls/widgets/PatternFormat.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace nv {

namespace {

// QChar::isDigit would also accept the digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isPlaceholder(QChar c)
{
    return c == u'#' || c == u'0';
}

// Gives "7" for "007" and an empty text for "000", so callers must be ready for an empty integer
// part.
QString withoutLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

// Puts a comma wherever the number of digits still to come is a multiple of three. For "1234567"
// that is before index 1 (six left) and index 4 (three left), giving "1,234,567".
QString grouped(const QString& digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

// Drops trailing zeros of the fraction and fills an empty integer part with "0": integer "12" with
// fraction "500" gives "12.5". A zero carries no sign.
QString plainNumber(const DecimalText& value)
{
    QString fraction = value.fraction;
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString body = value.integer.isEmpty() ? QStringLiteral("0") : value.integer;
    if (!fraction.isEmpty())
        body += u'.' + fraction;
    return (value.negative && !value.isZero() ? QStringLiteral("-") : QString()) + body;
}

// A pattern of digit placeholders with optional grouping and decimals, between
// a literal prefix and suffix.
struct NumberPattern {
    QString prefix;
    QString suffix;
    // The number of "0" placeholders left of the point; shorter integers are padded to it.
    int minInteger = 0;
    bool grouping = false;
    // The place of the last "0" after the point, and below it the number of all decimal
    // placeholders: ".0#" gives 1 and 2, ".#0" gives 2 and 2.
    int minDecimals = 0;
    int maxDecimals = 0;
};

// The number pattern `pattern` describes, or none when literals stand between
// its placeholders (a digit pattern).
std::optional<NumberPattern> numberPattern(const QString& pattern)
{
    // The core runs from the first placeholder or point to the last placeholder. In "(#,##0.00)"
    // these are 1 and 8, which leaves "(" as prefix and ")" as suffix. Callers make sure
    // beforehand that the pattern has a placeholder.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (first < 0 && (isPlaceholder(pattern[i]) || pattern[i] == u'.'))
            first = i;
        if (isPlaceholder(pattern[i]))
            last = i;
    }
    const QString core = pattern.mid(first, last - first + 1);
    if (core.count(u'.') > 1)
        return std::nullopt;
    for (QChar c : core) {
        if (!isPlaceholder(c) && c != u',' && c != u'.')
            return std::nullopt;
    }
    NumberPattern result;
    result.prefix = pattern.left(first);
    result.suffix = pattern.mid(last + 1);
    const qsizetype point = core.indexOf(u'.');
    const QString integerPart = point < 0 ? core : core.left(point);
    result.minInteger = static_cast<int>(integerPart.count(u'0'));
    result.grouping = integerPart.contains(u',');
    if (point >= 0) {
        for (QChar c : core.mid(point + 1)) {
            if (!isPlaceholder(c))
                continue;
            ++result.maxDecimals;
            if (c == u'0')
                result.minDecimals = result.maxDecimals;
        }
    }
    return result;
}

QString formatNumber(const DecimalText& value, const NumberPattern& pattern)
{
    // Rounds to the most decimals the pattern allows, then trims zeros down to the fewest it
    // demands. The integer is padded before it is grouped, so padding zeros get commas too: 12 by
    // "0,000" gives "0,012".
    const DecimalText rounded = roundDecimal(value, pattern.maxDecimals);
    QString fraction = rounded.fraction.leftJustified(pattern.minDecimals, u'0');
    while (fraction.size() > pattern.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    QString integer = rounded.integer.rightJustified(pattern.minInteger, u'0');
    if (pattern.grouping)
        integer = grouped(integer);
    QString body = integer;
    if (!fraction.isEmpty())
        body += u'.' + fraction;
    // 0.4 by "#" rounds to no digits at all, which would leave the cell blank.
    if (body.isEmpty())  // a number never shows as nothing
        body = QStringLiteral("0");
    // Judged after rounding, so -0.004 by "0.00" shows "0.00" without a sign.
    const QString sign = rounded.negative && !rounded.isZero() ? QStringLiteral("-") : QString();
    return sign + pattern.prefix + body + pattern.suffix;
}

// Fills the placeholders of a digit pattern from the right. Prefix and suffix
// always show; a literal between placeholders shows only when a digit or a "0"
// placeholder stands to its left. Digits beyond the placeholders go to the first.
QString formatDigits(const QString& digits, const QString& pattern)
{
    const qsizetype first = pattern.indexOf(QRegularExpression(QStringLiteral("[#0]")));
    const qsizetype last = pattern.lastIndexOf(QRegularExpression(QStringLiteral("[#0]")));
    QString out;
    qsizetype next = digits.size() - 1;
    // "12345" by "##-##" takes 5 and 4, then the dash, then 3, and the first placeholder takes the
    // remaining "12": "123-45". "45" by the same pattern runs out of digits before the dash and
    // gives just "45", while "00-##" gives "00-45".
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar c = pattern[i];
        if (i > last || i < first) {
            out.prepend(c);
        } else if (isPlaceholder(c)) {
            if (i == first && next >= 0) {
                out.prepend(digits.left(next + 1));
                next = -1;
            } else if (next >= 0) {
                out.prepend(digits[next--]);
            } else if (c == u'0') {
                out.prepend(u'0');
            }
        } else if (next >= 0 || pattern.left(i).contains(u'0')) {
            out.prepend(c);
        }
    }
    return out;
}

std::optional<QDate> readDate(const QString& text)
{
    // Day comes before month in the first two forms, so "05032024" is 5 March 2024. A time after
    // the third form is accepted and dropped.
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression packed(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})( \\d{2}:\\d{2}(:\\d{2})?)?$"));
    const QString trimmed = text.trimmed();
    QDate date;
    if (const auto m = dayFirst.match(trimmed); m.hasMatch())
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto p = packed.match(trimmed); p.hasMatch())
        date = QDate(p.captured(3).toInt(), p.captured(2).toInt(), p.captured(1).toInt());
    else if (const auto i = iso.match(trimmed); i.hasMatch())
        date = QDate(i.captured(1).toInt(), i.captured(2).toInt(), i.captured(3).toInt());
    // Also turns away texts of the right shape that are no real date, such as "31/02/2024".
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool isDateLetter(QChar c)
{
    const QChar lower = c.toLower();
    return lower == u'd' || lower == u'm' || lower == u'y';
}

QString formatDate(const QDate& date, const QString& pattern)
{
    QString out;
    // Takes each run of one date letter as a single field, in capitals or small letters, and
    // copies the other characters. For 5 March 2024 "d/m/yy" gives "5/3/24" and "dd/mm/yyyy" gives
    // "05/03/2024". Three or more "y" give four digits; three or more "d" or "m" still give two.
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        if (!isDateLetter(c)) {
            out += pattern[i++];
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        i += run;
        if (c == u'y')
            out += run <= 2 ? QString::number(date.year() % 100).rightJustified(2, u'0')
                            : QString::number(date.year()).rightJustified(4, u'0');
        else
            out += QString::number(c == u'd' ? date.day() : date.month()).rightJustified(run > 1 ? 2 : 1, u'0');
    }
    return out;
}

// A text pattern: character placeholders "@" and "&", with ">" for capitals
// or "<" for small letters.
bool isTextPattern(const QString& pattern)
{
    // Also true for an empty pattern, which planOf has sorted out before it asks.
    return std::all_of(pattern.begin(), pattern.end(),
                       [](QChar c) { return c == u'@' || c == u'&' || c == u'>' || c == u'<'; });
}

QString formatText(const QString& text, const QString& pattern)
{
    // A single ">" anywhere changes the whole text and wins over "<". The placeholders neither cut
    // nor pad.
    if (pattern.contains(u'>'))
        return text.toUpper();
    if (pattern.contains(u'<'))
        return text.toLower();
    return text;
}

// One section of a "positive;negative;zero" pattern; a section without
// placeholders is shown as written.
QString formatSection(const DecimalText& value, const QString& section)
{
    if (!section.contains(u'#') && !section.contains(u'0'))
        return section;
    const auto number = numberPattern(section);
    // A section with literals between its placeholders is shown as written, not filled with digits
    // as a whole pattern of that shape would be.
    return number ? formatNumber(value, *number) : section;
}

// A negative number takes the second section without its sign (the first,
// signed, when there is none) and zero the third; each rounds as one pattern.
QString formatBySections(const DecimalText& value, const QStringList& sections)
{
    if (value.isZero() && sections.size() > 2 && !sections[2].isEmpty())
        return formatSection(value, sections[2]);
    // The section is chosen by the value before rounding, so -0.004 by "0.00;(0.00)" shows
    // "(0.00)". An empty second section falls back to the first, which keeps the sign.
    if (value.negative && !value.isZero() && sections.size() > 1 && !sections[1].isEmpty()) {
        DecimalText magnitude = value;
        magnitude.negative = false;
        return formatSection(magnitude, sections[1]);
    }
    return formatSection(value, sections[0]);
}

}  // namespace

DecimalText roundDecimal(DecimalText value, int decimals)
{
    // A short fraction is returned without padding; formatNumber adds the zeros. Past this test
    // the digit at `decimals` exists, provided `decimals` is not negative.
    if (value.fraction.size() <= decimals)
        return value;
    const bool up = value.fraction[decimals] >= u'5';
    QString digits = value.integer + value.fraction.left(decimals);
    // Carries through the nines as on paper. For 9.995 to two decimals the digits "999" become
    // "000", a "1" goes in front, and "1000" splits into "10" and "00". The sign plays no part, so
    // halves go away from zero on both sides.
    if (up) {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == u'9')
            digits[i--] = u'0';
        if (i < 0)
            digits.prepend(u'1');
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    value.integer = withoutLeadingZeros(digits.left(digits.size() - decimals));
    value.fraction = digits.right(decimals);
    return value;
}

bool isDatePattern(const QString& pattern)
{
    // "General Number" has to be named here because its "m" would otherwise pass for a month.
    return !pattern.contains(u'#') && !pattern.contains(u'0') &&
           pattern.trimmed().compare(QStringLiteral("General Number"), Qt::CaseInsensitive) != 0 &&
           std::any_of(pattern.begin(), pattern.end(), isDateLetter);
}

QString groupedAmountText(Currency amount)
{
    const qint64 raw = amount.raw();
    // Negated as unsigned, since the lowest qint64 has no positive counterpart in its own type.
    const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    // Ten-thousandths to hundredths, halves away from zero as the pattern rounds.
    const quint64 cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
    const QString digits = QString::number(cents / 100);
    // One less than the length is divided, so the leading group has one to three digits and the
    // text cannot start with a comma: "123" has no further group, "1234" has one after a lead of
    // 1.
    const qsizetype groups = (digits.size() - 1) / 3;
    const qsizetype lead = digits.size() - 3 * groups;
    QString text;
    text.reserve(digits.size() + groups + 4);
    // An amount that rounds to zero cents loses its sign, as it does in formatNumber.
    if (raw < 0 && cents > 0)
        text += u'-';
    text += QStringView(digits).left(lead);
    for (qsizetype at = lead; at < digits.size(); at += 3) {
        text += u',';
        text += QStringView(digits).mid(at, 3);
    }
    text += u'.';
    text += QChar(u'0' + int(cents % 100 / 10));
    text += QChar(u'0' + int(cents % 10));
    return text;
}

namespace {

// What a pattern asks, read once: a box or a grid's column formats every value by one pattern.
struct PatternPlan {
    enum class Kind { AsWritten, GeneralNumber, Date, Text, Sections, Number, Digits };
    Kind kind = Kind::AsWritten;
    // Filled for Kind::Number only, as `sections` is for Kind::Sections only; the other kinds work
    // from the pattern text itself.
    std::optional<NumberPattern> number;
    QStringList sections;
};

// The order of the tests matters. From the ";" test on, the pattern is known to hold a
// placeholder, which numberPattern needs, and Digits is what remains when numberPattern finds
// literals in between.
PatternPlan planOf(const QString& pattern)
{
    using Kind = PatternPlan::Kind;
    PatternPlan plan;
    if (pattern.trimmed().isEmpty())
        plan.kind = Kind::AsWritten;
    else if (pattern.trimmed().compare(QStringLiteral("General Number"), Qt::CaseInsensitive) == 0)
        plan.kind = Kind::GeneralNumber;
    else if (isDatePattern(pattern))
        plan.kind = Kind::Date;
    else if (isTextPattern(pattern))
        plan.kind = Kind::Text;
    else if (!pattern.contains(u'#') && !pattern.contains(u'0'))
        plan.kind = Kind::AsWritten;
    else if (pattern.contains(u';')) {
        plan.kind = Kind::Sections;
        plan.sections = pattern.split(u';');
    } else if ((plan.number = numberPattern(pattern)))
        plan.kind = Kind::Number;
    else
        plan.kind = Kind::Digits;
    return plan;
}

const PatternPlan& plannedPattern(const QString& pattern)
{
    // The patterns of a session are few; the bound only keeps an odd caller's from piling up.
    constexpr qsizetype MostPlans = 256;
    // One cache for each thread, so no lock is needed. The returned reference holds only until a
    // later call adds or clears plans, so use it at once and don't store it.
    thread_local QHash<QString, PatternPlan> plans;
    if (const auto known = plans.constFind(pattern); known != plans.cend())
        return *known;
    if (plans.size() >= MostPlans)
        plans.clear();
    return *plans.insert(pattern, planOf(pattern));
}

}  // namespace

QString formatByPattern(const QString& text, const QString& pattern)
{
    // An empty value stays empty under each kind of pattern, even one with "0" placeholders.
    if (text.isEmpty())
        return text;
    const PatternPlan& plan = plannedPattern(pattern);
    switch (plan.kind) {
    case PatternPlan::Kind::AsWritten: return text;
    case PatternPlan::Kind::GeneralNumber: {
        const auto value = readDecimal(text);
        return value ? plainNumber(*value) : text;
    }
    case PatternPlan::Kind::Date: {
        const auto date = readDate(text);
        return date ? formatDate(*date, pattern) : text;
    }
    case PatternPlan::Kind::Text: return formatText(text, pattern);
    case PatternPlan::Kind::Sections: {
        const auto value = readDecimal(text);
        return value ? formatBySections(*value, plan.sections) : text;
    }
    case PatternPlan::Kind::Number: {
        const auto value = readDecimal(text);
        return value ? formatNumber(*value, *plan.number) : text;
    }
    case PatternPlan::Kind::Digits: break;
    }
    const QString digits = text.trimmed();
    // One character that is not a digit, such as a sign or a point, leaves the text as it was. The
    // digits are not read as a number, which is how leading zeros survive.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
        return text;
    return formatDigits(digits, pattern);
}

}  // namespace nv
