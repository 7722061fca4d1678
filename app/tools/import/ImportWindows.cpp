/*
 * Opens the import's windows over the active window and hands their answers back to the import
 * code, which reaches them through the ImportDialogs interface. Registration puts one shared
 * ImportWindows behind the import components, so the wizard's last accepted choice outlives a
 * single run. The run helpers rely on that: a refused import can start again with its wizard
 * already filled in.
 */
#include "app/tools/import/ImportWindows.h"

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
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QApplication>

namespace nv::dataimport {

// The choice is stored only when a bag comes back, so closing the wizard keeps the earlier one. On
// the first run m_lastChoice still has target -1, which offer ignores.
std::optional<clsParameters> ImportWindows::showWizard(const clsTargetTables& targets, const clsDataSources& sources,
                                                       const QString& startPath)
{
    frmImportarDatos window(targets, sources, startPath, QApplication::activeWindow());
    window.offer(m_lastChoice);
    std::optional<clsParameters> bag = window.ShowOpen();
    if (bag)
        m_lastChoice = window.choice();
    return bag;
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

// An empty answer matches no row and gives an empty number, so a cancelled window and an empty
// list look the same to the caller.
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

bool runImport(const std::function<void()>& import)
{
    try {
        import();
        return true;
    } catch (const NvError& error) {
        // Each import writes in one transaction: what its data made it refuse left the year as it was.
        const qint32 number = error.number();
        // Just these three error numbers count as refused data. Anything else is rethrown
        // unchanged, and an exception that is not an NvError is not caught here at all.
        if (number != dberr::NotADatabase && number != dberr::DataOverflow && number != dberr::IntegrityViolation)
            throw;
        const QString nothing = QStringLiteral("no se importó nada");
        QString text = NvError::shownText(error.description());
        // The closing words are added only if the description lacks them in any letter case:
        // "Clave repetida" becomes "Clave repetida; no se importó nada".
        if (!text.contains(nothing, Qt::CaseInsensitive))
            text += QStringLiteral("; ") + nothing;
        prompter()->message(text, QString(), Prompter::Icon::Warning, Prompter::Buttons::Ok);
        return false;
    }
}

// The same callable runs again after each refusal, so it must bear being called repeatedly. A
// rethrown error leaves the loop.
void runImportUntilDone(const std::function<void()>& import)
{
    while (!runImport(import)) {
    }
}

void registerImportComponents()
{
    clsLibrarySystem::setScriptHostFactory([] { return std::make_unique<SqlScriptHost>(); });
    ComponentRegistry& registry = componentRegistry();
    // A repeated call stops here, having only set the script host factory again.
    if (registry.contains(clsTavexImport::ComponentName))
        return;
    // Static because the registered factories use this object long after the function has
    // returned.
    static ImportWindows windows;
    // The password is loaded at each opening, not at registration.
    const TargetOpener opener = [](const QString& path) {
        return BasNorvanta::OpenDatabase(path, InstallationSecrets::loadOrCreate(installPaths()).databasePassword());
    };
    registry.add(clsTavexImport::ComponentName,
                 [opener] { return std::make_unique<clsTavexImport>(windows, opener); });
    legacy::registerLegacyImportComponents(windows, opener);
}

}  // namespace nv::dataimport
