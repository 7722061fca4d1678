#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// The movements of a period by warehouse and document type.
PreparedData MovimientosInventario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                   const PrepContext& context);
// The kardex: balances run through every delivered movement, then only the period's stay.
PreparedData KardexArticulo(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                            const PrepContext& context);
// The balances of a month with the unit cost of the closing balance.
PreparedData SaldosInventario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                              const PrepContext& context);
// The stock now.
PreparedData ExistenciasInventario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                   const PrepContext& context);
// The stock at a date.
PreparedData ExistenciasFecha(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                              const PrepContext& context);
// The month's system stock beside the counted stock.
PreparedData ComparacionFisicoSistema(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                      const PrepContext& context);
// The stock-taking sheet.
PreparedData LevantarInventario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext& context);

// Walks a kardex table in stored order: each run of equal keys (compared
// exactly) opens with its first row's opening units and value, and every row
// gets its opening and closing balances.
void kardexRunningBalance(ScratchStore& scratch, const QString& table, const QString& keyColumn);

}  // namespace nv::report
