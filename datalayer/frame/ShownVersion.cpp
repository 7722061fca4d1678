#include "datalayer/frame/ShownVersion.h"

#include "platform/db/RowDigest.h"
#include "platform/errors/DataErrors.h"
#include "platform/writes/WriteCore.h"

namespace nv {

void refuseUnlessAsShown(const WriteCore& write, db::Connection& connection, const db::RecordSource& source,
                         const QString& key, const QByteArray& shown)
{
    if (!shown.isEmpty() && db::recordVersions(connection, source, {key}).value(key) != shown)
        write.reject(dataerr::ChangedSinceShown);
}

}  // namespace nv
