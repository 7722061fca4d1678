#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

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

// Where the year's file stands: it moves on whenever a write to it commits,
// here or at another workstation, so with two equal stamps whatever was read
// between them still stands. None while the year has no file.
struct YearStamp {
    qint64 others = 0;
    qint64 own = 0;
    bool operator==(const YearStamp&) const = default;
};
std::optional<YearStamp> yearStamp(const YearContext& year);

}  // namespace nv
