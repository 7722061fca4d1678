/*
 * Copies one stored query into a new scratch table and answers that table's name, with nothing
 * recalculated.
 */
#include "reports/prep/LedgerData.h"

#include "reports/engine/ScratchStore.h"

namespace nv::report {

PreparedData CatalogoCuentas(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return {{scratch.copyQuery(QStringLiteral("SQLRepContabCatalogo"), command)}, {}};
}

}  // namespace nv::report
