#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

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

// The stored queries the program's query files give, by case-folded name,
// with the text each must have where it is known; none while a year's stored
// queries are an earlier version's (see db::ProgramSchema::storedQueries).
using ShippedQueries = std::optional<QHash<QString, std::optional<QString>>>;

// The copies the year's recalculation sets orphan rows aside in, each named by
// its prefix and a 14-digit stamp: lines whose document is gone, their
// serials, applications whose document is gone, applications to a document gone.
struct SetAsideTables {
    QString lines;
    QString serials;
    QString orphanApplications;
    QString unpaidApplications;

    QStringList prefixes() const { return {lines, serials, orphanApplications, unpaidApplications}; }
};
const SetAsideTables& setAsideTables();

// Those of Norvanta.QDF and Custom.QDF when `standardCurrent` (the year took
// this version's standard queries), none otherwise; a custom query may have
// come with any text a custom file ever gave it. A year's view of a name
// neither file gives is not the program's.
ShippedQueries shippedQueries(const QString& resourceDir, bool standardCurrent);

// The first table, index, view, trigger or column of a year file that the
// program does not make, named with its kind; empty when there is none. The
// engine would run such a thing on the program's own writes, where no limit
// holds. A year an earlier version made is read only to be rebuilt: its
// objects must bear the program's names.
QString foreignObject(db::Connection& year, const SchemaFile& schema, MadeBy madeBy, const ShippedQueries& queries);
// Refuses such a year with the damaged-file message naming the file and the
// object. Answers the statements that make what an earlier version made of
// the program's (an index of another text) as this version does, for
// upgrade() once the person has logged in.
QStringList requireOwnSchema(db::Connection& year, const SchemaFile& schema, const QString& source, MadeBy madeBy,
                             const ShippedQueries& queries);
// Runs those statements in one transaction.
void upgrade(db::Connection& year, const QStringList& statements);

}  // namespace yearschema
}  // namespace nv
