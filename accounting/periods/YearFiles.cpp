#include "accounting/periods/YearFiles.h"

#include "platform/db/Connection.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/InstallationSecrets.h"

namespace nv {

QString fileKey(const db::Connection& connection)
{
    return connection.isEncrypted() ? InstallationSecrets::loadOrCreate(installPaths()).databasePassword() : QString();
}

}  // namespace nv
