#pragma once

#include "platform/db/Types.h"
#include "runtime/Value.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace nv::db {

class Command;
class Connection;

namespace detail {
class CommandLimits;
class Statement;
}  // namespace detail

// An INSERT, UPDATE or DELETE of the program's own run row after row:
// prepared once for all the rows, its places ("?", or "?NNN" to use one value
// in several places) bound anew for each row by position, with the rules of
// Command::bind.
class RowWrite {
public:
    RowWrite(Connection& connection, const QString& sql);
    ~RowWrite();
    RowWrite(const RowWrite&) = delete;
    RowWrite& operator=(const RowWrite&) = delete;

    int placeCount() const;
    // Place `place` (from 0) of the row being written.
    void set(int place, const Value& value);
    // Writes the row and answers the rows changed; places not set since the
    // last row are Null.
    qint64 write();

private:
    friend class RowCopy;

    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<detail::Statement> m_statement;
};

// An INSERT of some columns of one table run row after row, each value
// checked against its column's declared type (width, range, valid text) as a
// recordset's field is before it is written. Each write is one row, refused
// whole before it is stored, so it runs OR FAIL: the engine keeps no copy of
// its pages to undo it alone, and a failure after the row went in (in the
// table's triggers, which run under the same clause) is undone with the
// caller's transaction or level.
class TableInsert {
public:
    TableInsert(Connection& connection, const QString& table, const QStringList& columns);
    ~TableInsert();
    TableInsert(const TableInsert&) = delete;
    TableInsert& operator=(const TableInsert&) = delete;

    // Column `place` (from 0, in the order given) of the row being written.
    void set(int place, const Value& value);
    // Inserts the row and answers its row id; columns not set since the last
    // row are Null.
    qint64 write();

private:
    struct Checked {
        QString name;
        std::optional<FieldType> type;  // none: the value goes as it is
        int size = 0;
    };

    std::shared_ptr<Connection> m_connection;
    std::vector<Checked> m_columns;
    std::unique_ptr<detail::Statement> m_statement;
};

// Copies the rows a query answers into a table of the same connection, one
// row at a time, each column's value going across as the engine holds it, as
// INSERT ... SELECT would copy it. Between reading a row and writing it the
// caller may look at its columns, give places values of its own and leave
// the row out: a pass over the rows that would otherwise be written first
// and rewritten after.
class RowCopy {
public:
    // A column of the current row as the engine holds it.
    struct Stored {
        enum class Kind { Null, Integer, Real, Text, Blob };
        Kind kind = Kind::Null;
        qint64 integer = 0;
        QByteArrayView text;  // UTF-8; valid until the next row
    };

    // The select's limits (outside text) hold while the copy lives.
    explicit RowCopy(const Command& select);
    ~RowCopy();
    RowCopy(const RowCopy&) = delete;
    RowCopy& operator=(const RowCopy&) = delete;

    // Where the rows go, given before the first is written: an INSERT of the
    // program's own whose place N takes column N of the query (from 1) unless
    // the caller replaces it; places past the query's columns are the
    // caller's alone.
    void into(const QString& insertSql);

    int columnCount() const;
    // The query's name of a column, as the engine gives it.
    QString columnName(int column) const;
    // Moves to the query's next row; false when there is none.
    bool next();
    Stored column(int column) const;
    // Place `place` (from 0) of the row being written takes this value.
    void replace(int place, const Value& value);
    // Inserts the current row, its replaced places as given.
    void write();

private:
    void requireInsert() const;

    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<detail::CommandLimits> m_limits;
    std::unique_ptr<RowWrite> m_insert;
    std::unique_ptr<detail::Statement> m_select;
    std::vector<bool> m_isReplaced;
};

}  // namespace nv::db
