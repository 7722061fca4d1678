#include "app/program/ProgramWindows.h"

#include "app/catalogs/CatalogTargets.h"
#include "app/documents/serials/SerialWindows.h"
#include "app/ledger/LedgerWindows.h"

namespace nv {

void registerProgramWindows()
{
    registerCatalogTargets();
    registerLedgerWindows();
    registerSerialWindows();
}

}  // namespace nv
