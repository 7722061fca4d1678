/*
 * Writes rows one after another through statements prepared once and bound anew for each row. A
 * RowWrite runs a caller's statement, a TableInsert builds its own and checks values by column
 * type, and a RowCopy steps a select and feeds its rows to a RowWrite. A copy needs into() first,
 * then for each row next(), any replacements, and write(). Places count from 0 in the calls but
 * from 1 in SQLite's bindings, hence the `+ 1` at each bind.
 */
#include "platform/db/RowCopy.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/detail/Binding.h"
#include "platform/db/detail/ColumnSet.h"
#include "platform/db/detail/Sqlite.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

namespace nv::db {

namespace {

const QString WriteSource = QStringLiteral("RowWrite");
const QString CopySource = QStringLiteral("RowCopy");
const QString InsertSource = QStringLiteral("TableInsert");

}  // namespace

// The connection must already be owned by a shared_ptr, or shared_from_this() throws. The
// statement, declared later, is destroyed before this hold on its connection.
RowWrite::RowWrite(Connection& connection, const QString& sql)
    : m_connection(connection.shared_from_this()),
      m_statement(std::make_unique<detail::Statement>(*m_connection, sql, WriteSource))
{
}

RowWrite::~RowWrite() = default;

int RowWrite::placeCount() const
{
    // SQLite answers the highest place number, not how many marks there are: `?1, ?1` counts 1,
    // and a lone `?5` counts 5.
    return sqlite3_bind_parameter_count(m_statement->handle());
}

void RowWrite::set(int place, const Value& value)
{
    m_statement->bindValue(place + 1, value);
}

qint64 RowWrite::write()
{
    const qint64 changed = m_statement->run();
    m_statement->rewind();
    return changed;
}

namespace {

// The statements' texts of a table's insert, made once a thread: a writer
// that inserts row after row builds its insert anew for each document.
struct InsertTexts {
    QString describe;
    QString insert;
};

// A list of columns held here keeps its data alive and unchanged: another list
// with the same data is the same list, known without hashing every name.
struct RecentInsert {
    QString table;
    QStringList columns;
    InsertTexts texts;
};

// Looks among the last few lists by address, then in the hash by name, and builds the texts only
// when both miss. Texts just built enter `recent` on the next call that finds them in the hash.
InsertTexts insertTexts(const QString& table, const QStringList& columns)
{
    constexpr size_t RecentCount = 8;
    thread_local std::array<RecentInsert, RecentCount> recent;
    thread_local size_t next = 0;
    for (const RecentInsert& known : recent)
        if (!known.columns.isEmpty() && known.columns.constData() == columns.constData() && known.table == table)
            return known.texts;
    thread_local QHash<std::pair<QString, QStringList>, InsertTexts> made;
    auto key = std::make_pair(table, columns);
    if (const auto found = made.constFind(key); found != made.cend()) {
        recent[next++ % RecentCount] = {table, columns, *found};
        return *found;
    }
    QStringList quoted;
    QStringList places;
    for (const QString& column : columns) {
        quoted << quoteIdentifier(column);
        places << QStringLiteral("?");
    }
    const QString list = quoted.join(u',');
    // Both texts list the columns in the same order, so column i of the description belongs to
    // place i of the insert. `rowid = NULL` is never true, so the description answers no rows.
    // Each arg() call fills its marks together, so a name holding `%2` is not filled in again.
    return *made.insert(std::move(key),
                        {QStringLiteral("SELECT %1 FROM %2 WHERE rowid = NULL").arg(list, quoteIdentifier(table)),
                         QStringLiteral("INSERT OR FAIL INTO %1 (%2) VALUES (%3)")
                             .arg(quoteIdentifier(table), list, places.join(u','))});
}

}  // namespace

TableInsert::TableInsert(Connection& connection, const QString& table, const QStringList& columns)
    : m_connection(connection.shared_from_this())
{
    const InsertTexts texts = insertTexts(table, columns);
    {
        // The declared types as a recordset reads them; a step brings a cached
        // statement up to a table changed since.
        detail::Statement described(*m_connection, texts.describe, InsertSource);
        described.step();
        const std::shared_ptr<const detail::ColumnSet> set = described.columns();
        for (size_t i = 0; i < set->size(); ++i)
            m_columns.push_back({(*set)[i].name, (*set)[i].type.type, (*set)[i].type.size});
    }
    m_statement = std::make_unique<detail::Statement>(*m_connection, texts.insert, InsertSource);
}

TableInsert::~TableInsert() = default;

void TableInsert::set(int place, const Value& value)
{
    const Checked& column = m_columns.at(size_t(place));
    // A column without a known type takes its value unchecked, an empty one as Null, and its
    // missing type compares unequal to Binary.
    m_statement->bindValue(place + 1,
                           column.type ? detail::checkedValue(value, *column.type, column.size, column.name)
                                       : (value.isEmpty() ? Value::null() : value),
                           column.type == FieldType::Binary);
}

qint64 TableInsert::write()
{
    m_statement->run();
    // SQLite keeps this id per connection, so it is read before another insert can change it.
    // Inserts made by the table's triggers no longer show in it once the triggers end.
    const qint64 id = sqlite3_last_insert_rowid(m_statement->db());
    m_statement->rewind();
    return id;
}

// Members are made in the order they are declared, so the limits are in force before the select is
// prepared.
RowCopy::RowCopy(const Command& select)
    : m_connection(select.connection().shared_from_this()),
      m_limits(std::make_unique<detail::CommandLimits>(select)),
      m_select(std::make_unique<detail::Statement>(*m_connection, select.sql(), CopySource))
{
    detail::bindParameters(*m_select, select);
}

void RowCopy::into(const QString& insertSql)
{
    // The new insert is kept only after the check, so a refused one leaves the copy as it was.
    // With 3 query columns, 2 places are refused; 5 are accepted, and places 3 and 4 are the
    // caller's to fill.
    auto insert = std::make_unique<RowWrite>(*m_connection, insertSql);
    if (insert->placeCount() < columnCount())
        throw NvError(dberr::CommandFailed,
                      QStringLiteral("La copia tiene %1 columnas y %2 lugares").arg(columnCount()).arg(insert->placeCount()),
                      CopySource);
    m_insert = std::move(insert);
    m_isReplaced.assign(size_t(m_insert->placeCount()), false);
}

RowCopy::~RowCopy()
{
    // The statements go before their limits end.
    m_insert.reset();
    m_select.reset();
    m_limits.reset();
}

int RowCopy::columnCount() const
{
    return sqlite3_column_count(m_select->handle());
}

QString RowCopy::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_select->handle(), column));
}

bool RowCopy::next()
{
    // What was given for a row left out goes with it.
    if (m_insert)
        sqlite3_clear_bindings(m_insert->m_statement->handle());
    // Flags and bindings go before the step because texts and blobs bound in place by write()
    // point into the row that the step ends.
    std::fill(m_isReplaced.begin(), m_isReplaced.end(), false);
    return m_select->step();
}

RowCopy::Stored RowCopy::column(int column) const
{
    sqlite3_stmt* s = m_select->handle();
    Stored stored;
    // Only Integer and Text carry their value; Real and Blob tell the kind alone, and a Null
    // leaves `stored` as it began.
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER:
        stored.kind = Stored::Kind::Integer;
        stored.integer = sqlite3_column_int64(s, column);
        break;
    case SQLITE_FLOAT: stored.kind = Stored::Kind::Real; break;
    case SQLITE_TEXT:
        stored.kind = Stored::Kind::Text;
        stored.text = QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                     sqlite3_column_bytes(s, column));
        break;
    case SQLITE_BLOB: stored.kind = Stored::Kind::Blob; break;
    default: break;
    }
    return stored;
}

// Call it after next(), which forgets earlier replacements, with a place below the insert's place
// count, the size of m_isReplaced.
void RowCopy::replace(int place, const Value& value)
{
    requireInsert();
    m_insert->set(place, value);
    m_isReplaced[size_t(place)] = true;
}

void RowCopy::write()
{
    requireInsert();
    sqlite3_stmt* from = m_select->handle();
    sqlite3_stmt* to = m_insert->m_statement->handle();
    // The query's row stays where it is until the insert has run: its texts
    // are handed over in place, not copied.
    for (int c = 0; c < columnCount(); ++c) {
        // With 3 query columns, 4 places and replacements at 1 and 3, the loop binds columns 0 and
        // 2 and leaves the caller's two values alone.
        if (m_isReplaced[size_t(c)])
            continue;
        switch (sqlite3_column_type(from, c)) {
        case SQLITE_INTEGER: sqlite3_bind_int64(to, c + 1, sqlite3_column_int64(from, c)); break;
        case SQLITE_FLOAT: sqlite3_bind_double(to, c + 1, sqlite3_column_double(from, c)); break;
        case SQLITE_TEXT:
            sqlite3_bind_text(to, c + 1, reinterpret_cast<const char*>(sqlite3_column_text(from, c)),
                              sqlite3_column_bytes(from, c), SQLITE_STATIC);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(to, c + 1, sqlite3_column_blob(from, c), sqlite3_column_bytes(from, c), SQLITE_STATIC);
            break;
        default: sqlite3_bind_null(to, c + 1); break;
        }
    }
    m_insert->write();
}

void RowCopy::requireInsert() const
{
    if (!m_insert)
        throw NvError(dberr::CommandFailed, QStringLiteral("La copia no tiene adónde escribir"), CopySource);
}

}  // namespace nv::db
