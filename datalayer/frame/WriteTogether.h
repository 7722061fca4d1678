#pragma once

#include <functional>

namespace nv {

class YearContext;

// Runs `work` in one transaction on the year's file (a savepoint inside a
// caller's): the collections' writes it makes commit together or not at all,
// and their events and cached items follow the outermost commit. Whatever
// `work` raises rolls everything back and reaches the caller.
void writeTogether(const YearContext& year, const std::function<void()>& work);

}  // namespace nv
