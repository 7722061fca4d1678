/*
 * Turns the posting flags of a document type into switches for the editor's fields, and decides
 * whether a document may move from one type to another. Tax and term are worked out first for both
 * layouts, then the switches of the grid or of the compact header, and withholding last because it
 * overrides earlier results.
 */
#include "app/documents/stock/InventoryArrangement.h"

#include "datalayer/documents/clsTipoTransacciones.h"

namespace nv {

InventoryArrangement inventoryArrangement(const clsTipoTransaccion& type, bool serialModule)
{
    InventoryArrangement a;
    a.grid = type.AppInventario() || type.Codigo() == LinesWithoutStockType;
    // Goods moved between warehouses carry no tax: nothing to type.
    a.taxEnabled = (type.AppImpuesto() || type.AppContabilidad()) && !type.IsTraslado();
    a.termEnabled = type.AppVentas() || type.Appcxc() || type.Appcxp() || type.AppContabilidad();
    if (a.grid) {
        // The compact-only switches keep their false defaults here.
        a.serialAnnexShown = serialModule;
    } else {
        a.exemptAndDiscountEnabled = type.AppVentas() || type.AppImpuesto() || type.AppContabilidad();
        a.grossShown = true;
        a.salespersonShown = a.termEnabled && type.Appcxc();
        a.finalNumberShown = type.AppImpuesto() && type.UsaRangoCo() == 1 && type.LibroImpuesto() == 3;
        a.bookDateShown = type.AppImpuesto() && type.LibroImpuesto() == 1;
    }
    a.withholding = type.AppImpuesto() && type.IsRetencion();
    // Must stay after the assignments above: a withholding type has AppImpuesto set, which would
    // otherwise leave these inputs open.
    if (a.withholding) {
        a.taxEnabled = false;
        a.exemptAndDiscountEnabled = false;
    }
    return a;
}

}  // namespace nv

namespace nv {

bool recodeCompatible(const clsTipoTransaccion& from, const clsTipoTransaccion& to)
{
    return from.AppContabilidad() == to.AppContabilidad() && from.Appcxc() == to.Appcxc()
           && from.Appcxp() == to.Appcxp() && from.AppInventario() == to.AppInventario();
}

}  // namespace nv
