#pragma once

#include "reports/engine/ReportCommand.h"
#include "reports/layouts/ReportData.h"

namespace nv::db {
class Connection;
}

namespace nv::report::addons {

// The rows of a stored query of the year file, each value typed by the
// query's column declaration (amounts as Currency, dates as dates, Null kept).
DataLevel queryRows(db::Connection& connection, const QString& queryName, const ReportCommand& command);

}  // namespace nv::report::addons
