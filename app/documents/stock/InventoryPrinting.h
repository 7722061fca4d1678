#pragma once

#include "app/documents/stock/InventoryPrintBag.h"

namespace nv {

class clsTransaccion;
class clsTransacciones;

// Prints a stored inventory document on the layout stored under its type's
// code, on the workstation's printer; a type without a layout prints nothing.
void printInventoryDocument(const clsTransaccion& document, clsTransacciones& documents,
                            const InventoryPrintFormats& formats);

}  // namespace nv
