#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// The article master with its prices as stored.
PreparedData MaestroArticulos(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                              const PrepContext& context);
// Average cost, stock and the five prices with the company's tax.
PreparedData ArticulosCostoPrecio(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                  const PrepContext& context);
// Price 1 without and with the company's tax.
PreparedData ArticulosPrecio1Impuesto(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                      const PrepContext& context);
// The articles by location, prices with the company's tax.
PreparedData ArticulosUbicacion(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext& context);
// The customer and supplier accounts by salesperson.
PreparedData MaestroCuentas(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                            const PrepContext& context);

// A price with the tax at `rate` percent, rounded to 2 places half to even.
double priceWithTax(double price, Currency rate);

}  // namespace nv::report
