#pragma once

#include <QString>
#include <functional>

namespace nv::test {

// Runs `operation` in a child process that ends at once, as a kill or a power
// cut would end it, when it reaches the `occurrence`th step named `step` (see
// datafiles::reachStep). True when the child ended there.
bool killedAt(const QString& step, int occurrence, const std::function<void()>& operation);

// Runs `operation` in `count` child processes, as on as many workstations,
// released together once all are started. True when every one answered true.
bool allSucceedTogether(int count, const std::function<bool()>& operation);

}  // namespace nv::test
