#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// The chart of accounts: the stored query as it comes.
PreparedData CatalogoCuentas(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                             const PrepContext& context);

}  // namespace nv::report
