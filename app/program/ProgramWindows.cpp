#include "app/program/ProgramWindows.h"

#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/catalogs/CatalogTargets.h"
#include "app/ledger/LedgerWindows.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerDocumentBrowsers();
}

}  // namespace nv
