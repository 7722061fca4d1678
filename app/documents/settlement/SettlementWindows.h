#pragma once

namespace nv {

class frmOpenLiquidacion;

// The settlement window of the working year, while it is loaded; none otherwise.
frmOpenLiquidacion* settlementWindow();

// Registers the command that shows the settlement window, loading it with the
// current working year when it is not loaded.
void registerSettlementWindows();

}  // namespace nv
