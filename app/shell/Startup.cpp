/*
 * Runs the start in a fixed order: command line, splash, configuration, main window, user tracker,
 * company. The module state is filled before the window is made, and the window is handed to the
 * caller only when a company is open.
 */
#include "app/shell/Startup.h"

#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/RecentFiles.h"
#include "app/shell/UserTracker.h"
#include "app/shell/WorkstationConfig.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/frmSplash.h"
#include "platform/install/InstallPaths.h"
#include "platform/prompts/Prompter.h"

#include <QCoreApplication>

namespace nv {

StartResult startNorvanta(const QStringList& arguments)
{
    const InstallPaths paths = installPaths();
    const QString commandLine = arguments.join(u' ').trimmed();
    if (!commandLine.isEmpty()) {
        ProcessCommandLine(commandLine, paths);
        // No window and exit code 0: the command line was the whole run.
        return {};
    }

    frmSplash splash;
    splash.show();
    // Lets the splash paint before the loading below keeps the event loop waiting.
    QCoreApplication::processEvents();

    MainSystem& state = basMainSystem();
    state.gAppPath = paths.resourceDir();
    installDefaultConfiguration(paths);
    LoadUserSettings(state, paths);
    state.gModules.on = ModuleSwitches::All;

    auto window = std::make_unique<frmMainSystem>();
    // Without its application object the window cannot open any company.
    if (!window->load() || !window->Tavex())
        return {nullptr, 1};
    window->applyModuleMenus();
    // Made before a company is opened, so that the tracker is in place for that first change.
    state.gUserTracker = createUserTracker();

    window->showMaximized();
    QCoreApplication::processEvents();
    splash.close();

    window->companyFiles().OpenCompanyFile(window->recentFiles().path(0));
    // The offer is made only when the newest file left no company open.
    if (!state.gEmpresa && !window->companyFiles().offerFirstCompany()) {
        prompter()->message(QStringLiteral("no se logro accesar la base de datos"), QString(),
                            Prompter::Icon::Critical);
        window->close();
        return {};
    }
    return {std::move(window), 0};
}

}  // namespace nv
