#include "app/program/ProgramWindows.h"

#include "app/admin/users/UserWindows.h"
#include "app/admin/company/CompanyWindows.h"
#include "app/admin/periods/PeriodWindows.h"
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/catalogs/CatalogTargets.h"
#include "app/documents/cash/CashWindows.h"
#include "app/documents/sales/SalesEditor.h"
#include "app/documents/compound/editor/CompoundYearEditor.h"
#include "app/documents/compound/list/CompoundWindows.h"
#include "app/documents/serials/SerialWindows.h"
#include "app/documents/settlement/SettlementWindows.h"
#include "app/documents/stock/StockEditorRegistration.h"
#include "app/ledger/LedgerWindows.h"
#include "app/program/ExchangeWindows.h"
#include "app/reports/basReportes.h"
#include "app/tools/import/ImportWindows.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerDocumentBrowsers();
    registerSalesEditor();
    registerCompanyWindows();
    registerPeriodWindows();
    registerUserWindows();
    registerSerialWindows();
    registerCashWindows();
    registerStockEditor();
    registerCompoundWindows();
    registerCompoundEditor();
    registerSettlementWindows();
    registerExchangeWindows();
    registerReportTargets();
    dataimport::registerImportComponents();
}

void installProgramDialogs()
{
    setShellDialogs(std::make_shared<ProgramShellDialogs>());
}

}  // namespace nv
