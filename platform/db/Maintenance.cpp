/*
 * Checks, compacts, exports and refills database files through an open Connection. The export and
 * the table copy both work by attaching a second file to that connection under a fixed alias and
 * letting SQL move the data between the two schemas. A scoped object detaches the file on every
 * way out. The order of local objects therefore matters: whatever uses the attached schema is
 * declared after the attachment, so that it is destroyed first.
 */
#include "platform/db/Maintenance.h"

#include "runtime/NvError.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/detail/Sqlite.h"

#include <QFile>
#include <QFileInfo>

namespace nv::db {

namespace {

const QString ExportAlias = QStringLiteral("nvexport");
const QString SourceAlias = QStringLiteral("nvsource");

// Detaches when it goes, also after a failure.
class Attachment {
public:
    // When attach throws, the object was never constructed and its destructor does not run, so no
    // detach is tried for an alias that was not attached.
    Attachment(Connection& connection, const QString& path, const QString& alias, const QString& key)
        : m_connection(connection), m_alias(alias)
    {
        connection.attach(path, alias, key);
    }
    ~Attachment()
    {
        // An exception leaving a destructor would end the program, above all while another error
        // is already unwinding through here.
        try {
            m_connection.detach(m_alias);
        } catch (const NvError&) {
            // The connection is closing or broken; nothing stays attached then.
        }
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    Connection& m_connection;
    QString m_alias;
};

// The columns of a table; with `amounts`, also those declared as Currency.
QStringList columnsOf(Connection& connection, const QString& schema, const QString& table,
                      QStringList* amounts = nullptr)
{
    // Each row of table_info describes one column: field 1 is its name, field 2 its declared type.
    detail::Statement info(connection,
                           QStringLiteral("PRAGMA %1.table_info(%2)").arg(quoteIdentifier(schema),
                                                                           quoteIdentifier(table)),
                           QStringLiteral("copyTables"));
    QStringList names;
    while (info.step()) {
        names << info.columnText(1);
        if (amounts && info.columnText(2).compare(QLatin1String("CURRENCY"), Qt::CaseInsensitive) == 0)
            *amounts << info.columnText(1);
    }
    return names;
}

}  // namespace

namespace {

bool checkAnswersOk(Connection& connection, const QString& pragma)
{
    try {
        detail::Statement check(connection, pragma, QStringLiteral("integrityCheck"));
        // A sound file gives the single row "ok"; a damaged one lists its problems instead, so the
        // first row decides. No row at all counts as failed.
        return check.step() && check.columnText(0) == QLatin1String("ok");
    } catch (const NvError& error) {
        // A file held by another connection says nothing about damage, so the lock conflict goes
        // to the caller instead of being answered as false.
        if (isLockConflict(error))
            throw;
        return false;  // a file too damaged to be checked
    }
}

}  // namespace

bool integrityCheck(Connection& connection)
{
    return checkAnswersOk(connection, QStringLiteral("PRAGMA integrity_check"));
}

bool quickCheck(Connection& connection)
{
    return checkAnswersOk(connection, QStringLiteral("PRAGMA quick_check"));
}

void compact(Connection& connection)
{
    // SQLite refuses VACUUM while a transaction is open, so call this at transaction level 0.
    connection.executeScript(QStringLiteral("VACUUM"));
}

void exportTo(Connection& connection, const QString& targetPath, const QString& key)
{
    // One absolute path serves the existence check, the open, the attach and the clean-up, so all
    // of them mean the same file.
    const QString target = QFileInfo(targetPath).absoluteFilePath();
    // Stands outside the try block on purpose of order: the handler below deletes the target, and
    // here that would be a file this call did not make.
    if (QFileInfo::exists(target))
        throw NvError(dberr::CommandFailed, QStringLiteral("Ya existe el archivo %1").arg(target),
                      QStringLiteral("exportTo"));
    try {
        // An attached file is opened with the flags of the main one, which never
        // creates: the copy is made first, as an empty database with the key.
        OpenOptions create;
        create.key = key;
        create.create = true;
        create.presenceLock = false;
        Connection::open(target, create)->close();
        Attachment attachment(connection, target, ExportAlias, key);
        detail::Statement exporter(connection, QStringLiteral("SELECT sqlcipher_export(:alias)"),
                                   QStringLiteral("exportTo"));
        exporter.bindText(1, ExportAlias);
        exporter.run();
    } catch (...) {
        // Unwinding has already detached the target by the time this runs. A rollback journal left
        // by the failed export goes with it.
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
        throw;
    }
}

void copyTables(Connection& target, const QString& sourcePath, const QString& sourceKey)
{
    const QString source = QStringLiteral("copyTables");
    // Attached before the transaction begins, since attach is not allowed inside one. On an error
    // the transaction, declared later, rolls back first and the detach follows.
    Attachment attachment(target, sourcePath, SourceAlias, sourceKey);
    QStringList tables;
    {
        // The names are gathered first and the block ends this statement before the copying
        // starts.
        detail::Statement list(target,
                               QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY rowid")
                                   .arg(quoteIdentifier(SourceAlias)),
                               source);
        while (list.step())
            tables << list.columnText(0);
    }
    const Catalogue catalogue(target);
    Transaction transaction(target);
    for (const QString& table : std::as_const(tables)) {
        if (Catalogue::isInternalTable(table) || !catalogue.tableExists(table))
            continue;
        const QStringList columns = columnsOf(target, SourceAlias, table);
        QStringList amounts;
        const QStringList targetColumns = columnsOf(target, QStringLiteral("main"), table, &amounts);
        QStringList quoted;
        QStringList read;
        for (const QString& column : columns) {
            // One unknown column stops the whole copy: the exception leaves before commit, so
            // tables already filled are rolled back too.
            if (!targetColumns.contains(column, Qt::CaseInsensitive))
                throw NvError(dberr::CommandFailed,
                              QStringLiteral("El campo %1 de la tabla %2 no existe en el archivo de destino")
                                  .arg(column, table),
                              source);
            // Both lists grow together, so the n-th target column receives the n-th expression
            // read. The source's spelling serves both sides, as SQLite ignores letter case in
            // column names.
            quoted << quoteIdentifier(column);
            // An amount an older file kept as a REAL or a Null comes over as the whole number it holds.
            read << (amounts.contains(column, Qt::CaseInsensitive)
                         ? QStringLiteral("coalesce(CAST(%1 AS INTEGER), 0)").arg(quoteIdentifier(column))
                         : quoteIdentifier(column));
        }
        // The four values go into a single arg call, which replaces them in one pass; a table or
        // column name that itself contains %2 is not expanded again.
        detail::Statement(target,
                          QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%1")
                              .arg(quoteIdentifier(table), quoted.join(QStringLiteral(", ")),
                                   read.join(QStringLiteral(", ")), quoteIdentifier(SourceAlias)),
                          source)
            .run();
    }
    transaction.commit();
}

}  // namespace nv::db
