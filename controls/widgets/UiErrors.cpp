/*
 * Catches what an action throws and passes it to one process-wide handler, or to the error
 * reporter while that handler is empty.
 */
#include "controls/widgets/UiErrors.h"

#include "platform/errors/ErrorReporter.h"

namespace nv {

namespace {

// Built on first use, so a handler can be installed even during static initialisation.
UiErrorHandler& installedHandler()
{
    static UiErrorHandler handler;
    return handler;
}

void report(const NvError& error, const QString& control)
{
    if (const auto& handler = installedHandler()) {
        handler(error, control);
        return;
    }
    errorReporter()->report(error, control, false);
}

}  // namespace

void setUiErrorHandler(UiErrorHandler handler)
{
    installedHandler() = std::move(handler);
}

void runGuarded(const QString& control, const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        // Whatever was thrown: nothing may unwind through Qt's event loop.
        report(NvError::fromCurrentException(control), control);
    }
}

}  // namespace nv
