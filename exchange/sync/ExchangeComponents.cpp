/*
 * Adds a factory for the branch exporter to the shared registry, unless an earlier call already
 * registered that name.
 */
#include "exchange/sync/ExchangeComponents.h"

#include "exchange/sync/clsSincExport.h"
#include "platform/components/ComponentRegistry.h"

namespace nv {

void registerExchangeComponents()
{
    ComponentRegistry& registry = componentRegistry();
    if (!registry.contains(clsSincExport::ComponentName))
        registry.add(clsSincExport::ComponentName, [] { return std::make_unique<clsSincExport>(); });
}

}  // namespace nv
