#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace nv {

// How a step run under the error-reporting service ended.
struct StepOutcome {
    enum End {
        Ran,    // the step ran to its end
        Next,   // it failed and the answer was to go on with the next step
        Leave,  // it failed and the answer was to leave the procedure
    };
    End end = Ran;
    // The service's last answer (meaningful when the step failed): some
    // procedures give the answer 2 a meaning of their own.
    qint16 answer = 0;

    bool ran() const { return end == Ran; }
    bool failed() const { return end != Ran; }
};

// Runs one step of a procedure. A failure (any exception; one that is not the
// program's error as the internal error 51) is reported as `procedure` and the
// answer decides: run the step again (at most MaxRetries times in a row, after
// which the procedure is left), go on with the next step, or leave.
StepOutcome runReported(const QString& procedure, const std::function<void()>& step);

inline constexpr int MaxRetries = 3;

}  // namespace nv
