#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace nv {

class SchemaFile;

namespace db {
class Connection;
}

// What the program makes in a year file: the schema file's tables with their
// indexes, the journal's own indexes, the triggers of the month balances, the
// copies the year's recalculation sets aside and the views of the stored
// queries. One list, here, for every program that opens a year.
namespace yearschema {

enum class MadeBy { ThisVersion, EarlierVersion };

// The texts the program's query files give the stored queries, by case-folded name.
using ShippedQueries = QHash<QString, QString>;

// Those of Norvanta.QDF when `standardCurrent` (the year took this version's
// standard queries), but for the names Custom.QDF holds: a custom query may
// have come with any text a custom file ever gave it. None otherwise.
ShippedQueries shippedQueries(const QString& resourceDir, bool standardCurrent);

// The first table, index, view, trigger or column of a year file that the
// program does not make, named with its kind; empty when there is none. The
// engine would run such a thing on the program's own writes, where no limit
// holds. A year an earlier version made is read only to be rebuilt: its
// objects must bear the program's names.
QString foreignObject(db::Connection& year, const SchemaFile& schema, MadeBy madeBy = MadeBy::ThisVersion,
                      const ShippedQueries& queries = {});
// Refuses such a year with the damaged-file message naming the file and the
// object. Answers the statements that make what an earlier version made of
// the program's (an index of another text) as this version does, for
// upgrade() once the person has logged in.
QStringList requireOwnSchema(db::Connection& year, const SchemaFile& schema, const QString& source,
                             MadeBy madeBy = MadeBy::ThisVersion, const ShippedQueries& queries = {});
// Runs those statements in one transaction.
void upgrade(db::Connection& year, const QStringList& statements);

}  // namespace yearschema
}  // namespace nv
