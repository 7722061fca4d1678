/*
 * Runs a step, turns whatever it throws into an NvError, and lets the error service's answer
 * choose between another run, the next step and leaving.
 */
#include "platform/errors/ReportedStep.h"

#include "runtime/NvError.h"
#include "platform/errors/ErrorReporter.h"

#include <optional>

namespace nv {

StepOutcome runReported(const QString& procedure, const std::function<void()>& step)
{
    for (int attempt = 0;; ++attempt) {
        std::optional<NvError> failure;
        try {
            step();
            return {};
        } catch (...) {
            // Every exception, not only the program's own: none may cross Qt's event loop.
            failure = NvError::fromCurrentException(procedure);
        }
        const qint16 answer = errorReporter()->report(*failure, procedure, false);
        // The step runs at most four times. A fourth Retry falls through to Leave, while the
        // outcome's answer still holds Retry.
        if (answer == ErrorReporter::Retry && attempt < MaxRetries)
            continue;
        if (answer == ErrorReporter::Next)
            return {StepOutcome::Next, answer};
        return {StepOutcome::Leave, answer};
    }
}

}  // namespace nv
