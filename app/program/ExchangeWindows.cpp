#include "app/program/ExchangeWindows.h"

#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/frmMainSystem.h"
#include "app/tools/frmExport.h"
#include "app/tools/frmImport.h"
#include "app/tools/import/ImportWindows.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "exchange/sync/ExchangeComponents.h"
#include "exchange/sync/clsSincExport.h"
#include "exchange/import/clsTavexImport.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>

namespace nv {

void registerExchangeWindows()
{
    registerExchangeComponents();
    TargetRegistry& targets = targetRegistry();
    targets.add(target::ExportSucursales, [](const TargetCall& call) {
        const auto& main = basMainSystem();
        if (!main.gEmpresa || !main.gAnno)
            throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsSincExport"));
        clsSincExport exporter;
        exporter.setEmpresa(main.gEmpresa);
        exporter.setAnno(main.gAnno);
        exporter.setUser(main.gEmpresa->User());
        SincExportDataUI(exporter, call.mainWindow);
    });
    targets.add(target::ImportSucursales, [](const TargetCall& call) {
        const auto& main = basMainSystem();
        if (!main.gAnno)
            throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsSincronizar"));
        IMPORTAR_REGISTROS(main.gAnno, call.mainWindow, main.gProgressBar);
        // What the import copied shows in the windows the person goes back to.
        if (call.mainWindow)
            call.mainWindow->readYearAgain();
    });
    // Archivo > Importar: the import wizard into the working year, offering the company's folder first.
    targets.add(target::ImportData, [](const TargetCall& call) {
        const auto& main = basMainSystem();
        if (!main.gEmpresa || !main.gAnno)
            throw NvError::runtime(rt::ObjectNotSet, dataimport::clsTavexImport::ComponentName);
        const std::unique_ptr<QObject> created = componentRegistry().create(dataimport::clsTavexImport::ComponentName);
        auto* wizard = qobject_cast<dataimport::clsTavexImport*>(created.get());
        if (!wizard)
            throw NvError::runtime(rt::ObjectNotSet, dataimport::clsTavexImport::ComponentName);
        wizard->StartPath = QFileInfo(main.gEmpresa->FileName()).absolutePath();
        wizard->DataTarget = main.gAnno->FileName();
        wizard->Anno = QString::number(main.gAnno->Year());
        wizard->ResourcePath = main.gEmpresa->paths().resourceDir();
        // The import writes through a connection of its own: the year's collections and
        // windows read it again. Then the person learns that the import has ended, as after
        // the other long processes.
        QObject::connect(wizard, &dataimport::clsTavexImport::ImportEnded,
                         [mainWindow = QPointer<frmMainSystem>(call.mainWindow)] {
                             if (mainWindow)
                                 mainWindow->readYearAgain();
                             prompter()->message(QStringLiteral("Proceso finalizado"), QString(),
                                                 Prompter::Icon::Information);
                         });
        dataimport::runImportUntilDone([wizard] { wizard->ImportarDatos(); });
    });
}

}  // namespace nv
