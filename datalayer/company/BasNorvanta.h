#pragma once

#include "runtime/NvError.h"
#include "runtime/Value.h"
#include "platform/db/Catalogue.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace nv {

namespace db {
class Connection;
}
class clsEmpresa;

// The operations the company and year code shares: reading the schema file and
// building tables from it, splitting comma lists, testing whether a table,
// field or stored query exists, opening year files, sorting the rows of an
// array and the counting wait of the document writers.
namespace BasNorvanta {

// One value of an INI file (read anew at every call; at most 254 characters).
QString GetIniValue(const QString& file, const QString& section, const QString& key, const QString& defaultValue);

// A value of the schema file that is no number (13) or out of range (6): the
// error keeps its number and names the file, the section and the key.
NvError schemaValueError(const NvError& error, const QString& file, const QString& section, const QString& key);
// Runs `read` (which reads that key) and raises its failure as schemaValueError.
template <class Read>
auto readSchemaKey(const QString& file, const QString& section, const QString& key, Read&& read)
{
    try {
        return read();
    } catch (const NvError& error) {
        throw schemaValueError(error, file, section, key);
    }
}

// The table as the schema file describes it (its section's "Fieldcount",
// "Indexcount", "Field<n>" and "Index<n>" lines; "*" lines skipped). None when
// the field count is 0 or less, also when the section is missing. A count that
// is not a number raises 13; one outside 16 bits raises 6.
std::optional<db::TableDef> ReadTableFromIni(const QString& schemaFile, const QString& table);
// ReadTableFromIni of each table, in the order named, from one read of the file.
QList<std::optional<db::TableDef>> ReadTablesFromIni(const QString& schemaFile, const QStringList& tables);

// Builds the table in the database and answers its definition; none as for
// ReadTableFromIni, and then nothing is created. The database's failures (an
// unknown field type, a repeated name, a table without fields, a table that
// exists) reach the caller.
std::optional<db::TableDef> CreateTableFromIni(const QString& schemaFile, const QString& table,
                                               db::Connection& database);

// Element `element` (from 1) of a comma list; no quoting, no trimming; the empty
// text for an element that is not there.
QString GetListElement(const QString& text, int element);

// Without regard to letter case.
bool TableExists(db::Connection& database, const QString& name);
// Letter case counts.
bool FieldExists(db::Connection& database, const QString& table, const QString& name);
// A stored query of the year file of that name (names compare without regard to case).
bool QueryExists(db::Connection& database, const QString& name);

// The connection of a year file: "the" connection of the file in this process,
// opened with the installation's database password, waiting 1000 ms x 15 for a
// file another workstation holds. `prefix` is the legacy connection prefix the
// callers carry; it names no part of the connection.
std::shared_ptr<db::Connection> OpenConnection(const QString& path, const QString& prefix, const QString& password);
// The same file as a database (one handle per file and process serves both).
std::shared_ptr<db::Connection> OpenDatabase(const QString& path, const QString& password);

// Rows of values (first index the row, second the column).
using ValueArray = QList<QList<Value>>;
// Sorts the rows `lowest` to `highest` ascending by column 0, moving whole rows:
// numbers by value, texts by character codes, numbers before texts.
void QuickSort(ValueArray& rows, qint32 lowest, qint32 highest);

// The value the counting wait of the document writers ends with: count + 1, or
// 1 for a count below 1. It spends no time: the writers that retry sleep instead.
qint32 BusyWait(qint32 count);

// The company object created last, while it lives (a non-owning reference;
// the data layer itself reaches its company through the parent chain).
std::shared_ptr<clsEmpresa> gEmpresa();
void setGEmpresa(const std::shared_ptr<clsEmpresa>& company);

}  // namespace BasNorvanta
}  // namespace nv
