#pragma once

#include "datalayer/frame/YearContext.h"
#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/errors/DataEnums.h"
#include "platform/errors/DataErrors.h"
#include "platform/writes/WriteCore.h"

#include <QDate>
#include <QString>

namespace nv {

namespace db {
class Command;
class Recordset;
}  // namespace db

// The data layer's write path: the shared write sequence with the checks
// of a year (read-only months, the logged-in user's rights, role requests).
class WritePath : public WriteCore {
public:
    WritePath(StatusObjectEnum& status, QString source, Raise raise = Raise::UnderSource,
              RefusalInside refusalInside = RefusalInside::KeepsStatus);

    // The month of `date` is read-only: 0x80040210.
    void checkMonth(const YearContext& year, const QDate& date);
    // The date lies in another year than the working year's: 0x80040210 with the dates.
    void checkYear(const YearContext& year, const QDate& date);
    // The logged-in user lacks the right for `action`: 0x80040208, 0x80040209 or 0x8004020A.
    void checkRight(const YearContext& year, RoleAction action);
    // The company's role request for `role` refuses `action`: the same errors.
    void checkRole(const YearContext& year, RoleAction action, const QString& role);
};

// The logged-in user's code; raises run-time error 91 when nobody is logged in.
QString loggedUserCode(const YearContext& year);

// The rows of a query, read at once.
db::Recordset staticRows(const db::Command& select);
// Drops from an open recordset what a rolled-back write appended through it
// (a pending row, row ids of rows that are gone); a failure is only reported.
void forgetRolledBackRows(db::Recordset& rows, const QString& procedure);

}  // namespace nv
