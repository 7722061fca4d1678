#pragma once

#include "runtime/NvError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace nv {

// What a period worker answers: 1 done, 0 nothing to do, -1 failed (with the
// error that stopped it, already reported), and the notices it reported
// while it went on.
struct ProcResult {
    int code = 1;
    std::optional<NvError> error;
    QStringList notices;
    // The error has already been put before the user; callers list only the notices.
    bool errorShown = false;
    // Why the worker wrote nothing, for the person to act on (not a fault of
    // the program): shown as a plain message, never logged.
    QString refusal{};

    bool failed() const { return code < 0; }
};

namespace procresult {

// Runs a worker's body. Its answer is the result's code; an error it raises
// is reported once to the error-reporting service under `procedure` and
// `className` with `flag`, and the result is -1. Nothing is raised. The
// service shows the reports whose `flag` is false.
ProcResult run(const QString& procedure, const QString& className, bool flag, const std::function<int()>& body);

// Runs a worker's body whose errors its caller reports: an error it raises
// becomes the result's (under `source` when it names none), with -1.
ProcResult capture(const QString& source, const std::function<int()>& body);

}  // namespace procresult

}  // namespace nv
