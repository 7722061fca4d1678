#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// The sales book to taxpayers, numbered, with the period's summary figures.
PreparedData LibroVentasContribuyente(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                      const PrepContext& context);
// The same book for a range of salespeople.
PreparedData LibroVentasContribuyenteV(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                       const PrepContext& context);
// The purchase book, numbered.
PreparedData LibroCompras(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                          const PrepContext& context);
// The consumer sales book: one row per date.
PreparedData LibroVentasConsumidor(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                   const PrepContext& context);
// The annex of export invoices, numbered.
PreparedData DetalleAnexoExportaciones(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                       const PrepContext& context);
// The consumer sales book by salesperson, headed by the company's registration.
PreparedData LibroVentasConsumidorV(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                    const PrepContext& context);
// The consumer sales, one row per document.
PreparedData DetalleVentasConsumidor(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                     const PrepContext& context);
// The consumer sales book, one row per date and document type.
PreparedData LibroVentasConsumidorSer(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                      const PrepContext& context);
// The consumer sales book, one row per date and warehouse.
PreparedData LibroVentasConsumidorBod(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                      const PrepContext& context);

}  // namespace nv::report
