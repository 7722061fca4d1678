#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nv::db {

class Connection;

// What the program makes in a file besides its catalogue's tables and indexes
// and the views of its stored queries.
struct ProgramSchema {
    // Tables the catalogue makes in the file (with their indexes).
    std::function<bool(const QString& table)> isCatalogueTable;
    // Indexes the program makes outside the catalogue, as the file keeps them.
    QStringList indexStatements;
    // Tables made as copies of query results (CREATE TABLE ... AS SELECT).
    std::function<bool(const QString& table)> isResultCopy;
    // The statements of the program's triggers of that name's family; none
    // when the name is not the program's.
    std::function<QStringList(const QString& trigger)> triggerStatements;
};

// The first object of the main file's schema that `schema` does not hold,
// named with its kind ("tabla Cuentas"); empty when the file holds only what
// the program makes. Each table's columns, defaults and checks, each index,
// view and trigger must read as the program writes them: the engine runs a
// column's default or check on every write without asking the authorizer.
QString foreignSchemaObject(Connection& connection, const ProgramSchema& schema);

}  // namespace nv::db
