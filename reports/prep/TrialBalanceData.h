#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// The trial balance with debit-balance and credit-balance columns.
PreparedData BalanceSumasSaldos(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext& context);
// The trial balance with its balances spread over the level columns.
PreparedData BalanceSaldosCascada(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                  const PrepContext& context);
// The balance annex: the stored query as it comes.
PreparedData AnexoBalance(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                          const PrepContext& context);

}  // namespace nv::report
