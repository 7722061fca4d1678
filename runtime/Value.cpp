/*
 * Converts a variant value to the kind a caller asks for and raises a run-time error where no
 * conversion exists. Each conversion switches on type(). Texts reach the truth value, the whole
 * number and the double through parseNumber, while toCurrency parses them itself; toInt32 narrows
 * toInt64, and textOr wraps toString. In the conversions Null raises an error of its own, and a
 * kind without a case falls to the type mismatch. assignUtf8 goes the other way and decodes bytes
 * into the text already held when it can.
 */
#include "runtime/Value.h"

#include "runtime/NvError.h"

#include <QStringDecoder>
#include <cmath>
#include <cstring>
#include <limits>

namespace nv {

namespace {

// Marked as never returning, so the switches below may end in it without a return value.
[[noreturn]] void fail(qint32 number)
{
    throw NvError::runtime(number);
}

// The double reading wins and the amount serves when that one fails. Commas are dropped wherever
// they stand: "1,234.5" is read as 1234.5.
double parseNumber(const QString& text)
{
    const auto c = Currency::parse(text);
    bool ok = false;
    const double d = text.trimmed().remove(u',').toDouble(&ok);
    if (ok)
        return d;
    if (c)
        return c->toDouble();
    fail(rt::TypeMismatch);
}

// Eight bytes at a time: texts are read by the thousand.
bool isAscii(const char* bytes, qsizetype size)
{
    // One bit for the top of each byte: a set one means a byte of 0x80 or more. Of 19 bytes, two
    // words are tested here and the last three singly below.
    constexpr quint64 HighBits = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        // Copied rather than read through a cast pointer, as the bytes may start at any alignment.
        std::memcpy(&word, bytes + i, sizeof word);
        if (word & HighBits)
            return false;
    }
    for (; i < size; ++i) {
        if (static_cast<uchar>(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

// The variant's index is the enumerator's number, so both lists must keep one order: Text is 7
// because QString is the eighth alternative. A kind added to one list alone shifts the meaning of
// those after it.
Value::Type Value::type() const
{
    return static_cast<Type>(m_data.index());
}

bool Value::isNumeric() const
{
    switch (type()) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Double:
    case Type::Currency: return true;
    default: return false;
    }
}

// A text is tried as a word first, in either language and any case, then as a number: "Falso" and
// "0.0" are false, "2" is true, "abc" raises the type mismatch.
bool Value::toBool() const
{
    switch (type()) {
    case Type::Empty: return false;
    case Type::Boolean: return std::get<bool>(m_data);
    case Type::Integer: return std::get<qint64>(m_data) != 0;
    case Type::Double: return std::get<double>(m_data) != 0.0;
    case Type::Currency: return !std::get<Currency>(m_data).isZero();
    case Type::Text: {
        const QString t = std::get<QString>(m_data).trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"verdadero", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"false", Qt::CaseInsensitive) == 0 || t.compare(u"falso", Qt::CaseInsensitive) == 0)
            return false;
        return parseNumber(t) != 0.0;
    }
    case Type::Null: fail(rt::InvalidUseOfNull);
    default: fail(rt::TypeMismatch);
    }
}

qint64 Value::toInt64() const
{
    switch (type()) {
    case Type::Empty: return 0;
    case Type::Boolean: return std::get<bool>(m_data) ? -1 : 0;
    case Type::Integer: return std::get<qint64>(m_data);
    // Rounding to no decimals leaves a whole multiple of Scale, so the division drops nothing: 2.5
    // is raw 25000, rounded to 20000, and gives 2.
    case Type::Currency: return std::get<Currency>(m_data).rounded(0, Rounding::HalfEven).raw() / Currency::Scale;
    case Type::Double:
    case Type::Text: {
        const double d = type() == Type::Double ? std::get<double>(m_data) : parseNumber(std::get<QString>(m_data));
        const double r = std::nearbyint(d);  // default FP mode rounds half to even
        // The bounds are 2^63, tested after rounding. The upper one is refused itself, being one
        // more than a qint64 holds, while -2^63 fits. Without the test the cast would be undefined
        // for such values, NaN and infinities included.
        if (!std::isfinite(r) || r >= 9.2233720368547758e18 || r < -9.2233720368547758e18)
            fail(rt::Overflow);
        return static_cast<qint64>(r);
    }
    case Type::Null: fail(rt::InvalidUseOfNull);
    default: fail(rt::TypeMismatch);
    }
}

qint32 Value::toInt32() const
{
    const qint64 v = toInt64();
    if (v > std::numeric_limits<qint32>::max() || v < std::numeric_limits<qint32>::min())
        fail(rt::Overflow);
    return static_cast<qint32>(v);
}

double Value::toDouble() const
{
    switch (type()) {
    case Type::Empty: return 0.0;
    case Type::Boolean: return std::get<bool>(m_data) ? -1.0 : 0.0;
    case Type::Integer: return static_cast<double>(std::get<qint64>(m_data));
    case Type::Double: return std::get<double>(m_data);
    case Type::Currency: return std::get<Currency>(m_data).toDouble();
    case Type::Text: return parseNumber(std::get<QString>(m_data));
    case Type::Null: fail(rt::InvalidUseOfNull);
    default: fail(rt::TypeMismatch);
    }
}

Currency Value::toCurrency() const
{
    switch (type()) {
    case Type::Empty: return {};
    case Type::Boolean: return std::get<bool>(m_data) ? Currency::fromInt(-1) : Currency();
    case Type::Integer: return Currency::fromInt(std::get<qint64>(m_data));
    case Type::Double: return Currency::fromDouble(std::get<double>(m_data));
    case Type::Currency: return std::get<Currency>(m_data);
    case Type::Text: {
        // Read straight as an amount, so the decimals never pass through a double.
        if (const auto c = Currency::parse(std::get<QString>(m_data)))
            return *c;
        fail(rt::TypeMismatch);
    }
    case Type::Null: fail(rt::InvalidUseOfNull);
    default: fail(rt::TypeMismatch);
    }
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Empty: return {};
    case Type::Boolean: return std::get<bool>(m_data) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer: return QString::number(std::get<qint64>(m_data));
    // Fifteen significant digits hide the binary noise of a double: 0.1 + 0.2 prints as 0.3.
    case Type::Double: return QString::number(std::get<double>(m_data), 'g', 15);
    case Type::Currency: return std::get<Currency>(m_data).toString();
    case Type::Text: return std::get<QString>(m_data);
    case Type::Date: {
        const QDateTime& d = std::get<QDateTime>(m_data);
        // A date at exactly midnight can't be told from a date without a time, and prints without
        // one.
        if (d.time() == QTime(0, 0))
            return d.date().toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case Type::Null: fail(rt::InvalidUseOfNull);
    default: fail(rt::TypeMismatch);
    }
}

// Empty has no case here and raises the type mismatch, where the other conversions give a zero,
// false or empty result.
QDateTime Value::toDateTime() const
{
    switch (type()) {
    case Type::Date: return std::get<QDateTime>(m_data);
    case Type::Text: {
        const QString t = std::get<QString>(m_data).trimmed();
        // The first format that fits the text wins. Those with slashes and the year last read the
        // day first: "5/3/2024" is 5 March.
        for (const auto* format : {u"dd/MM/yyyy HH:mm:ss", u"dd/MM/yyyy", u"yyyy-MM-dd HH:mm:ss", u"yyyy-MM-dd",
                                   u"d/M/yyyy", u"yyyy/MM/dd"}) {
            QDateTime d = QDateTime::fromString(t, QString::fromUtf16(format));
            // The fields are kept and labelled UTC, not converted: 10:00 stays 10:00 in any time
            // zone.
            if (d.isValid())
                return QDateTime(d.date(), d.time(), Qt::UTC);
        }
        fail(rt::TypeMismatch);
    }
    case Type::Null: fail(rt::InvalidUseOfNull);
    default: fail(rt::TypeMismatch);
    }
}

// Missing and objects still raise, through toString.
QString Value::textOr(const QString& fallback) const
{
    if (isEmpty() || isNull())
        return fallback;
    return toString();
}

void Value::assignUtf8(const char* bytes, qsizetype size)
{
    QString* text = std::get_if<QString>(&m_data);
    if (!text || !text->isDetached()) {
        m_data = QString::fromUtf8(bytes, size);
        return;
    }
    if (isAscii(bytes, size)) {
        // Widened as Latin-1 into the storage it has: no allocation when it fits.
        text->resize(0);
        text->append(QLatin1StringView(bytes, size));
        return;
    }
    // UTF-16 never takes more units than UTF-8 takes bytes. As fromUtf8: a
    // leading byte order mark is dropped and a sequence cut short is replaced.
    text->resize(size);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(text->data(), QByteArrayView(bytes, size));
    // The decoder returns the end of what it wrote: "año" is four bytes, so four units were made
    // room for and three are kept.
    text->truncate(end - text->constData());
}

// The kind counts before the content: the whole number 1 and the double 1.0 differ, while two
// Nulls are equal.
bool operator==(const Value& a, const Value& b)
{
    return a.m_data == b.m_data;
}

}  // namespace nv
