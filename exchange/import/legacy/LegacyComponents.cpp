/*
 * Puts a factory for each legacy importer in the component registry under its component name; a
 * factory keeps `dialogs` by reference and its own copy of `opener`, and builds a new importer at
 * every call.
 */
#include "exchange/import/legacy/LegacyComponents.h"

#include "exchange/import/legacy/clsImportContab.h"
#include "exchange/import/legacy/clsImportInvent.h"
#include "platform/components/ComponentRegistry.h"

namespace nv::dataimport::legacy {

void registerLegacyImportComponents(ImportDialogs& dialogs, TargetOpener opener)
{
    componentRegistry().add(clsImportInvent::ComponentName,
                            [&dialogs, opener] { return std::make_unique<clsImportInvent>(dialogs, opener); });
    componentRegistry().add(clsImportContab::ComponentName,
                            [&dialogs, opener] { return std::make_unique<clsImportContab>(dialogs, opener); });
}

}  // namespace nv::dataimport::legacy
