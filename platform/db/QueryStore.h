#pragma once

#include "platform/db/Command.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <optional>

namespace nv::db {

class Connection;

struct QueryDef {
    QString name;
    QString sql;
};

// Stored queries of a file, kept in file order. Names compare without regard
// to letter case (a custom query replaces a standard one of the same name).
//
// QueryFile: a plain query file (Norvanta.QDF, Custom.QDF) with the table
//     QueryDefs(Ord INTEGER, Name TEXT UNIQUE COLLATE NVTEXT, SqlText TEXT).
// DataFile: a year file; the table is NvQueryDefs (same columns), and every
//     parameterless SELECT is also kept as a view of that name, so queries can
//     read one another.
class QueryStore {
public:
    enum class Layout { QueryFile, DataFile };

    QueryStore(Connection& connection, Layout layout);

    static QString tableName(Layout layout);

    // Creates the store's table when the file has none yet.
    void ensureTable();
    // True for the table of stored queries of a data file as ensureTable() makes it.
    static bool isOwnTable(const QString& name, const QString& sql);
    // True when `sql` is the view saving the stored query `view` made, and
    // that query passes the check of a save.
    bool isOwnView(const QString& view, const QString& sql) const;
    // (name, SQL) in file order; empty when the file has no store.
    QList<QueryDef> list() const;
    bool exists(const QString& name) const;
    // Raises dberr::ItemNotFound when there is no query of that name. The text
    // is for reading (a report's column declaration); it runs through
    // command(), or inside an UntrustedSqlScope.
    QString sqlText(const QString& name) const;
    // Creates the query, or replaces the SQL of the one of that name (keeping its place).
    void save(const QString& name, const QString& sql);
    // Deletes the query (and its view); none of that name is no error.
    void remove(const QString& name);
    // The stored query as a command to bind and run (execute() or a recordset).
    // A year's queries may come from a file a person can replace, or from an
    // old, restored or tampered year: the command runs under the limits
    // of outside SQL (UntrustedSqlScope), refused before it is prepared, and
    // writes only to temporary tables and `writableTables`; without a list, to
    // the tables of the file, as a stored query may change rows. A process
    // names the tables it writes through the query (none when it reads).
    Command command(const QString& name, const std::optional<QStringList>& writableTables = std::nullopt) const;
    // A statement of the program around the stored query: its text takes the
    // place of "%1" in `frame`. Limited as command() is, to `writableTables`.
    Command framedCommand(const QString& name, const QString& frame, const QStringList& writableTables = {}) const;
    // Prepares each query as command(name, {}) would, without running it, and raises
    // what its preparation raises (dberr::PermissionDenied for a refused text):
    // a process of several committed steps checks the queries of its own tables
    // first, so that one refused halfway leaves nothing written by the steps
    // before it. A query missing is found when it runs.
    void requirePermitted(const QStringList& names) const;

private:
    void refreshView(const QString& name, const QString& sql);

    Connection& m_connection;
    Layout m_layout;
};

// Builds a query file from text sources, one query a file: the name is the
// file's name without extension, the SQL its text; order as given. Written
// beside `outputPath` first and then put in its place.
void writeQueryFile(const QString& outputPath, const QStringList& sourcePaths);

}  // namespace nv::db
