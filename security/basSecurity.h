#pragma once

#include <QString>
#include <functional>

namespace nv {

class NvError;

// What a handler of the library's windows does after a run-time failure.
enum ErrorActionEnum : qint16 { ErrorRepeat = 0, ErrorNext = 1, ErrorLeave = 2 };

// Shows the failure to the person (through the process prompter, titled with
// the window's caption) and answers ErrorLeave: a failing step is never
// repeated, so a persistent failure cannot keep a window in a loop.
qint16 AskErrorAction(const QString& windowName, const NvError& error);

// Runs one event handler of a library window: any failure is shown through
// AskErrorAction and ends the handler (no exception crosses Qt's event loop).
void runHandler(const QString& windowName, const std::function<void()>& handler);

}  // namespace nv
