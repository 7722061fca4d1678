#include "app/program/ProgramWindows.h"

#include "app/catalogs/CatalogTargets.h"
#include "app/ledger/LedgerWindows.h"
#include "app/reports/basReportes.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerReportTargets();
}

}  // namespace nv
