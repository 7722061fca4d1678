#include "app/tools/import/ImportWindows.h"

#include "app/tools/import/frmImportarDatos.h"
#include "app/tools/import/frmLibSelectFields.h"
#include "app/tools/import/frmSelectTable.h"
#include "datalayer/company/BasNorvanta.h"
#include "exchange/import/SqlScriptHost.h"
#include "exchange/import/clsTavexImport.h"
#include "library/clsLibrarySystem.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/InstallationSecrets.h"

#include <QApplication>

namespace nv::dataimport {

std::optional<clsParameters> ImportWindows::showWizard(const clsTargetTables& targets, const clsDataSources& sources,
                                                       const QString& startPath)
{
    frmImportarDatos window(targets, sources, startPath, QApplication::activeWindow());
    return window.ShowOpen();
}

QString ImportWindows::selectTable(const QStringList& tables)
{
    frmSelectTable window(tables, QApplication::activeWindow());
    return window.choose();
}

std::optional<clsLibFields> ImportWindows::selectFields(const clsLibFields& destination, const QStringList& origin)
{
    frmLibSelectFields window(destination, origin, QApplication::activeWindow());
    return window.choose();
}

void registerImportComponents()
{
    clsLibrarySystem::setScriptHostFactory([] { return std::make_unique<SqlScriptHost>(); });
    ComponentRegistry& registry = componentRegistry();
    if (registry.contains(clsTavexImport::ComponentName))
        return;
    static ImportWindows windows;
    registry.add(clsTavexImport::ComponentName, [] {
        return std::make_unique<clsTavexImport>(windows, [](const QString& path) {
            return BasNorvanta::OpenDatabase(path, InstallationSecrets::loadOrCreate(installPaths()).databasePassword());
        });
    });
}

}  // namespace nv::dataimport
