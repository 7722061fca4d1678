#pragma once

namespace nv {

// Registers every window the program opens from its menus, toolbar and lists:
// the subsystems' menu targets and pick lists, and the security library's
// windows. The program calls it once at start; the layout check calls it to
// reach every window the program can.
void registerProgramWindows();

// Installs the windows of the start and the login of a company file. The
// program calls it once at start; tests install scripted ones instead.
void installProgramDialogs();

}  // namespace nv
