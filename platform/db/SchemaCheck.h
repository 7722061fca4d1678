#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv::db {

class Connection;

// What the program makes in a file, from its own definitions: what the file
// holds is compared with these, never with statements rebuilt from the
// file's own structure.
struct ProgramSchema {
    struct Table {
        QString statement;  // as this version makes it
        QStringList columns;
    };
    struct Index {
        QString name;
        QString statement;     // as this version makes it
        QStringList earlier;   // as earlier versions made it
    };
    // By name, case-folded. Each index must be there.
    QHash<QString, Table> tables;
    QHash<QString, Index> indexes;
    // A file an earlier version made, read only to be rebuilt: its tables,
    // columns, indexes and triggers must bear the program's names, but their
    // definitions are an earlier version's and none of them runs again.
    bool earlierVersion = false;
    // Tables made as copies of query results (CREATE TABLE ... AS SELECT).
    std::function<bool(const QString& table)> isResultCopy;
    // The statements of the program's triggers of that name's family; none
    // when the name is not the program's.
    std::function<QStringList(const QString& trigger)> triggerStatements;
    // The stored queries the program makes, by case-folded name, each with the
    // text its query files give it, which its view must read; no text where
    // the file may hold any (a custom query). A view of any other name is not
    // the program's, whatever stored-query row comes with it. None for a file
    // whose stored queries are an earlier version's, to be replaced: the view
    // of each must read its own stored query.
    std::optional<QHash<QString, std::optional<QString>>> storedQueries;
};

struct SchemaFit {
    // The first object of the main file's schema the program does not make,
    // named with its kind ("tabla Cuentas"); empty when it makes them all.
    QString foreign;
    // Statements that make what an earlier version made as this one does.
    QStringList upgrades;
};

// Each table's columns, defaults and checks, each index, view and trigger
// must read as the program writes them: the engine runs a column's default or
// check, an index's expression and a trigger on every write without asking
// the authorizer, and a view whenever a query reads it.
SchemaFit fitSchema(Connection& connection, const ProgramSchema& schema);

}  // namespace nv::db
