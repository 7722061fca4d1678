#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// The auxiliary ledger of the dialog's exact period: copied by whole months
// so the running balances pass the days before it, then cut to the period;
// the first row left of each account carries its balance just before it.
PreparedData LibroDiario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                         const PrepContext& context);
// The journal-entry listing (and the print of one entry): the stored query as it comes.
PreparedData AuxiliarPartidas(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                              const PrepContext& context);
// The general ledger of the month at the ledger level, with running balances.
PreparedData LibroMayor(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                        const PrepContext& context);
// The journal-ledger and its auxiliary form: account range trimmed and cut to
// 12, running balances and each account's first row flagged.
PreparedData LibroDiarioMayor(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                              const PrepContext& context);
PreparedData LibroMayorAuxiliar(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext& context);

}  // namespace nv::report
