#include "app/program/ProgramWindows.h"

#include "app/admin/users/UserWindows.h"
#include "app/admin/company/CompanyWindows.h"
#include "app/admin/periods/PeriodWindows.h"
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/catalogs/CatalogTargets.h"
#include "app/documents/compound/list/CompoundWindows.h"
#include "app/documents/serials/SerialWindows.h"
#include "app/ledger/LedgerWindows.h"
#include "app/program/ExchangeWindows.h"
#include "app/reports/basReportes.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerDocumentBrowsers();
    registerCompanyWindows();
    registerPeriodWindows();
    registerUserWindows();
    registerSerialWindows();
    registerCompoundWindows();
    registerExchangeWindows();
    registerReportTargets();
}

void installProgramDialogs()
{
    setShellDialogs(std::make_shared<ProgramShellDialogs>());
}

}  // namespace nv
