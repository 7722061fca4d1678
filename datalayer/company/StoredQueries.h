#pragma once

#include <QString>

namespace nv {

namespace db {
class Connection;
}

// The stored queries a year file takes from the program's query files.
namespace StoredQueries {

// "Norvanta.QDF" and "Custom.QDF" of a resource folder.
QString standardFile(const QString& resourceDir);
QString customFile(const QString& resourceDir);

// Copies every query of the query file into the year file, in the file's order;
// a query of the same name (without regard to letter case) is replaced, others
// of the year file stay. One transaction on the year file.
void copyInto(const QString& queryFile, db::Connection& yearFile);

}  // namespace StoredQueries
}  // namespace nv
