#pragma once

#include "reports/engine/ReportServices.h"

#include <QString>

namespace nv::report {

// A statement on one scratch table: "%1" in the text becomes its reference.
QString onTable(const char* statement, const QString& table);

// The stored query copied into a new scratch table, as it comes.
PreparedData plainCopy(const char* query, ReportCommand& command, ScratchStore& scratch);

// A selector of the dialog's items, found by name in any letter case; a
// missing item, Null or empty text reads as 0.
qint16 dialogOption(const clsParameters& parameters, const QString& name);

}  // namespace nv::report
