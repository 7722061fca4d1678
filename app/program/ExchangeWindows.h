#pragma once

namespace nv {

// Registers the menu targets of the branch exchange, "Exportar informacion
// sucursales" and "Importar informacion sucursales", and the exporter the
// daily close creates by name.
void registerExchangeWindows();

}  // namespace nv
