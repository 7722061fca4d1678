#pragma once

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace nv {

class SchemaFile;
namespace db {
class Connection;
}

// The branch exchange file (".nve"): a period's journal entries and documents
// with the master rows they use, sent by a branch to another site. It is an
// encrypted file keyed with the installation's database password, built with
// the year tables of the schema file, and sealed by a manifest table.
namespace exchange {

// What an export carries.
enum EnumInclRecords : qint32 { InclRecAll = 0, InclRecTrans = 1, InclRecPart = 2 };

// The folder "backups" beside the company file.
QString folderOf(const QString& companyFile);
// "<first 10 characters of the company file's stem>-SUC#<trimmed branch>-ddMMyyyy-AL-ddMMyyyy.nve".
QString fileName(const QString& companyFile, const QString& branch, const QDate& first, const QDate& last);
QString filePath(const QString& companyFile, const QString& branch, const QDate& first, const QDate& last);

// The last 20 characters of 20 blanks followed by `text`.
QString r20(const QString& text);
// The keys a file carries: documents "B" + branch (as stored) + "C" + key,
// journal entries "E" + key, the key trimmed, right-aligned in 20 characters.
QString documentKey(const QString& branch, const QString& control);
QString journalKey(const QString& control);

// Creates the empty exchange database at `path` with the tables the schema
// file lists. Raises 0x80040216 when the schema file is missing, 0x80040202
// when a file stands at `path`, 0x80040217 naming a table that declares no field.
void createExportDatabase(const QString& path, const SchemaFile& schema, const QString& password);
// The same tables and indexes made in the file attached to `connection` as
// `schemaName` (empty: its main file), within the caller's transaction
// (0x80040216 and 0x80040217 as above): a new file attached to the year is
// keyed once, not opened on its own first.
void createExportTables(db::Connection& connection, const QString& schemaName, const SchemaFile& schema);

// The seal of a file, kept in its table "nv_exchange" (key, value).
struct Manifest {
    QString schemaVersion;
    QString exportId;  // random, one per export
    QString nit;
    QString empresa;
    QString sucursal;  // as stored
    QDate inicio;
    QDate fin;
    qint32 kind = InclRecAll;
    QMap<QString, qint64> rows;  // per table
    QByteArray digest;           // SHA-256 over every row of every table
};

inline const QString ManifestTable = QStringLiteral("nv_exchange");

// Rows per table and the digest of `tables` (the schema file's year tables) in
// the database `schemaName` ("main", or the alias of an attached file).
void sealTables(db::Connection& connection, const QString& schemaName, const QStringList& tables,
                Manifest& manifest);
// Creates the manifest table in `schemaName` and writes the manifest.
void writeManifest(db::Connection& connection, const QString& schemaName, const Manifest& manifest);
// The manifest of the file open on `connection`; none of its values when there is no such table.
Manifest readManifest(db::Connection& connection);

}  // namespace exchange
}  // namespace nv
