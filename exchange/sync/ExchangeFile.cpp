/*
 * Names, builds and seals the files that carry a period from one branch to another site. The
 * tables are made first; once they are filled, sealTables counts and digests their rows into a
 * Manifest, and writeManifest stores it in the same file. The importing side reads it with
 * readManifest, runs sealTables again on the received rows and compares the two. Names and rows
 * pass through one running hash, so both sides must give the same tables in the same order.
 */
#include "exchange/sync/ExchangeFile.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowDigest.h"
#include "platform/errors/DataErrors.h"
#include "runtime/NvError.h"

#include <QFileInfo>

namespace nv::exchange {

namespace {

// Shared by the padding and the cut in r20, so that document and journal keys have one length.
constexpr int KeyWidth = 20;

// 5 March 2026 gives 05032026.
QString dayMonthYear(const QDate& date)
{
    return date.toString(QStringLiteral("ddMM")) + QString::number(date.year());
}

// A double quote inside the name is doubled, as SQL asks, so a"b becomes "a""b".
QString quoted(const QString& identifier)
{
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Keeps the row counts apart from the manifest's fixed keys, even for a table named like one of
// them. readManifest cuts it off again.
const QString RowsPrefix = QStringLiteral("Filas:");

}  // namespace

// Only the forward slash is sought. A bare file name has none, which gives the relative folder
// "backups".
QString folderOf(const QString& companyFile)
{
    return companyFile.left(companyFile.lastIndexOf(u'/') + 1) + QStringLiteral("backups");
}

QString fileName(const QString& companyFile, const QString& branch, const QDate& first, const QDate& last)
{
    // The same stem as the year files: the name without its last extension.
    const QString stem = QFileInfo(companyFile.mid(companyFile.lastIndexOf(u'/') + 1)).completeBaseName();
    // For /datos/Distribuidora.db, branch " 01" and January 2026:
    // Distribuid-SUC#01-01012026-AL-31012026.nve.
    return stem.left(10) + QStringLiteral("-SUC#") + branch.trimmed() + u'-' + dayMonthYear(first) +
           QStringLiteral("-AL-") + dayMonthYear(last) + QStringLiteral(".nve");
}

QString filePath(const QString& companyFile, const QString& branch, const QDate& first, const QDate& last)
{
    return folderOf(companyFile) + u'/' + fileName(companyFile, branch, first, last);
}

// A short text is padded on the left; one of 25 characters loses its first five.
QString r20(const QString& text)
{
    return (QString(KeyWidth, u' ') + text).right(KeyWidth);
}

// Branch "01" and control " 123" give B01C123 after 13 blanks. The branch is not trimmed, so it
// must be passed as stored for keys to match.
QString documentKey(const QString& branch, const QString& control)
{
    return r20(u'B' + branch + u'C' + control.trimmed());
}

QString journalKey(const QString& control)
{
    return r20(u'E' + control.trimmed());
}

void createExportTables(db::Connection& connection, const QString& schemaName, const SchemaFile& schema)
{
    const QString create = QStringLiteral(".create");
    if (!schema.exists())
        throw NvError(dataerr::component(0x216), QStringLiteral("No se encontro el archivo <Norvanta.ini>"), create);
    const QStringList tables = schema.tableNames(SchemaFile::Kind::Year);
    // One read of the schema file for every table.
    const QList<std::optional<db::TableDef>> defs = BasNorvanta::ReadTablesFromIni(schema.path(), tables);
    // The tables are made all or none: a definition without fields throws before the commit, and
    // those already created are rolled back.
    db::Transaction tx(connection);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const std::optional<db::TableDef>& def = defs.at(i);
        if (!def || def->fields.isEmpty())
            throw NvError(dataerr::component(0x217),
                          QStringLiteral("el archivo de configuracion no es valido <Norvanta.ini>|") + tables.at(i), create);
        db::Catalogue(connection).createTable(*def, schemaName);
    }
    tx.commit();
}

void createExportDatabase(const QString& path, const SchemaFile& schema, const QString& password)
{
    // createExportTables makes this check too, but only once the file exists; made here first, a
    // missing schema leaves no new file behind.
    if (!schema.exists())
        throw NvError(dataerr::component(0x216), QStringLiteral("No se encontro el archivo <Norvanta.ini>"),
                      QStringLiteral(".create"));
    // An existing export is never overwritten; the caller has to deal with it first.
    if (QFileInfo::exists(path))
        throw NvError(dataerr::component(0x202), QStringLiteral("No se pudo crear la base de datos de movimiento"),
                      QStringLiteral(".CreateAnnos"));
    auto file = datafiles::createDataFile(path, password);
    createExportTables(*file, QString(), schema);
    file->close();
}

// Fills only the rows and the digest and leaves the other values to the caller. The schema name
// goes quoted into the SQL, so the main file is "main" here, not the empty name createExportTables
// takes.
void sealTables(db::Connection& connection, const QString& schemaName, const QStringList& tables, Manifest& manifest)
{
    db::Sha256 hash;
    // A manifest used before would otherwise keep counts of tables that are not in this list.
    manifest.rows.clear();
    for (const QString& table : tables) {
        // With the name in the hash, the same rows under another table give another digest, and an
        // empty table still counts.
        hash.addData(table.toUtf8());
        // Rows in the order they were stored: the file is written once and never changed.
        manifest.rows[table] = db::addRowsToDigest(
            connection, QStringLiteral("SELECT * FROM %1.%2 ORDER BY rowid").arg(quoted(schemaName), quoted(table)),
            hash);
    }
    manifest.digest = hash.result();
}

// Call it once for a file, after sealTables: the table must not exist yet, and the digest has to
// be in the manifest already.
void writeManifest(db::Connection& connection, const QString& schemaName, const Manifest& manifest)
{
    const QString table = quoted(schemaName) + u'.' + ManifestTable;
    connection.executeScript(QStringLiteral("CREATE TABLE %1 (Clave TEXT PRIMARY KEY, Valor TEXT)").arg(table));
    // One statement, bound again for each key.
    db::Command insert(connection, QStringLiteral("INSERT INTO %1 (Clave, Valor) VALUES (:k, :v)").arg(table));
    const auto put = [&](const QString& key, const QString& value) {
        insert.bind(QStringLiteral("k"), Value(key)).bind(QStringLiteral("v"), Value(value)).execute();
    };
    put(QStringLiteral("Version"), manifest.schemaVersion);
    put(QStringLiteral("Exportacion"), manifest.exportId);
    put(QStringLiteral("Nit"), manifest.nit);
    put(QStringLiteral("Empresa"), manifest.empresa);
    put(QStringLiteral("Sucursal"), manifest.sucursal);
    // ISO dates, which readManifest parses in the same format; the day-first form serves file
    // names only.
    put(QStringLiteral("Inicio"), manifest.inicio.toString(Qt::ISODate));
    put(QStringLiteral("Fin"), manifest.fin.toString(Qt::ISODate));
    put(QStringLiteral("Tipo"), QString::number(manifest.kind));
    for (auto it = manifest.rows.cbegin(); it != manifest.rows.cend(); ++it)
        put(RowsPrefix + it.key(), QString::number(it.value()));
    // Hexadecimal text, as the value column holds text; readManifest turns it back into bytes.
    put(QStringLiteral("Digest"), QString::fromLatin1(manifest.digest.toHex()));
}

// The order of the rows does not matter, and an unknown key is skipped. A missing key leaves the
// default of its member: an empty digest, for instance, which the import refuses.
Manifest readManifest(db::Connection& connection)
{
    Manifest manifest;
    db::Recordset rows;
    // The table is named without a schema, as the file is expected to be the connection's main
    // one.
    rows.openStatic(db::Command(connection, QStringLiteral("SELECT Clave, Valor FROM ") + ManifestTable));
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = rows.field(0).textOr();
        const QString value = rows.field(1).textOr();
        if (key == u"Version")
            manifest.schemaVersion = value;
        else if (key == u"Exportacion")
            manifest.exportId = value;
        else if (key == u"Nit")
            manifest.nit = value;
        else if (key == u"Empresa")
            manifest.empresa = value;
        else if (key == u"Sucursal")
            manifest.sucursal = value;
        else if (key == u"Inicio")
            manifest.inicio = QDate::fromString(value, Qt::ISODate);
        else if (key == u"Fin")
            manifest.fin = QDate::fromString(value, Qt::ISODate);
        else if (key == u"Tipo")
            manifest.kind = value.toInt();
        else if (key == u"Digest")
            manifest.digest = QByteArray::fromHex(value.toLatin1());
        else if (key.startsWith(RowsPrefix))
            manifest.rows[key.mid(RowsPrefix.size())] = value.toLongLong();
    }
    return manifest;
}

}  // namespace nv::exchange
