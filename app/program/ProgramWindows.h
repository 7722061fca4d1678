#pragma once

namespace nv {

// Registers every window the program opens from its menus, toolbar and lists:
// the subsystems' menu targets and pick lists. The program calls it once at
// start; the layout check calls it to reach every window the program can.
void registerProgramWindows();

}  // namespace nv
