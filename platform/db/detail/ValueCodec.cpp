/*
 * Converts between nv::Value and what SQLite stores. On the way in, checkedValue() brings a value
 * to the form of its field type or throws; on the way out, parseDeclaredType() turns a column's
 * declaration into a ColumnType, by which readColumnInto() treats booleans, currency and dates,
 * leaving other columns to their storage class. Dates are stored as text: dateText() writes it,
 * and reading tries writtenDate() on the raw bytes first and the more general parseDateText() only
 * when that declines.
 */
#include "platform/db/detail/ValueCodec.h"

#include "runtime/NvError.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace nv::db::detail {

namespace {

// Takes what lies between the bracket and the last character, which must be the closing one:
// "VARCHAR(50)" has 11 characters and the bracket at 7, so 2 are read from 8. No bracket or no
// number gives 0, which checkedValue() takes as no limit.
int parseSize(const QByteArray& text)
{
    const qsizetype open = text.indexOf('(');
    if (open < 0)
        return 0;
    bool ok = false;
    const int size = text.mid(open + 1, text.size() - open - 2).trimmed().toInt(&ok);
    return ok ? size : 0;
}

qint64 checkedRange(const Value& value, qint64 low, qint64 high)
{
    const qint64 number = value.toInt64();
    if (number < low || number > high)
        throw NvError::runtime(rt::Overflow);
    return number;
}

// The caller makes sure that both positions exist. The -1 for a non-digit makes the QDate or QTime
// built from it invalid.
int twoDigits(QStringView text, qsizetype at)
{
    const int high = text[at].digitValue();
    const int low = text[at + 1].digitValue();
    return (high < 0 || low < 0) ? -1 : high * 10 + low;
}

// The -1 for a non-digit falls outside the ranges writtenDate() tests, so it needs no check of its
// own.
int asciiDigits(const char* text, int count)
{
    int number = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// Days from 1970-01-01 to a valid proleptic Gregorian date (the civil-calendar
// count of H. Hinnant), without QDate's general calendar machinery.
qint64 daysSinceEpoch(int year, int month, int day)
{
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the year is 1969, era 4, year of era 369, day of year 306 and day of era
    // 135080: 4 * 146097 + 135080 - 719468 = 0.
    return qint64(era) * 146097 + dayOfEra - 719468;
}

// The month is tested before it indexes the table. Centuries are leap only when divisible by 400:
// 2000-02-29 passes, 1900-02-29 does not.
bool isValidDate(int year, int month, int day)
{
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// A date as the program writes it ("YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS"), read
// from the stored bytes without making a text of them; none for any other
// form, which parseDateText() then reads. Dates are read row after row: the
// value is made from its milliseconds, not from a QDate and a QTime.
std::optional<QDateTime> writtenDate(const char* text, int size)
{
    // The length is tested first: it keeps the fixed offsets below within the bytes.
    if ((size != 10 && size != 19) || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int year = asciiDigits(text, 4);
    const int month = asciiDigits(text + 5, 2);
    const int day = asciiDigits(text + 8, 2);
    if (!isValidDate(year, month, day))
        return std::nullopt;
    qint64 seconds = 0;
    if (size == 19) {
        if ((text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':')
            return std::nullopt;
        const int hour = asciiDigits(text + 11, 2);
        const int minute = asciiDigits(text + 14, 2);
        const int second = asciiDigits(text + 17, 2);
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
            return std::nullopt;
        seconds = hour * 3600 + minute * 60 + second;
    }
    return QDateTime::fromMSecsSinceEpoch((daysSinceEpoch(year, month, day) * 86400 + seconds) * 1000, Qt::UTC);
}

}  // namespace

// A character beyond 16 bits takes two units, one of them a low surrogate, so leaving those out
// counts it once: a letter and an emoji are 3 units, 2 characters.
qsizetype characterCount(QStringView text)
{
    return text.size() - std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

void requireValidText(QStringView text, const QString& name)
{
    if (!text.isValidUtf16())
        throw NvError(dberr::DataOverflow,
                      QStringLiteral("El valor de %1 no es un texto Unicode válido (contiene un carácter suplente "
                                     "aislado)")
                          .arg(name));
}

ColumnType parseDeclaredType(const char* declaredType)
{
    // SQLite gives no declared type for a computed column; its values are then read by storage
    // class.
    if (!declaredType)
        return {};
    // Read in place: every recordset opened asks this of each of its columns.
    const QByteArrayView text = QByteArrayView(declaredType).trimmed();
    const qsizetype open = text.indexOf('(');
    const QByteArrayView name = (open < 0 ? text : text.first(open)).trimmed();
    const auto is = [&name](const char* word) { return name.compare(word, Qt::CaseInsensitive) == 0; };
    if (is("BOOLEAN"))
        return {FieldType::Boolean};
    if (is("TINYINT"))
        return {FieldType::Byte};
    if (is("SMALLINT"))
        return {FieldType::Integer};
    if (is("INTEGER") || is("INT"))
        return {FieldType::Long};
    if (is("CURRENCY"))
        return {FieldType::Currency};
    if (is("FLOAT"))
        return {FieldType::Single};
    if (is("DOUBLE") || is("REAL"))
        return {FieldType::Double};
    if (is("DATE") || is("DATETIME"))
        return {FieldType::Date};
    if (is("VARCHAR") || is("CHAR"))
        return {FieldType::Text, parseSize(text.toByteArray())};
    if (is("TEXT"))
        return {FieldType::Memo};
    if (is("BLOB"))
        return {FieldType::Binary};
    return {};
}

Value checkedValue(const Value& value, FieldType type, int size, const QString& name, QStringView prefix)
{
    // Done before the switch, so that no conversion or range check meets a value that holds
    // nothing.
    if (value.isNull() || value.isEmpty() || value.isMissing())
        return Value::null();
    switch (type) {
    case FieldType::Boolean:
        return Value(value.toBool());
    case FieldType::Byte:
        return Value(checkedRange(value, 0, 255));
    case FieldType::Integer:
        return Value(checkedRange(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    case FieldType::Long:
        return Value(checkedRange(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    case FieldType::Currency:
        return Value(value.toCurrency());
    case FieldType::Single:
    case FieldType::Double:
        return Value(value.toDouble());
    case FieldType::Date:
        return Value(value.toDateTime());
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Binary: {
        QString text = value.toString();
        // Binary data is held one character per byte, as readColumnInto() reads a blob, so it
        // skips the Unicode and length checks.
        if (type == FieldType::Binary)
            return Value(std::move(text));
        // Tested here so that the full name is joined only for a bad text; requireValidText() then
        // tests again and throws.
        if (!text.isValidUtf16())
            requireValidText(text, prefix.toString() + name);
        // A character outside the Basic Multilingual Plane is one character, not two;
        // a text of no more units than the field admits has no more characters either.
        if (type == FieldType::Text && size > 0 && text.size() > size) {
            // With a size of 3, four units that include one surrogate pair are 3 characters and
            // pass.
            if (const qsizetype length = characterCount(text); length > size)
                throw NvError(dberr::DataOverflow,
                              QStringLiteral("El valor de %1 tiene %2 caracteres y el campo admite %3")
                                  .arg(prefix.toString() + name)
                                  .arg(length)
                                  .arg(size));
        }
        return Value(std::move(text));
    }
    }
    return value;
}

void readColumnInto(Value& slot, sqlite3_stmt* statement, int column, const ColumnType& type)
{
    // The column's value is taken once and read through it: the column calls
    // would each look the column up again. The connection is one thread's.
    sqlite3_value* stored = sqlite3_column_value(statement, column);
    // The class is read before any text is asked for, because SQLite may convert the value in
    // doing so.
    const int storage = sqlite3_value_type(stored);
    if (storage == SQLITE_NULL) {
        slot.assignNull();
        return;
    }
    const auto textBytes = [stored] { return reinterpret_cast<const char*>(sqlite3_value_text(stored)); };
    // A blob is returned as its bytes whatever type the column declares; given the length, zero
    // bytes inside it are kept.
    if (storage == SQLITE_BLOB) {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(stored));
        slot = Value(QString::fromLatin1(bytes, sqlite3_value_bytes(stored)));
        return;
    }
    if (type.type) {
        switch (*type.type) {
        case FieldType::Boolean:
            slot.assignBoolean(sqlite3_value_int64(stored) != 0);
            return;
        case FieldType::Currency:
            // Amounts are stored in raw units, 15000 for 1.5. A REAL counts in the same units and
            // is rounded to the nearest: 15000.6 becomes 15001.
            if (storage == SQLITE_FLOAT)
                slot.assignCurrency(Currency::fromRaw(qRound64(sqlite3_value_double(stored))));
            else
                slot.assignCurrency(Currency::fromRaw(sqlite3_value_int64(stored)));
            return;
        case FieldType::Date:
            if (storage == SQLITE_TEXT) {
                // The text is fetched before its length: sqlite3_value_bytes() then counts the
                // UTF-8 bytes of that text.
                const char* chars = textBytes();
                const int size = sqlite3_value_bytes(stored);
                if (const auto date = writtenDate(chars, size)) {
                    slot.assignDate(*date);
                    return;
                }
                // Other date forms get a second try; text that is no date at all still reaches the
                // caller, as text.
                const QString text = QString::fromUtf8(chars, size);
                if (const auto date = parseDateText(text))
                    slot.assignDate(*date);
                else
                    slot = Value(text);
                return;
            }
            // A Date column that holds a number yields that number through the switch below.
            break;
        default:
            break;
        }
    }
    switch (storage) {
    case SQLITE_INTEGER:
        slot.assignInteger(sqlite3_value_int64(stored));
        return;
    case SQLITE_FLOAT:
        slot.assignDouble(sqlite3_value_double(stored));
        return;
    default: {
        const char* chars = textBytes();
        slot.assignUtf8(chars, sqlite3_value_bytes(stored));
    }
    }
}

Value readColumn(sqlite3_stmt* statement, int column, const ColumnType& type)
{
    Value value;
    readColumnInto(value, statement, column, type);
    return value;
}

QString dateText(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    // Milliseconds are not looked at: 00:00:00.500 counts as midnight and is written as the date
    // alone.
    const bool midnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
    const int parts[] = {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    // Every date bound is written here: the digits are placed one by one, and
    // only a value outside the four-digit years takes the general formatter.
    if (std::any_of(std::begin(parts), std::end(parts), [](int part) { return part < 0; }) || parts[0] > 9999) {
        if (midnight)
            return QString::asprintf("%04d-%02d-%02d", parts[0], parts[1], parts[2]);
        return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", parts[0], parts[1], parts[2], parts[3], parts[4],
                                 parts[5]);
    }
    QString text(midnight ? 10 : 19, Qt::Uninitialized);
    QChar* out = text.data();
    // Fills the width from the right, so leading zeros come by themselves: 7 in two places gives
    // "07".
    const auto put = [&out](int number, int width) {
        for (int i = width - 1; i >= 0; --i, number /= 10)
            out[i] = QChar(u'0' + number % 10);
        out += width;
    };
    put(parts[0], 4);
    *out++ = u'-';
    put(parts[1], 2);
    *out++ = u'-';
    put(parts[2], 2);
    if (!midnight) {
        *out++ = u' ';
        put(parts[3], 2);
        *out++ = u':';
        put(parts[4], 2);
        *out++ = u':';
        put(parts[5], 2);
    }
    return text;
}

std::optional<QDateTime> parseDateText(QStringView text)
{
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    bool ok = false;
    const int year = text.left(4).toInt(&ok);
    const int month = twoDigits(text, 5);
    const int day = twoDigits(text, 8);
    // A year that is not a number becomes 0, which QDate rejects, as it does the -1 of
    // twoDigits().
    const QDate date(ok ? year : 0, month, day);
    if (!ok || !date.isValid())
        return std::nullopt;
    if (text.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    // Lengths 11 to 18 are no date. Past 19 the rest is ignored: "2024-01-02 03:04:05.678" reads
    // as 03:04:05.
    if (text.size() < 19 || (text[10] != u' ' && text[10] != u'T') || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    const QTime time(twoDigits(text, 11), twoDigits(text, 14), twoDigits(text, 17));
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

}  // namespace nv::db::detail
