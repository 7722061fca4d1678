#pragma once

namespace nv {

// Installs the services every library reaches through the process: the
// prompter that shows the questions, the login and first-start windows, the
// error-reporting service, the handler of failures in control events, the
// components created by name and the collections every working year holds.
// Answers false, after telling the person why, when the program cannot start
// (for instance an unreadable secrets file).
bool installProgramServices();

}  // namespace nv
