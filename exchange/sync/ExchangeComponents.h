#pragma once

namespace nv {

// Registers the branch exporter "TQSINC16.clsSincExport" with the component
// registry, for the daily close, which creates it by name. Once per process.
void registerExchangeComponents();

}  // namespace nv
