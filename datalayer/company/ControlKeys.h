#pragma once

#include <QtGlobal>

namespace nv {

namespace db {
class Connection;
}

// Appends a row to the year file's `control` table and answers its number,
// the start of every control key. The row belongs to whatever transaction is
// open; when that transaction is rolled back, SQLite would give the same
// number again, so the numbers this process has handed out are remembered per
// file and a number at or below them is replaced by the next one above.
qint64 takeControlNumber(db::Connection& year);

}  // namespace nv
