#pragma once

namespace nv {

// Registers the period commands for their menu commands.
void registerPeriodWindows();

}  // namespace nv
