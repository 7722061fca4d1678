/*
 * Holds the one MainSystem object, built on first call; a reset assigns over it in place, so
 * references already handed out stay valid.
 */
#include "app/shell/MainSystem.h"

#include "app/shell/AppClipboard.h"
#include "app/shell/UserTracker.h"
#include "app/shell/clsNorvanta.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Connection.h"

namespace nv {

MainSystem& basMainSystem()
{
    static MainSystem state;
    return state;
}

void resetMainSystem()
{
    basMainSystem() = MainSystem();
}

}  // namespace nv
