#pragma once

namespace nv {

// Installs the services every library reaches through the process: the
// prompter that shows the questions, the error-reporting service, the handler
// of failures in control events, the components created by name and the
// collections every working year holds. The windows of the start and the
// login come from the program's windows (installProgramDialogs).
// Answers false, after telling the person why, when the program cannot start
// (for instance an unreadable secrets file).
bool installProgramServices();

}  // namespace nv
