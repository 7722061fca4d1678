#pragma once

#include <sqlcipher/sqlite3.h>

namespace nv::db::detail {

// IIf, Year, Month, Day, DatePart, now(), date() (local), Nz, Val, and for
// imports nv_cur (decimal text to ten-thousandths) and nv_str (Jet's Str).
void registerSqlFunctions(sqlite3* db);

}  // namespace nv::db::detail
