#pragma once

#include "platform/errors/ReportedStep.h"

#include <QString>
#include <functional>

namespace nv {

// Runs a window's save (or delete) as runReported does, with one difference: a
// write the data layer refused because another workstation changed the record
// after it was opened, or because other records use it (a delete of a used
// master), is told in one plain message with one button (nothing was written;
// the window keeps what was typed) and ends as Leave.
StepOutcome runSaveReported(const QString& window, const std::function<void()>& save);

}  // namespace nv
