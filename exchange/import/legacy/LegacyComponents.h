#pragma once

#include "exchange/import/clsQuimbel.h"

namespace nv::dataimport::legacy {

// Registers "PLOVJET4.clsImportInvent" and "PLOVJET4.clsImportContab" in the
// process's component registry; `dialogs` must outlive the registry's use.
void registerLegacyImportComponents(ImportDialogs& dialogs, TargetOpener opener);

}  // namespace nv::dataimport::legacy
