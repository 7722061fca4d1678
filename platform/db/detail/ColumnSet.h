#pragma once

// What a statement's result columns are, read once for a prepared statement
// and shared by every set opened on it until the schema changes.

#include "platform/db/detail/ValueCodec.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace nv::db::detail {

struct Column {
    QString name;
    QString origin;  // the table column it reads; empty for an expression
    ColumnType type;
};

class ColumnSet {
public:
    ColumnSet() = default;
    // The columns of the statement as prepared now.
    explicit ColumnSet(sqlite3_stmt* statement);

    // Whether the statement, as prepared now, has these columns: a cached
    // statement is prepared again when the schema changes, perhaps with others.
    bool describes(sqlite3_stmt* statement) const;

    size_t size() const { return m_columns.size(); }
    const Column& operator[](size_t index) const { return m_columns[index]; }
    const QStringList& names() const { return m_names; }

    // The column of a name without regard to case (the first of names that
    // differ only in case), -1 when none.
    int indexOf(const QString& name) const;

private:
    // A column as the engine names it: its name, declared type and table column.
    struct Described {
        QByteArray name;
        std::optional<QByteArray> declared;
        std::optional<QByteArray> origin;
    };

    std::vector<Column> m_columns;
    std::vector<Described> m_described;
    QStringList m_names;
    // Built at the first search of a set with many columns (by the one thread
    // of the statement's connection). A name found by its folded form is kept
    // as it was asked, so it is not folded again.
    mutable QHash<QString, int> m_folded;
    mutable QHash<QString, int> m_asAsked;
};

}  // namespace nv::db::detail
