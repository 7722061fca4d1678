#include "app/program/ProgramWindows.h"

#include "app/admin/users/UserWindows.h"
#include "app/catalogs/CatalogTargets.h"
#include "app/documents/serials/SerialWindows.h"
#include "app/ledger/LedgerWindows.h"
#include "app/program/ExchangeWindows.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerUserWindows();
    registerSerialWindows();
    registerExchangeWindows();
}

void installProgramDialogs()
{
    setShellDialogs(std::make_shared<ProgramShellDialogs>());
}

}  // namespace nv
