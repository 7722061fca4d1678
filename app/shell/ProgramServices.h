#pragma once

namespace nv {

// Installs the services every library reaches through the process: the
// prompter that shows the questions, the login and first-start windows, the
// error-reporting service, the handler of failures in control events, and the
// components created by name.
// Answers false, after telling the person why, when the program cannot start
// (for instance an unreadable secrets file).
bool installProgramServices();

}  // namespace nv
