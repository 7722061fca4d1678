#include "app/program/ProgramWindows.h"

#include "app/catalogs/CatalogTargets.h"
#include "app/program/ExchangeWindows.h"
#include "app/ledger/LedgerWindows.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerExchangeWindows();
}

}  // namespace nv
