#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// The month balances of customers and suppliers the statements and the
// monthly balances read, brought up to what is posted with the program's own
// rights: months up to the command's `monthParameter` (+ `offset`).
void bringAccountMonthsCurrent(const ReportCommand& command, db::Connection& year, const char* monthParameter,
                               int offset = 0);
// The steps of the procedures that read them, registered by procedure name.
void registerAccountMonthSteps(ReportRegistry& registry);

// Customer ageing: alphabetical ("OrdenAlfabetico" 1) or in code order.
PreparedData Antiguedadcxc(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                           const PrepContext& context);
// Customer and supplier statements with each account's running balance.
PreparedData EstadoCuentaCXC(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                             const PrepContext& context);
PreparedData EstadoCuentaCXP(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                             const PrepContext& context);
// The stored queries as they come.
PreparedData CXCDocumentos(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                           const PrepContext& context);
PreparedData ReporteCobros(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                           const PrepContext& context);
PreparedData SaldosMensualesCxc(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext& context);
PreparedData Antiguedadcxp(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                           const PrepContext& context);
PreparedData SaldosMensualesCxp(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext& context);
PreparedData ReportePagos(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                          const PrepContext& context);

}  // namespace nv::report
