/*
 * Offers a number for a new sales document and checks numbers against the stored ones. propose()
 * reads the next number of the counter the scope selects, then steps forward through taken() until
 * one is free. Nothing is stored here.
 */
#include "app/documents/common/SalesNumberProposal.h"

#include "app/documents/common/SalesNumbering.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/documents/DocumentKeys.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/clsBodegas.h"

namespace nv {

QString SalesNumberProposal::propose(const SalesNumberScope& scope) const
{
    const DocumentCounter counter{scope.type->CRLO(), scope.tipo, scope.cash ? scope.cash->Efectivo() : QString(),
                                  scope.warehouse ? scope.warehouse->Bodega() : QString(), scope.type->Codigo()};
    // An empty key means the type keeps its own counter, read by its code.
    const QString key = counter.key();
    const QString next = key.isEmpty() ? m_documents.TipoTransacciones().Correlativo(scope.type->Codigo())
                                       : m_documents.Correlativos().GetCorrelativo(key);
    // A number the counter proposes is never one its scope already holds.
    const auto free = firstFreeSalesNumber(salesNumberText(next),
                                           [&](const QString& number) { return taken(scope, number); });
    // The fallback was not found free, so a caller cannot take the proposal as proof that the
    // number is unused.
    return free ? *free : salesNumberText(next);
}

bool SalesNumberProposal::taken(const SalesNumberScope& scope, const QString& number) const
{
    // An unsaved document that carries just the scope and the number, as the lookup compares
    // documents.
    clsTransaccion probe;
    probe.setCodigo(scope.type);
    probe.setTipo(scope.tipo);
    probe.setCuentaEfectivo(scope.cash);
    probe.setBodega(scope.warehouse);
    probe.setNumero(number);
    return m_documents.salesNumberTaken(probe);
}

}  // namespace nv
