#include "app/tools/import/ImportWindows.h"

#include "app/tools/import/frmImportarDatos.h"
#include "app/tools/import/frmLibSelectFields.h"
#include "app/tools/import/frmSelectTable.h"
#include "app/tools/import/frmdlgImportStep1.h"
#include "datalayer/company/BasNorvanta.h"
#include "exchange/import/SqlScriptHost.h"
#include "exchange/import/clsTavexImport.h"
#include "exchange/import/legacy/LegacyComponents.h"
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

QString ImportWindows::selectLegacyCompany(const QList<LegacyCompany>& rows)
{
    QStringList shown;
    for (const LegacyCompany& row : rows)
        shown << row.number + QLatin1Char('-') + row.name;
    frmdlgImportStep1 window(shown, QApplication::activeWindow());
    const QString chosen = window.choose();
    // The window answers the row's first two characters; a one-character number reads "1-".
    for (const LegacyCompany& row : rows)
        if (!chosen.isEmpty() && (row.number + QLatin1Char('-')).left(2) == chosen)
            return row.number;
    return {};
}

void registerImportComponents()
{
    clsLibrarySystem::setScriptHostFactory([] { return std::make_unique<SqlScriptHost>(); });
    ComponentRegistry& registry = componentRegistry();
    if (registry.contains(clsTavexImport::ComponentName))
        return;
    static ImportWindows windows;
    const TargetOpener opener = [](const QString& path) {
        return BasNorvanta::OpenDatabase(path, InstallationSecrets::loadOrCreate(installPaths()).databasePassword());
    };
    registry.add(clsTavexImport::ComponentName,
                 [opener] { return std::make_unique<clsTavexImport>(windows, opener); });
    legacy::registerLegacyImportComponents(windows, opener);
}

}  // namespace nv::dataimport
