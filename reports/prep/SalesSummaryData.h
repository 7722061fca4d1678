#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// The daily sales by salesperson spread over bands of seven columns: answers
// the day rows' table and the band headings' table.
PreparedData VentasRangoFecha(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                              const PrepContext& context);
// Net sales, cost and gross profit by date.
PreparedData ResumenVentasCosto(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext& context);

}  // namespace nv::report
