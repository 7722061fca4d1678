#pragma once

#include <sqlcipher/sqlite3.h>

namespace nv::db::detail {

// IIf, Year, Month, Day, DatePart, now(), date() (local), Nz, Val.
void registerSqlFunctions(sqlite3* db);

}  // namespace nv::db::detail
