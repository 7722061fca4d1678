#pragma once

#include "runtime/Value.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

namespace nv::db {

class Command;
class Connection;

namespace detail {
class CommandLimits;
class Statement;
}  // namespace detail

// Copies the rows a query answers into a table of the same connection, one
// row at a time, each column's value going across as the engine holds it, as
// INSERT ... SELECT would copy it. Between reading a row and writing it the
// caller may look at its columns, give some of them values of its own and
// leave the row out: a pass over the rows that would otherwise be written
// first and rewritten after.
class RowCopy {
public:
    // A column of the current row as the engine holds it.
    struct Stored {
        enum class Kind { Null, Integer, Real, Text, Blob };
        Kind kind = Kind::Null;
        qint64 integer = 0;
        QByteArrayView text;  // UTF-8; valid until the next row
    };

    // `insertSql` is the program's own, with one place "?" for each column of
    // `select`, in order. The select's limits (outside text) hold while the
    // copy lives.
    RowCopy(const Command& select, const QString& insertSql);
    ~RowCopy();
    RowCopy(const RowCopy&) = delete;
    RowCopy& operator=(const RowCopy&) = delete;

    int columnCount() const;
    // Moves to the query's next row; false when there is none.
    bool next();
    Stored column(int column) const;
    // Column `column` of the current row is written as this value instead.
    void replace(int column, const Value& value);
    // Inserts the current row, its replaced columns as given.
    void write();

private:
    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<detail::Statement> m_insert;
    std::unique_ptr<detail::CommandLimits> m_limits;
    std::unique_ptr<detail::Statement> m_select;
    std::vector<Value> m_replaced;
    std::vector<bool> m_isReplaced;
};

}  // namespace nv::db
