#pragma once

#include "reports/engine/ReportCommand.h"

#include <QStringList>

#include <functional>

namespace nv::db {
class Connection;
class RowCopy;
}

namespace nv::report {

// The scratch tables of one run: TEMP tables of the working year's connection
// (in memory, seen by no other connection), named "Temporal_<hundredths>_<n>".
// Their writes run under a savepoint of their own, never in a write
// transaction of the year file. Every table the store made is dropped when it
// is destroyed, whatever way the run ended.
class ScratchStore {
public:
    explicit ScratchStore(db::Connection& connection);
    ~ScratchStore();
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    db::Connection& connection() const { return m_connection; }

    // A name no other table of this process takes.
    static QString newName();
    // A table or column name quoted for SQL text.
    static QString quoted(const QString& name);
    // "?, ?, ..." for `count` values taken in order.
    static QString places(qsizetype count);

    // Copies the stored query of that name of the year file into a new scratch
    // table: leading columns first (0 in every row), then the query's declared
    // columns with their types, filled by one INSERT ... SELECT in the query's
    // order. Answers the table's name.
    QString copyQuery(const QString& queryName, const ReportCommand& command,
                      const QList<ColumnDecl>& leading = {});
    // The same from a query text carrying its column declaration.
    QString copySql(const QString& queryName, const QString& sql, const ReportCommand& command,
                    const QList<ColumnDecl>& leading = {});
    // What a copy a row at a time makes: a table of these columns, filled by
    // "INSERT ... VALUES (<places>)" (see db::RowCopy::into), and the step
    // each row takes, which may give places values of its own and answers
    // whether the row is written.
    struct CopyPlan {
        QList<ColumnDecl> columns;
        QString places;
        std::function<bool(db::RowCopy&)> step;
    };
    // Copies the stored query into a new scratch table a row at a time, in
    // the query's order, under one savepoint: `plan` is given the query's
    // declared columns and its prepared rows. A plan or step that fails
    // leaves no table behind; one that finds a value not plain (NotPlain,
    // see PlainValues.h) answers an empty name.
    QString copyRows(const QString& queryName, const ReportCommand& command,
                     const std::function<CopyPlan(const QList<ColumnDecl>&, const db::RowCopy&)>& plan);
    // Creates an empty scratch table of these columns.
    QString create(const QList<ColumnDecl>& columns);
    // Runs a finishing statement on a scratch table, bound by name.
    qint64 execute(const QString& sql, const ReportCommand& command = {});

    // The tables made so far, in order.
    const QStringList& tables() const { return m_tables; }
    // Drops every table made; failures to drop are ignored.
    void dropAll();

    // Runs `step` under the scratch savepoint; undone whole on failure. Row
    // walks write many rows under one savepoint.
    void inSavepoint(const std::function<void()>& step);

private:
    // Drops a table this store made; the quiet one ignores a failure.
    void drop(const QString& table);
    void dropQuietly(const QString& table);

    db::Connection& m_connection;
    QStringList m_tables;
};

}  // namespace nv::report
