/*
 * Holds a control's settings as an ordered list of names and values, and converts the list to and
 * from lines of text. Reading and writing by name share one lookup that ignores letter case, and a
 * comparison by value decides whether a written setting is stored or left out as a default.
 * valueText() and readValue() are the two halves of the text form, so a change to how one type is
 * written needs its counterpart in the other.
 */
#include "controls/grid/PropertyBag.h"

#include <QFont>
#include <QRegularExpression>

namespace nv {

namespace {

// Bool counts as a number, so sameValue() finds true equal to 1.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return true;
    default: return false;
    }
}

// The text say "hi" becomes "say ""hi""", and readValue() halves the inner quotes again.
QString quoted(const QString& text)
{
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString valueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QFont: {
        const QFont font = value.value<QFont>();
        return QStringLiteral("Font(%1, %2, %3, %4)")
            .arg(quoted(font.family()))
            .arg(font.pointSizeF())
            .arg(font.bold() ? 1 : 0)
            .arg(font.italic() ? 1 : 0);
    }
    default:
        if (isNumber(value))
            return value.toString();
        return quoted(value.toString());
    }
}

QVariant readValue(const QString& text)
{
    static const QRegularExpression fontPattern(
        QStringLiteral("^Font\\(\"((?:[^\"]|\"\")*)\",\\s*([0-9.]+),\\s*([01]),\\s*([01])\\)$"));
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
    // Tested first, so that a quoted "True" or "12" stays text. The length check keeps a lone
    // quote from serving as both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok);
        // Digits beyond the 64-bit range are not cut; they fall through and are kept as text.
        if (ok)
            return number;
    }
    if (const auto match = fontPattern.match(text); match.hasMatch()) {
        QFont font(match.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
        font.setPointSizeF(match.captured(2).toDouble());
        font.setBold(match.captured(3) == u'1');
        font.setItalic(match.captured(4) == u'1');
        return font;
    }
    // An unquoted fraction such as 1.5 also ends here, as a string.
    return text;
}

}  // namespace

bool PropertyBag::sameValue(const QVariant& a, const QVariant& b)
{
    // Whole numbers read from text are 64-bit while settings use narrower types, so the comparison
    // goes by value and not by type.
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::QFont || b.typeId() == QMetaType::QFont) {
        if (a.typeId() != b.typeId())
            return false;
        const QFont fa = a.value<QFont>();
        const QFont fb = b.value<QFont>();
        return fa.family() == fb.family() && fa.pointSizeF() == fb.pointSizeF() && fa.bold() == fb.bold() &&
               fa.italic() == fb.italic();
    }
    return a.typeId() == b.typeId() && a == b;
}

qsizetype PropertyBag::find(const QString& name) const
{
    // The first match wins, which matters when a text names an entry twice, since fromText()
    // appends without looking for duplicates.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool PropertyBag::contains(const QString& name) const
{
    return find(name) >= 0;
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const qsizetype at = find(name);
    return at < 0 ? defaultValue : m_entries[at].second;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    // The old entry goes before the value is compared, so writing the default erases an earlier
    // setting. A value written again moves to the end of the order.
    const qsizetype at = find(name);
    if (at >= 0)
        m_entries.removeAt(at);
    if (!sameValue(value, defaultValue))
        m_entries.append({name, value});
}

QString PropertyBag::toText() const
{
    QString text;
    for (const auto& [name, value] : m_entries)
        text += name + QStringLiteral(" = ") + valueText(value) + u'\n';
    return text;
}

PropertyBag PropertyBag::fromText(const QString& text)
{
    PropertyBag bag;
    for (const QString& line : text.split(u'\n')) {
        // Splits at the first equals sign, so a value may contain more of them. Lines without one,
        // or without a name before it, are passed over.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString name = line.left(equals).trimmed();
        if (name.isEmpty())
            continue;
        bag.m_entries.append({name, readValue(line.mid(equals + 1).trimmed())});
    }
    return bag;
}

}  // namespace nv
