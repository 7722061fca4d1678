#pragma once

#include <QString>

class QCryptographicHash;

namespace nv::db {

class Connection;

// Feeds every row a query without parameters answers into `hash`, column by
// column as stored (type, length and bytes, so that no two different rows feed
// the same bytes), and answers the number of rows. Used to seal a file that
// travels between sites: reading it back must give the same digest.
qint64 addRowsToDigest(Connection& connection, const QString& select, QCryptographicHash& hash);

}  // namespace nv::db
