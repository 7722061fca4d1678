#pragma once

namespace nv {

class frmListFacturacionCargo;

// Registers the compound-invoice list with the menu command "Facturacion con cuenta ajena".
void registerCompoundWindows();

// The list once opened; none before.
frmListFacturacionCargo* compoundList();

}  // namespace nv
