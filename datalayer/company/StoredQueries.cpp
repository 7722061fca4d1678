/*
 * Reads the whole query list out of a query file and closes that file before it opens a
 * transaction on the year file and saves the queries there.
 */
#include "datalayer/company/StoredQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Types.h"

namespace nv::StoredQueries {

QString standardFile(const QString& resourceDir)
{
    return resourceDir + QStringLiteral("/Norvanta.QDF");
}

QString customFile(const QString& resourceDir)
{
    return resourceDir + QStringLiteral("/Custom.QDF");
}

void copyInto(const QString& queryFile, db::Connection& yearFile)
{
    db::OpenOptions options;
    options.readOnly = true;
    options.presenceLock = false;
    const auto source = db::Connection::open(queryFile, options);
    const auto queries = db::QueryStore(*source, db::QueryStore::Layout::QueryFile).list();
    source->close();

    db::QueryStore target(yearFile, db::QueryStore::Layout::DataFile);
    db::Transaction transaction(yearFile);
    // The table has to exist before the first save; it is made inside the transaction, so it is
    // committed together with the queries.
    target.ensureTable();
    for (const db::QueryDef& query : queries)
        target.save(query.name, query.sql);
    transaction.commit();
}

}  // namespace nv::StoredQueries
