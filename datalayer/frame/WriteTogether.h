#pragma once

#include <functional>

namespace nv {

class YearContext;

// Runs `work` in one transaction on the year's file (a savepoint inside a
// caller's): the collections' writes it makes commit together or not at all,
// and their events and cached items follow the outermost commit. Whatever
// `work` raises rolls everything back and reaches the caller.
void writeTogether(const YearContext& year, const std::function<void()>& work);

// Runs `work`, reads of the collections only, as one read of the year's file:
// the file is locked and checked once rather than once a statement, and every
// read sees it as the first one did. Other workstations' writes wait until it
// ends, so `work` asks the user nothing; a write in it ends the shared read first.
void readTogether(const YearContext& year, const std::function<void()>& work);

}  // namespace nv
