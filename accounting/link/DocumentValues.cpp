/*
 * Copies what posting needs from a live transaction and its masters into a plain LinkDocument.
 * linkDocumentOf reads the header first, then each optional master, then the article lines and the
 * applied documents. The small helpers turn a null master into blank values, so the account rules
 * and the entry builder can work on the result without testing for masters. Lines marked as
 * removed are still copied, but with their flag off, and the entry builder skips them by that
 * flag.
 */
#include "accounting/link/DocumentValues.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsLineas.h"

namespace nv {

namespace {

// Takes the base type the masters share, so one function serves cash-flow concepts, cash boxes,
// warehouses, articles and article lines. The order matters: index 0 is what a placeholder ending
// in 1 selects.
std::array<QString, 3> accountsOf(const LedgerAccounts* master)
{
    if (!master)
        return {};
    return {master->Cuenta1(), master->Cuenta2(), master->Cuenta3()};
}

LinkParty partyOf(const clsCuentaCliente* party)
{
    if (!party)
        return {};
    // Filled by position, so the order must follow the fields of LinkParty. All the values are
    // account codes or names, and two swapped ones could go unnoticed by the compiler.
    return {party->Cuenta(),         party->Nombre(),          party->CuentaCliente(),
            party->CuentaCliente2(), party->CuentaProveedor(), party->CuentaProveedor2()};
}

LinkDocumentType typeOf(const clsTipoTransaccion* type)
{
    if (!type)
        return {};
    LinkDocumentType values;
    values.codigo = type->Codigo();
    values.nombre = type->Nombre();
    values.appContabilidad = type->AppContabilidad();
    values.contab1 = type->Contab1();
    values.contab2 = type->Contab2();
    values.ctbTipoContab = type->CTBTipoContab();
    values.ctbTipoPartida = type->CTBTipoPartida();
    // Fills the runs of T in account codes.
    values.idContab = type->IDContab();
    return values;
}

}  // namespace

LinkDocument linkDocumentOf(const clsTransaccion& document)
{
    LinkDocument values;
    values.type = typeOf(document.Codigo().get());
    values.control = document.CONTROL();
    values.numero = document.Numero();
    values.fecha = document.Fecha();
    values.nombre = document.Nombre();
    values.referencia = document.Referencia();
    values.concepto = document.Concepto();
    values.valorBruto = document.ValorBruto();
    values.valorDescuento = document.ValorDescuento();
    values.valorExento = document.ValorExento();
    values.valorImpuesto = document.ValorImpuesto();
    values.valorPercepcion = document.ValorPercepcion();
    values.tipo = document.Tipo();
    values.cuenta = partyOf(document.Cuenta().get());
    if (const auto& seller = document.Vendedor())
        values.vendedor = {{seller->Cuenta1(), seller->Cuenta2(), seller->Cuenta3()}, seller->IDContab()};
    if (const auto& flujo = document.CodigoFlujo()) {
        values.flujo = {accountsOf(flujo.get()), flujo->IDContab()};
        // For ordinary cash documents these two values choose the template; without a concept they
        // keep their defaults.
        values.flujoTipoMovimiento = flujo->TipoMovimiento();
        values.flujoEnlace = flujo->Enlace();
    }
    if (const auto& cash = document.CuentaEfectivo()) {
        // The identifier stays blank because no segment letter refers to the cash box.
        values.efectivo = {accountsOf(cash.get()), {}};
        values.efectivoCodigo = cash->Efectivo();
        values.efectivoCuenta = cash->Cuenta();
    }
    if (const auto& bodega = document.Bodega())
        values.bodega = {accountsOf(bodega.get()), bodega->IDContab()};
    // More than zero days makes posting take the type's second template code instead of its first.
    if (const auto& terms = document.FormaPago())
        values.formaPagoDias = terms->Dias();
    if (const auto& lines = document.TransaccionArticulos()) {
        for (const auto& line : *lines) {
            LinkArticleLine article;
            // A removed line gets no accounts, as its article is not read; its quantity and prices
            // are still copied.
            article.hasArticle = !line->isRemoved();
            if (article.hasArticle) {
                const auto& item = line->CodigoArticulo();
                article.articleAccounts = accountsOf(item.get());
                article.lineAccounts = accountsOf(item->Linea().get());
            }
            article.cantidad = line->Cantidad();
            article.precioCosto = line->PrecioCosto();
            article.precioVenta = line->PrecioVenta();
            values.articulos.append(article);
        }
    }
    if (const auto& applications = document.TransaccionDocumentos()) {
        for (const auto& line : *applications) {
            LinkAppliedDocument applied;
            // The number and party come from the document being settled, not from this one, so
            // each applied amount can be posted to its own party.
            applied.hasDocument = !line->isRemoved();
            if (applied.hasDocument) {
                applied.numero = line->Numero()->Numero();
                applied.cuenta = partyOf(line->Numero()->Cuenta().get());
            }
            applied.valor = line->Valor();
            values.documentos.append(applied);
        }
    }
    return values;
}

}  // namespace nv
