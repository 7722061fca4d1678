#pragma once

#include "platform/errors/ReportedStep.h"

#include <QString>
#include <functional>

namespace nv {

// Runs a window's save as runReported does, with one difference: a save the
// data layer refused because another workstation changed the record after it
// was opened is told in one plain message with one button (nothing was
// written; the window keeps what was typed) and ends as Leave.
StepOutcome runSaveReported(const QString& window, const std::function<void()>& save);

}  // namespace nv
