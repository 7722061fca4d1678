#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nv {

class SchemaFile;

namespace db {
class Connection;
}

// What the program makes in a year file besides the schema file's tables and
// the views of its stored queries: the layers above say so when they link in.
namespace yearschema {

// A family of triggers named `prefix`, the four-digit year, "_" and more,
// whose statements for a year are `statements(year)`.
bool addTriggers(const QString& prefix, std::function<QStringList(int year)> statements);
// Tables copied from a query's result, named `prefix` and a 14-digit stamp.
bool addResultCopies(const QStringList& prefixes);

// The first table, index, view, trigger or column expression of a year file
// that the program does not make, named with its kind; empty when there is
// none. The engine would run such a thing on the program's own writes, where
// no limit holds.
QString foreignObject(db::Connection& year, const SchemaFile& schema);
// Refuses such a year with the damaged-file message naming the file and the object.
void requireOwnSchema(db::Connection& year, const SchemaFile& schema, const QString& source);

}  // namespace yearschema
}  // namespace nv
