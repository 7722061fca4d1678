#include "app/program/ProgramWindows.h"

#include "app/admin/users/UserWindows.h"
#include "app/catalogs/CatalogTargets.h"
#include "app/documents/serials/SerialWindows.h"
#include "app/ledger/LedgerWindows.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerUserWindows();
    registerSerialWindows();
}

void installProgramDialogs()
{
    setShellDialogs(std::make_shared<ProgramShellDialogs>());
}

}  // namespace nv
