/*
 * Adds two factories to the shared component registry, each building a new object per call. An
 * entry already registered under one of the names stays in place, because contains is asked before
 * add.
 */
#include "printing/statements/designer/StatementComponents.h"

#include "platform/components/ComponentRegistry.h"
#include "printing/statements/clsDEEFPrintEF.h"
#include "printing/statements/designer/clsDEEFDesignEF.h"

namespace nv::statements {

void installStatementComponents()
{
    ComponentRegistry& registry = componentRegistry();
    if (!registry.contains(clsDEEFPrintEF::ComponentName))
        registry.add(clsDEEFPrintEF::ComponentName, [] { return std::make_unique<clsDEEFPrintEF>(); });
    if (!registry.contains(clsDEEFDesignEF::ComponentName))
        registry.add(clsDEEFDesignEF::ComponentName, [] { return std::make_unique<clsDEEFDesignEF>(); });
}

}  // namespace nv::statements
