#pragma once

#include <QStringList>

namespace nv {

class clsBodegas;
class clsTipoTransacciones;

// The entries the inventory option dialogs list: every warehouse, and every
// type of the inventory editor (editor kind 0), by code.
QStringList warehouseEntries(clsBodegas& warehouses);
QStringList inventoryTypeEntries(clsTipoTransacciones& types);

}  // namespace nv
