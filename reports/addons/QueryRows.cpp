/*
 * Reads a stored query into a DataLevel whose values carry the declared types, and lets report
 * code pick them by column name. queryRows finds the SQL text and its column declarations, settles
 * a kind for each result column once, then passes every field through typed(). RowReader works on
 * the finished level, one row at a time.
 */
#include "reports/addons/QueryRows.h"

#include "platform/db/Command.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "runtime/Currency.h"

namespace nv::report::addons {

namespace {

// Null and empty values pass through unchanged, so readers can still tell them from a real zero or
// date.
Value typed(const Value& raw, ColumnDecl::Kind kind)
{
    if (raw.isNull() || raw.isEmpty())
        return raw;
    switch (kind) {
    // Text is parsed as an amount, while any other value is taken as Currency's raw integer form;
    // parsing that as a plain number would give a wrong scale.
    case ColumnDecl::Kind::Amount: return raw.isText() ? Value(raw.toCurrency()) : Value(Currency::fromRaw(raw.toInt64()));
    // Cuts off a time part: "2024-03-15 00:00:00" is read as "2024-03-15".
    case ColumnDecl::Kind::Date: return raw.isDate() ? raw : Value(QDate::fromString(raw.toString().left(10), Qt::ISODate));
    case ColumnDecl::Kind::Integer: return Value(raw.toInt64());
    default: return raw;
    }
}

}  // namespace

DataLevel queryRows(db::Connection& connection, const QString& queryName, const ReportCommand& command)
{
    const QString sql = db::QueryStore(connection, db::QueryStore::Layout::DataFile).sqlText(queryName);
    const QList<ColumnDecl> declared = declaredColumns(queryName, sql);
    DataLevel level;
    level.name = queryName;
    db::Recordset rows;
    rows.openStatic(command.bound(connection, sql));
    level.columns = rows.fieldNames();
    QList<ColumnDecl::Kind> kinds;
    for (const QString& column : std::as_const(level.columns)) {
        // A result column without a declaration stays Text, which typed() hands back as it came.
        ColumnDecl::Kind kind = ColumnDecl::Kind::Text;
        for (const ColumnDecl& d : declared) {
            if (d.name.compare(column, Qt::CaseInsensitive) == 0)
                kind = d.kind;
        }
        kinds << kind;
    }
    for (; !rows.eof(); rows.moveNext()) {
        std::vector<Value> row;
        row.reserve(size_t(kinds.size()));
        for (int c = 0; c < kinds.size(); ++c)
            row.push_back(typed(rows.field(c), kinds.at(c)));
        level.rows.push_back(std::move(row));
    }
    return level;
}

// A name that is not found is remembered too, with its negative place, so it is not searched again
// on each row. Remembered names are compared exactly, so two spellings of one column take an entry
// each.
int RowReader::place(const char* name) const
{
    for (const auto& [known, c] : m_places) {
        if (known == name)
            return c;
    }
    const int c = m_level.column(QString::fromLatin1(name));
    m_places.emplace_back(QByteArray(name), c);
    return c;
}

// on() must have been called first, and its row must still exist: the reader keeps only a pointer
// to it.
Value RowReader::at(const char* name) const
{
    const int c = place(name);
    return c < 0 ? Value::null() : (*m_row)[size_t(c)];
}

Currency RowReader::amount(const char* name) const
{
    const Value v = at(name);
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

qint32 RowReader::number(const char* name) const
{
    const Value v = at(name);
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}

std::optional<QDate> RowReader::date(const char* name) const
{
    const Value v = at(name);
    return v.isNull() || v.isEmpty() ? std::nullopt : std::optional<QDate>(v.toDate());
}

}  // namespace nv::report::addons
