#pragma once

#include "reports/prep/PrepareReportData.h"

namespace nv::report {

// Purchases by article.
PreparedData ComprasArticulo(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                             const PrepContext& context);
// Sales by article: the kind ("opc" 1 general, 2 salesperson, 3 customer,
// 4 NRC) and "Resumen" choose the query; another kind runs nothing.
PreparedData VentasArticulo(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                            const PrepContext& context);
// Sales and costs by article: "Consolidado" first, then "Resumen".
PreparedData VentasCostosArticulo(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                  const PrepContext& context);
PreparedData VentasArticuloCuenta(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                  const PrepContext& context);
PreparedData VentasDocumento(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                             const PrepContext& context);
PreparedData VentasFacturacion(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                               const PrepContext& context);
PreparedData VentasFacturacionCobro(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                    const PrepContext& context);
// The invoicing rows stored by document type, date and number.
PreparedData FacturacionTipoDoc(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext& context);

}  // namespace nv::report
