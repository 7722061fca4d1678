#include "app/program/ProgramWindows.h"

#include "app/admin/company/CompanyWindows.h"
#include "app/catalogs/CatalogTargets.h"
#include "app/ledger/LedgerWindows.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerCompanyWindows();
}

}  // namespace nv
