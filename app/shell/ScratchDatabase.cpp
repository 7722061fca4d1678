/*
 * Opens and closes the encrypted scratch database whose connection the module state holds. Opening
 * runs as a reported step, so failures reach the error service.
 */
#include "app/shell/ScratchDatabase.h"

#include "app/shell/MainSystem.h"
#include "platform/errors/ReportedStep.h"
#include "platform/db/Connection.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/InstallationSecrets.h"

#include <QDir>
#include <QFileInfo>

namespace nv {

void OpenScratchDatabase(MainSystem& state, const InstallPaths& paths)
{
    const QString file = paths.stateFile(QStringLiteral("Norvanta.Tmp"));
    runReported(QStringLiteral("basMainSystem"), [&] {
        // The folder must exist before the database can be made in it.
        QDir().mkpath(paths.stateDir());
        db::OpenOptions options;
        options.key = InstallationSecrets::loadOrCreate(paths).databasePassword();
        // Worked out inside the step, so a retry looks again whether the file is there.
        options.create = !QFileInfo::exists(file);
        state.gTmpConnection = db::Connection::open(file, options);
    });
}

void CloseScratchDatabase(MainSystem& state)
{
    if (state.gTmpConnection)
        state.gTmpConnection->close();
    state.gTmpConnection.reset();
}

}  // namespace nv
