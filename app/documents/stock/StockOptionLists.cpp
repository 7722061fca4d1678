/*
 * Turns warehouses and transaction types into the entry texts of the option lists. Warehouses keep
 * the order of their collection.
 */
#include "app/documents/stock/StockOptionLists.h"

#include "app/documents/common/OptionDialog.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/stock/clsBodegas.h"

namespace nv {

namespace {

constexpr qint16 InventoryEditor = 0;

}  // namespace

QStringList warehouseEntries(clsBodegas& warehouses)
{
    QStringList entries;
    for (const auto& warehouse : warehouses)
        entries << OptionDialog::entry(warehouse->Bodega(), warehouse->Nombre());
    return entries;
}

QStringList inventoryTypeEntries(clsTipoTransacciones& types)
{
    QStringList entries;
    for (const auto& type : types) {
        // Types of other editors are dropped, so the result can be empty although types are
        // defined.
        if (type->Gui() == InventoryEditor)
            entries << OptionDialog::entry(type->Codigo(), type->Nombre());
    }
    return OptionDialog::byCode(entries);
}

}  // namespace nv
