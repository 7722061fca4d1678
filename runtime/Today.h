#pragma once

#include <QDate>

namespace nv {

// The local date, as QDate::currentDate gives it. Reading the clock costs a
// look at the time zone file, and objects made by the hundred for a read
// default their dates to today: the date is kept for at most a second, and
// never past the local midnight.
QDate today();

}  // namespace nv
