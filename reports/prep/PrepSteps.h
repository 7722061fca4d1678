#pragma once

#include "reports/prep/PrepareReportData.h"
#include "runtime/Currency.h"

#include <functional>

namespace nv::db {
class Recordset;
}

namespace nv::report {

// Small steps the preparations of books, stock reports and lists share.
namespace prep {

// The table name quoted for a statement on the scratch schema.
QString onTemp(const QString& table);

// A report option of the dialog's bag, found by name in any case: a missing,
// Null or empty item counts 0; a value that is no whole number is an error.
qint64 option(const clsParameters& parameters, const char* name);

// Copies the stored query of that name into a new scratch table as it comes.
PreparedData copied(ScratchStore& scratch, const char* query, ReportCommand& command);

// Writes 1..n into Item in the table's stored order.
void numberLines(ScratchStore& scratch, const QString& table);

// An amount as a scratch column or a computed SQL figure carries it:
// declared columns read as Currency, computed ones as ten-thousandths.
Currency amount(const Value& value);

// Visits the rows of a scratch table in stored order, each with its rowid.
void eachRow(ScratchStore& scratch, const QString& table, const QString& columns,
             const std::function<void(qint64 rowid, const db::Recordset& row)>& visit);

// Runs a stored query of the year file on the command and answers its rows.
void readQuery(ScratchStore& scratch, const QString& queryName, const ReportCommand& command,
               const std::function<void(const db::Recordset& row)>& visit);

}  // namespace prep
}  // namespace nv::report
