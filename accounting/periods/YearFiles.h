#pragma once

#include <QString>

namespace nv {

namespace db {
class Connection;
}

// The key another year's file opens with when it is attached: the
// installation's database password for an encrypted file, none for a plain one.
QString fileKey(const db::Connection& connection);

}  // namespace nv
