#pragma once

#include <QStringList>

namespace nv::db {
class Connection;
}

namespace nv::dataimport {

class TableSource;

// An outside table copied into a TEMP table of the target's connection under
// the name the import statements read it by, in place of a linked table. TEMP
// storage is in memory, so nothing of it reaches the file; it is dropped
// before it is made (a leftover of a failed run) and when it goes out of scope.
class LinkedTable {
public:
    LinkedTable(db::Connection& target, const TableSource& source, const QString& table, const QString& name);
    ~LinkedTable();
    LinkedTable(const LinkedTable&) = delete;
    LinkedTable& operator=(const LinkedTable&) = delete;

    const QString& name() const { return m_name; }
    // The source's columns, as the TEMP table names them.
    const QStringList& columns() const { return m_columns; }
    qint64 rows() const { return m_rows; }

private:
    db::Connection& m_target;
    QString m_name;
    QStringList m_columns;
    qint64 m_rows = 0;
};

// The name as an SQL identifier, whatever characters it holds.
QString sqlIdentifier(const QString& name);

}  // namespace nv::dataimport
