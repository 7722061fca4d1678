#pragma once

#include <memory>

namespace nv {

namespace db {
class Connection;
}

// A working year handed to a period worker: the open connection of its file
// and its number. The year is this number, never read from the file's path.
struct YearRef {
    std::shared_ptr<db::Connection> connection;
    int year = 0;

    // A worker given an unset year does nothing.
    bool isSet() const;
};

}  // namespace nv
