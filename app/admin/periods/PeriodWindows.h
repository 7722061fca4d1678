#pragma once

namespace nv {

// Registers the period commands for their menu commands, and the processes
// a host application runs by name.
void registerPeriodWindows();

}  // namespace nv
