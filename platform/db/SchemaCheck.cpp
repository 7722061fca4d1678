/*
 * Checks what a data file's schema table lists against the program's own definitions, and stops at
 * the first object that does not match. fitSchema reads the whole list, then hands each object by
 * its type to a check for tables, indexes, views or triggers; the checks share the given
 * ProgramSchema and the result being built. Most comparisons are of the exact statement text, so a
 * difference in spacing already makes an object foreign. Nothing is changed in the file:
 * statements that would renew an index are only collected for the caller.
 */
#include "platform/db/SchemaCheck.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/detail/Sqlite.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace nv::db {

namespace {

const QString Source = QStringLiteral("foreignSchemaObject");

// The engine's own tables, as the engine writes them.
bool isEngineTable(const QString& name, const QString& sql)
{
    static const QStringList Own{QStringLiteral("CREATE TABLE sqlite_sequence(name,seq)"),
                                 QStringLiteral("CREATE TABLE sqlite_stat1(tbl,idx,stat)"),
                                 QStringLiteral("CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)")};
    // The reserved prefix is not enough by itself: a sqlite_stat1 with one more column than listed
    // fails on its text.
    return name.startsWith(QLatin1String("sqlite_")) && Own.contains(sql);
}

// The statement the engine writes for a copy of a query's result with the
// columns `table` has now; empty when a column is none such a copy has.
QString resultCopyStatement(Connection& connection, const QString& table)
{
    detail::Statement info(connection, QStringLiteral("PRAGMA main.table_info(%1)").arg(quoteIdentifier(table)),
                           Source);
    QStringList columns;
    while (info.step()) {
        const QString type = info.columnText(2);
        // CREATE TABLE ... AS SELECT declares a column by its expression's affinity alone, so a
        // type such as VARCHAR(20) cannot come from a copy.
        static const QStringList Affinities{QString(), QStringLiteral("TEXT"), QStringLiteral("NUM"),
                                            QStringLiteral("INT"), QStringLiteral("REAL")};
        // Fields 3, 4 and 5 of table_info are the NOT NULL flag, the default and the place in the
        // primary key. A copy has none of them. The default is tested for Null by its storage
        // type, since read as text it could look like an empty one.
        if (!Affinities.contains(type) || info.columnInt64(3) != 0 ||
            sqlite3_column_type(info.handle(), 4) != SQLITE_NULL || info.columnInt64(5) != 0)
            return {};
        // Each column becomes a Null of the same affinity: type NUM gives CAST(NULL AS NUM), and a
        // bare NULL gives a column without a type.
        const QString value = type.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("CAST(NULL AS %1)").arg(type);
        columns << value + QStringLiteral(" AS ") + quoteIdentifier(info.columnText(1));
    }
    if (columns.isEmpty())
        return {};
    // The engine spells the statement itself: it does so in a database of its own.
    sqlite3* scratch = nullptr;
    if (sqlite3_open_v2(":memory:", &scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle to release; closing a null one does nothing.
        sqlite3_close(scratch);
        return {};
    }
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> held(scratch, sqlite3_close);
    const QByteArray create =
        QStringLiteral("CREATE TABLE %1 AS SELECT %2").arg(quoteIdentifier(table), columns.join(u", ")).toUtf8();
    if (sqlite3_exec(scratch, create.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return {};
    sqlite3_stmt* read = nullptr;
    // The scratch database holds just the table made above, so the first row is its statement.
    if (sqlite3_prepare_v2(scratch, "SELECT sql FROM sqlite_master", -1, &read, nullptr) != SQLITE_OK)
        return {};
    QString sql;
    if (sqlite3_step(read) == SQLITE_ROW)
        sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
    // Finalized before `held` closes the database, because sqlite3_close refuses while a statement
    // is still open.
    sqlite3_finalize(read);
    return sql;
}

// The names of the columns `table` of the main file has, in order.
QStringList fieldNamesOf(Connection& connection, const QString& table)
{
    detail::Statement info(connection, QStringLiteral("PRAGMA main.table_info(%1)").arg(quoteIdentifier(table)),
                           Source);
    QStringList names;
    while (info.step())
        names << info.columnText(1);
    return names;
}

}  // namespace

SchemaFit fitSchema(Connection& connection, const ProgramSchema& schema)
{
    struct Object {
        QString type, name, table, sql;
        bool hasSql = false;
    };
    std::vector<Object> objects;
    {
        // Whether sql is Null is read as a column of its own, as ownIndex needs to know an index
        // without a statement from one with text. The block ends this select before the checks
        // prepare statements of their own.
        detail::Statement select(connection,
                                 QStringLiteral("SELECT type, name, tbl_name, sql, sql IS NOT NULL FROM "
                                                "main.sqlite_master ORDER BY rowid"),
                                 Source);
        while (select.step())
            objects.push_back({select.columnText(0), select.columnText(1), select.columnText(2),
                               select.columnText(3), select.columnInt64(4) != 0});
    }
    const QueryStore queries(connection, QueryStore::Layout::DataFile);
    SchemaFit fit;
    const auto ownTable = [&](const Object& o) {
        if (isEngineTable(o.name, o.sql) || QueryStore::isOwnTable(o.name, o.sql))
            return true;
        // A name the program defines is decided here: if its definition differs, it is not tried
        // as a result copy afterwards.
        if (const auto own = schema.tables.constFind(o.name.toCaseFolded()); own != schema.tables.cend()) {
            if (!schema.earlierVersion)
                return o.sql == own->statement;
            // An earlier table may lack columns but may not have unknown ones: with Id, Name and
            // Date defined, a table of Id and Name passes and one of Id and Old does not.
            const QStringList columns = fieldNamesOf(connection, o.name);
            return std::all_of(columns.cbegin(), columns.cend(), [&](const QString& column) {
                return own->columns.contains(column, Qt::CaseInsensitive);
            });
        }
        return schema.isResultCopy && schema.isResultCopy(o.name) && o.sql == resultCopyStatement(connection, o.name);
    };
    const auto ownIndex = [&](const Object& o) {
        // A table's own constraint (the stored queries' unique names) makes an index without a statement.
        if (!o.hasSql)
            return o.name.startsWith(QLatin1String("sqlite_autoindex_"));
        const auto own = schema.indexes.constFind(o.name.toCaseFolded());
        if (own == schema.indexes.cend())
            return false;
        // For an earlier version's file the known name suffices, and no upgrade is collected.
        if (o.sql == own->statement || schema.earlierVersion)
            return true;
        if (!own->earlier.contains(o.sql))
            return false;
        // The drop has to come before the new statement, which would otherwise meet an index of
        // the same name.
        fit.upgrades << QStringLiteral("DROP INDEX %1").arg(quoteIdentifier(o.name)) << own->statement;
        return true;
    };
    const auto ownView = [&](const Object& o) {
        if (!queries.isOwnView(o.name, o.sql))
            return false;
        if (!schema.storedQueries)
            return true;
        // Three outcomes: an unlisted name is foreign, a listed one without a text passes, and one
        // with a text passes only if the stored query reads exactly the same.
        const auto shipped = schema.storedQueries->constFind(o.name.toCaseFolded());
        return shipped != schema.storedQueries->cend() && (!*shipped || queries.sqlText(o.name) == **shipped);
    };
    const auto own = [&](const Object& o) {
        if (o.type == QLatin1String("table"))
            return ownTable(o);
        if (o.type == QLatin1String("index"))
            return ownIndex(o);
        if (o.type == QLatin1String("view"))
            return ownView(o);
        if (o.type == QLatin1String("trigger")) {
            // Without a triggerStatements function the list is empty, which makes every trigger
            // foreign.
            const QStringList statements = schema.triggerStatements ? schema.triggerStatements(o.name) : QStringList();
            return schema.earlierVersion ? !statements.isEmpty() : statements.contains(o.sql);
        }
        return false;
    };
    static const QHash<QString, QString> Kinds{{QStringLiteral("table"), QStringLiteral("tabla")},
                                               {QStringLiteral("index"), QStringLiteral("índice")},
                                               {QStringLiteral("view"), QStringLiteral("vista")},
                                               {QStringLiteral("trigger"), QStringLiteral("disparador")}};
    QSet<QString> indexes;
    for (const Object& o : objects) {
        // The early return builds a new result, so upgrades collected from objects before this one
        // are dropped and the caller gets none for a foreign file.
        if (!own(o))
            return {Kinds.value(o.type, o.type) + QLatin1Char(' ') + o.name, {}};
        if (o.type == QLatin1String("index"))
            indexes.insert(o.name.toCaseFolded());
    }
    // Without one of the program's indexes a key it keeps unique would not stay so.
    if (!schema.earlierVersion) {
        QStringList missing;
        for (auto index = schema.indexes.cbegin(); index != schema.indexes.cend(); ++index) {
            if (!indexes.contains(index.key()))
                missing << index->name;
        }
        if (!missing.isEmpty()) {
            // A QHash has no fixed order; taking the smallest name reports the same index on each
            // run.
            const QString first = *std::min_element(missing.cbegin(), missing.cend());
            return {Kinds.value(QStringLiteral("index")) + QLatin1Char(' ') + first, {}};
        }
    }
    return fit;
}

}  // namespace nv::db
