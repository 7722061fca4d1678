/*
 * Runs a step and lets the error service decide what follows an NvError: run it again, go on with
 * the next step, or leave.
 */
#include "app/shell/ReportedStep.h"

#include "runtime/NvError.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

StepOutcome runReported(const QString& procedure, const std::function<void()>& step)
{
    for (int attempt = 0;; ++attempt) {
        try {
            step();
            return {};
        } catch (const NvError& error) {
            const qint16 answer = errorReporter()->report(error, procedure, false);
            // The step runs at most MaxRetries + 1 times; a Retry answered after that ends as
            // Leave.
            if (answer == ErrorReporter::Retry && attempt < MaxRetries)
                continue;
            if (answer == ErrorReporter::Next)
                return {StepOutcome::Next, answer};
            return {StepOutcome::Leave, answer};
        }
    }
}

}  // namespace nv
