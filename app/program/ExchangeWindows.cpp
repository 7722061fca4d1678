#include "app/program/ExchangeWindows.h"

#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/frmMainSystem.h"
#include "app/tools/frmExport.h"
#include "app/tools/frmImport.h"
#include "datalayer/company/clsEmpresa.h"
#include "exchange/sync/ExchangeComponents.h"
#include "exchange/sync/clsSincExport.h"
#include "runtime/NvError.h"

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
        IMPORTAR_REGISTROS(main.gAnno, call.mainWindow);
    });
}

}  // namespace nv
