#include "platform/db/detail/SqlFunctions.h"

#include "platform/db/detail/Val.h"
#include "platform/db/detail/ValueCodec.h"
#include "runtime/Currency.h"

#include <QDateTime>
#include <QString>

namespace nv::db::detail {

namespace {

bool isNull(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

QString textOf(sqlite3_value* value)
{
    const auto* chars = static_cast<const char16_t*>(sqlite3_value_text16(value));
    return QString::fromUtf16(chars, sqlite3_value_bytes16(value) / 2);
}

void resultText(sqlite3_context* context, const QString& text)
{
    sqlite3_result_text16(context, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

// The date argument of a date function, or none after setting the result
// (Null for Null, an error for a value that is no stored date).
std::optional<QDateTime> dateArgument(sqlite3_context* context, sqlite3_value* value)
{
    if (isNull(value)) {
        sqlite3_result_null(context);
        return std::nullopt;
    }
    auto date = parseDateText(textOf(value));
    if (!date)
        sqlite3_result_error(context, "Tipo no coincide: se esperaba una fecha", -1);
    return date;
}

void iifFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    const bool condition = !isNull(argv[0]) && sqlite3_value_double(argv[0]) != 0.0;
    sqlite3_result_value(context, condition ? argv[1] : argv[2]);
}

template <int (*Part)(const QDateTime&)>
void datePartFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (const auto date = dateArgument(context, argv[0]))
        sqlite3_result_int(context, Part(*date));
}

int yearOf(const QDateTime& d) { return d.date().year(); }
int monthOf(const QDateTime& d) { return d.date().month(); }
int dayOf(const QDateTime& d) { return d.date().day(); }

// Week of the year with weeks starting on Sunday and 1 January in week 1.
int weekOfYear(const QDate& date)
{
    const int firstWeekday = QDate(date.year(), 1, 1).dayOfWeek() % 7;  // Sunday 0
    return (date.dayOfYear() - 1 + firstWeekday) / 7 + 1;
}

void datePartByName(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_error(context, "DatePart: falta el intervalo", -1);
        return;
    }
    const auto date = dateArgument(context, argv[1]);
    if (!date)
        return;
    const QString interval = textOf(argv[0]).toLower();
    const QDate d = date->date();
    const QTime t = date->time();
    int part = 0;
    if (interval == u"yyyy")
        part = d.year();
    else if (interval == u"q")
        part = (d.month() - 1) / 3 + 1;
    else if (interval == u"m")
        part = d.month();
    else if (interval == u"y")
        part = d.dayOfYear();
    else if (interval == u"d")
        part = d.day();
    else if (interval == u"w")
        part = d.dayOfWeek() % 7 + 1;  // Sunday 1
    else if (interval == u"ww")
        part = weekOfYear(d);
    else if (interval == u"h")
        part = t.hour();
    else if (interval == u"n")
        part = t.minute();
    else if (interval == u"s")
        part = t.second();
    else {
        sqlite3_result_error(context, "DatePart: intervalo no válido", -1);
        return;
    }
    sqlite3_result_int(context, part);
}

void nowFunction(sqlite3_context* context, int, sqlite3_value**)
{
    const QDateTime now = QDateTime::currentDateTime();
    resultText(context, now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void todayFunction(sqlite3_context* context, int, sqlite3_value**)
{
    resultText(context, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

void nzFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (!isNull(argv[0]))
        sqlite3_result_value(context, argv[0]);
    else if (argc == 2)
        sqlite3_result_value(context, argv[1]);
    else
        sqlite3_result_text(context, "", 0, SQLITE_STATIC);
}

void valFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_error(context, "Uso no válido de Null", -1);
        break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_double(context, sqlite3_value_double(argv[0]));
        break;
    default:
        sqlite3_result_double(context, val(textOf(argv[0])));
    }
}

// SQLite's own length() stops at the first NUL, so a column's width check
// would let "ab\0..." of any length through: this one counts every character.
void lengthFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_BLOB:
        sqlite3_result_int64(context, sqlite3_value_bytes(argv[0]));
        return;
    default:
        break;
    }
    const auto* bytes = sqlite3_value_text(argv[0]);
    const int size = sqlite3_value_bytes(argv[0]);
    qint64 characters = 0;
    for (int i = 0; i < size; ++i)
        characters += (bytes[i] & 0xC0) != 0x80;  // continuation bytes belong to the character before
    sqlite3_result_int64(context, characters);
}

// A number of an outside file (exact decimal text, or a number) as a
// Currency; none after setting an error result.
std::optional<Currency> amountArgument(sqlite3_context* context, sqlite3_value* value)
{
    try {
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return Currency::fromInt(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return Currency::fromDouble(sqlite3_value_double(value));
        default:
            break;
        }
        const QString text = textOf(value).trimmed();
        if (text.isEmpty())
            return Currency{};
        if (const auto amount = Currency::parse(text))
            return amount;
    } catch (...) {
        // Out of range: reported below like text that is no number.
    }
    sqlite3_result_error(context, "Tipo no coincide: se esperaba un importe", -1);
    return std::nullopt;
}

// nv_cur(x): ten-thousandths, half to even. A blank amount counts as 0, as
// amount columns hold no Null.
void currencyFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_int64(context, 0);
        return;
    }
    if (const auto amount = amountArgument(context, argv[0]))
        sqlite3_result_int64(context, amount->raw());
}

// nv_str(x): the number as Jet's Str writes it, a blank in front of a
// number that is not negative (keys built from it keep that blank).
void strFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(context);
        return;
    }
    if (const auto amount = amountArgument(context, argv[0]))
        resultText(context, amount->isNegative() ? amount->toString() : QLatin1Char(' ') + amount->toString());
}

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

void add(sqlite3* db, const char* name, int argc, Function function, bool deterministic = true)
{
    // Every one of them only computes its result: harmless in a view or trigger.
    int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
#ifdef SQLITE_INNOCUOUS
    flags |= SQLITE_INNOCUOUS;
#endif
    sqlite3_create_function_v2(db, name, argc, flags, nullptr, function, nullptr, nullptr, nullptr);
}

}  // namespace

void registerSqlFunctions(sqlite3* db)
{
    add(db, "IIf", 3, iifFunction);
    add(db, "Year", 1, datePartFunction<yearOf>);
    add(db, "Month", 1, datePartFunction<monthOf>);
    add(db, "Day", 1, datePartFunction<dayOf>);
    add(db, "DatePart", 2, datePartByName);
    add(db, "now", 0, nowFunction, false);
    // Only the form without arguments: SQLite's date(value, modifiers...) stays.
    add(db, "date", 0, todayFunction, false);
    add(db, "Nz", 1, nzFunction);
    add(db, "Nz", 2, nzFunction);
    add(db, "Val", 1, valFunction);
    add(db, "length", 1, lengthFunction);
    add(db, "nv_cur", 1, currencyFunction);
    add(db, "nv_str", 1, strFunction);
}

}  // namespace nv::db::detail
