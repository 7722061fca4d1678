#include "platform/db/QueryStore.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/UntrustedSqlScope.h"
#include "platform/db/detail/Binding.h"
#include "platform/db/detail/Sqlite.h"

#include <QFile>
#include <QFileInfo>

namespace nv::db {

namespace {

const QString Source = QStringLiteral("QueryStore");

// True for one read-only statement without parameters that prepares in this file.
// A person may have written the text: some pragmas act while they prepare.
bool isPlainSelect(Connection& connection, const QString& sql)
{
    const UntrustedSqlScope limits(connection);
    sqlite3* db = connection.nativeHandle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, &tail) != SQLITE_OK || !statement)
        return false;
    const QByteArrayView rest = QByteArrayView(tail).trimmed();
    const bool plain = (rest.isEmpty() || rest == ";") && sqlite3_stmt_readonly(statement) &&
                       sqlite3_bind_parameter_count(statement) == 0 && sqlite3_column_count(statement) > 0;
    sqlite3_finalize(statement);
    return plain;
}

// A data file's stored query may come from a file a person can replace
// (Custom.QDF): it may read and change the file's rows, but it is one statement
// that runs no pragma, attaches no file, changes no schema and loads no code.
// Text that names objects made later (temporary tables) is only checked here
// for what it may do; whether it runs is found when it runs.
void requireDataStatement(Connection& connection, const QString& name, const QString& sql)
{
    const UntrustedSqlScope limits(connection, Catalogue(connection).tableNames());
    sqlite3* db = connection.nativeHandle();
    const QByteArray text = sql.toUtf8();
    const char* next = text.constData();
    const char* const end = text.constData() + text.size();
    int statements = 0;
    while (next < end) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db, next, int(end - next), &statement, &tail);
        const bool refused =
            rc == SQLITE_AUTH || (rc != SQLITE_OK && QByteArrayView(sqlite3_errmsg(db)).startsWith("not authorized"));
        statements += statement ? 1 : 0;
        sqlite3_finalize(statement);
        if (refused || statements > 1)
            throw NvError(dberr::PermissionDenied,
                          QStringLiteral("La consulta %1 no está permitida: una consulta guardada es una sola "
                                         "instrucción que lee o cambia datos; no se guardó ninguna consulta")
                              .arg(name),
                          Source);
        if (rc != SQLITE_OK || !tail || tail == next)
            break;
        next = tail;
    }
}

// The statement that makes the table of stored queries, as the file keeps it.
QString tableStatement(const QString& table)
{
    return QStringLiteral("CREATE TABLE %1 (\"Ord\" INTEGER, \"Name\" TEXT %2 UNIQUE, \"SqlText\" TEXT)")
        .arg(quoteIdentifier(table), textCollationClause());
}

// The view of stored query `name`.
QString viewStatement(const QString& name, const QString& sql)
{
    QString body = sql.trimmed();
    if (body.endsWith(QLatin1Char(';')))
        body.chop(1);
    return QStringLiteral("CREATE VIEW %1 AS %2").arg(quoteIdentifier(name), body);
}

}  // namespace

QueryStore::QueryStore(Connection& connection, Layout layout) : m_connection(connection), m_layout(layout) {}

QString QueryStore::tableName(Layout layout)
{
    return layout == Layout::QueryFile ? QStringLiteral("QueryDefs") : QStringLiteral("NvQueryDefs");
}

void QueryStore::ensureTable()
{
    QString create = tableStatement(tableName(m_layout));
    create.insert(QStringLiteral("CREATE TABLE ").size(), QStringLiteral("IF NOT EXISTS "));
    detail::Statement(m_connection, create, Source).run();
}

bool QueryStore::isOwnTable(const QString& name, const QString& sql)
{
    return name == tableName(Layout::DataFile) && sql == tableStatement(name);
}

bool QueryStore::isOwnView(const QString& view, const QString& sql) const
{
    if (m_layout != Layout::DataFile || !exists(view))
        return false;
    // The name as stored, which the view was made with.
    const QString table = quoteIdentifier(tableName(m_layout));
    detail::Statement stored(m_connection,
                             QStringLiteral("SELECT \"Name\", \"SqlText\" FROM %1 WHERE \"Name\" = :name").arg(table),
                             Source);
    stored.bindText(1, view);
    if (!stored.step())
        return false;
    const QString name = stored.columnText(0);
    const QString text = stored.columnText(1);
    if (sql != viewStatement(name, text))
        return false;
    // A view that no longer prepares (what it read is gone) runs nothing.
    try {
        requireDataStatement(m_connection, name, text);
    } catch (const NvError&) {
        return false;
    }
    return true;
}

QList<QueryDef> QueryStore::list() const
{
    if (!Catalogue(m_connection).fieldExists(tableName(m_layout), QStringLiteral("Name")))
        return {};
    detail::Statement select(m_connection,
                             QStringLiteral("SELECT \"Name\", \"SqlText\" FROM %1 ORDER BY \"Ord\", rowid")
                                 .arg(quoteIdentifier(tableName(m_layout))),
                             Source);
    QList<QueryDef> queries;
    while (select.step())
        queries.append({select.columnText(0), select.columnText(1)});
    return queries;
}

bool QueryStore::exists(const QString& name) const
{
    if (!Catalogue(m_connection).fieldExists(tableName(m_layout), QStringLiteral("Name")))
        return false;
    detail::Statement select(m_connection,
                             QStringLiteral("SELECT 1 FROM %1 WHERE \"Name\" = :name")
                                 .arg(quoteIdentifier(tableName(m_layout))),
                             Source);
    select.bindText(1, name);
    return select.step();
}

QString QueryStore::sqlText(const QString& name) const
{
    const ReadScope together(m_connection);
    if (Catalogue(m_connection).fieldExists(tableName(m_layout), QStringLiteral("Name"))) {
        detail::Statement select(m_connection,
                                 QStringLiteral("SELECT \"SqlText\" FROM %1 WHERE \"Name\" = :name")
                                     .arg(quoteIdentifier(tableName(m_layout))),
                                 Source);
        select.bindText(1, name);
        if (select.step())
            return select.columnText(0);
    }
    throw NvError(dberr::ItemNotFound, QStringLiteral("No existe la consulta %1").arg(name), Source);
}

void QueryStore::save(const QString& name, const QString& sql)
{
    if (m_layout == Layout::DataFile)
        requireDataStatement(m_connection, name, sql);
    ensureTable();
    const QString table = quoteIdentifier(tableName(m_layout));
    Transaction transaction(m_connection);
    detail::Statement change(m_connection, QStringLiteral("UPDATE %1 SET \"SqlText\" = :sql WHERE \"Name\" = :name")
                                               .arg(table),
                             Source);
    change.bindText(1, sql);
    change.bindText(2, name);
    if (change.run() == 0) {
        detail::Statement insert(m_connection,
                                 QStringLiteral("INSERT INTO %1 (\"Ord\", \"Name\", \"SqlText\") "
                                                "SELECT coalesce(max(\"Ord\"), 0) + 1, :name, :sql FROM %1")
                                     .arg(table),
                                 Source);
        insert.bindText(1, name);
        insert.bindText(2, sql);
        insert.run();
    }
    if (m_layout == Layout::DataFile) {
        detail::Statement stored(m_connection,
                                 QStringLiteral("SELECT \"Name\" FROM %1 WHERE \"Name\" = :name").arg(table), Source);
        stored.bindText(1, name);
        stored.step();
        refreshView(stored.columnText(0), sql);
    }
    transaction.commit();
}

void QueryStore::remove(const QString& name)
{
    if (!exists(name))
        return;
    const QString table = quoteIdentifier(tableName(m_layout));
    Transaction transaction(m_connection);
    if (m_layout == Layout::DataFile) {
        detail::Statement stored(m_connection,
                                 QStringLiteral("SELECT \"Name\" FROM %1 WHERE \"Name\" = :name").arg(table), Source);
        stored.bindText(1, name);
        stored.step();
        refreshView(stored.columnText(0), QString());
    }
    detail::Statement remove(m_connection, QStringLiteral("DELETE FROM %1 WHERE \"Name\" = :name").arg(table), Source);
    remove.bindText(1, name);
    remove.run();
    transaction.commit();
}

Command QueryStore::command(const QString& name, const std::optional<QStringList>& writableTables) const
{
    return framedCommand(name, QStringLiteral("%1"),
                         writableTables ? *writableTables : Catalogue(m_connection).tableNames());
}

Command QueryStore::framedCommand(const QString& name, const QString& frame, const QStringList& writableTables) const
{
    Command command(m_connection, frame.arg(sqlText(name)));
    command.limitTo(writableTables);
    return command;
}

void QueryStore::requirePermitted(const QStringList& names) const
{
    for (const QString& name : names) {
        if (!exists(name))
            continue;
        const Command query = command(name, QStringList());
        const detail::CommandLimits limits(query);
        const detail::Statement probe(m_connection, query.sql(), Source);
    }
}

void QueryStore::refreshView(const QString& name, const QString& sql)
{
    detail::Statement view(m_connection,
                           QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = :name"),
                           Source);
    view.bindText(1, name);
    if (view.step())
        detail::Statement(m_connection, QStringLiteral("DROP VIEW ") + quoteIdentifier(name), Source).run();
    if (!sql.isEmpty() && isPlainSelect(m_connection, sql))
        detail::Statement(m_connection, viewStatement(name, sql), Source).run();
}

void writeQueryFile(const QString& outputPath, const QStringList& sourcePaths)
{
    const QString work = outputPath + QStringLiteral(".part");
    QFile::remove(work);
    try {
        {
            OpenOptions options;
            options.create = true;
            options.presenceLock = false;
            auto connection = Connection::open(work, options);
            QueryStore store(*connection, QueryStore::Layout::QueryFile);
            store.ensureTable();
            for (const QString& path : sourcePaths) {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                    throw NvError(dberr::CommandFailed, QStringLiteral("No se puede leer %1").arg(path), Source);
                store.save(QFileInfo(path).completeBaseName(), QString::fromUtf8(file.readAll()).trimmed());
            }
        }
        QFile::remove(outputPath);
        if (!QFile::rename(work, outputPath))
            throw NvError(dberr::CommandFailed, QStringLiteral("No se puede escribir %1").arg(outputPath), Source);
    } catch (...) {
        QFile::remove(work);
        throw;
    }
}

}  // namespace nv::db
