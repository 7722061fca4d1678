#pragma once

#include "runtime/NvError.h"

#include <QString>

#include <functional>

namespace nv {

// A failure raised by a window's handler of a control event must never unwind
// through Qt's event loop (that ends the program). Controls run their event
// handlers through `runGuarded`, which hands any failure to the installed
// handler together with the control's name; the program installs one that
// passes it to the error-reporting service.
using UiErrorHandler = std::function<void(const NvError& error, const QString& control)>;

// Installs `handler` (an empty one restores the default: the error-reporting service).
void setUiErrorHandler(UiErrorHandler handler);

// Runs `action`; whatever it throws goes to the handler (an exception that is
// not the program's error as the internal error 51) and ends the action.
void runGuarded(const QString& control, const std::function<void()>& action);

}  // namespace nv
