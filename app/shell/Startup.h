#pragma once

#include <QStringList>
#include <memory>

namespace nv {

class frmMainSystem;

// How the start ended: the main window when the program goes on running.
struct StartResult {
    std::unique_ptr<frmMainSystem> window;
    int exitCode = 0;
};

// The start of the program. Arguments are handled as the command line and end
// the program. Otherwise: the splash window, the workstation configuration,
// the module switches, the main window loaded and shown, the user tracker, and
// the most recent company file opened through the login. While no company
// is open the person may open or create one; leaving ends the program with
// "no se logro accesar la base de datos".
StartResult startNorvanta(const QStringList& arguments);

}  // namespace nv
