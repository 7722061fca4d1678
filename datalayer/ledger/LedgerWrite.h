#pragma once

#include "datalayer/frame/YearContext.h"
#include "runtime/NvError.h"
#include "platform/errors/DataEnums.h"
#include "platform/errors/DataErrors.h"

#include <QDate>
#include <QString>

namespace nv {

namespace db {
class Command;
class Recordset;
}  // namespace db

// An error a write raises to its caller as it is, without a report: a refusal
// or a balance error found inside the write's transaction.
struct WriteRefusal {
    NvError error;
};

// The frame of one write of the chart of accounts or the journal: the status it
// leaves, its checks and its failure handling. Refusals leave SONotRight and
// are raised without a report; any other failure inside run() is reported to
// the error service, leaves SOProcessCancel and is raised again with the
// write's source. The checks and rejections are made inside run(); the
// transactions are scoped inside the work, so a failure rolls back whatever
// the status says.
class LedgerWrite {
public:
    LedgerWrite(StatusObjectEnum& status, QString source);

    const QString& source() const { return m_source; }

    // The month of `date` is read-only: 0x80040210.
    void checkMonth(const YearContext& year, const QDate& date);
    // The logged-in user lacks the right for `action`: 0x80040208, 0x80040209 or 0x8004020A.
    void checkRight(const YearContext& year, RoleAction action);
    // The company's role request for `role` refuses `action`: the same errors.
    void checkRole(const YearContext& year, RoleAction action, const QString& role);
    // Raises `code` (with `detail`) as a refusal: status SONotRight.
    [[noreturn]] void refuse(const DataErrorCode& code, const QString& detail = {});
    // `code` raised without a report and without touching the status (a
    // rule of the write refused it); inside run() it passes the handler.
    [[noreturn]] void reject(const DataErrorCode& code, const QString& detail = {}) const;

    template <class Work>
    auto run(Work&& work)
    {
        try {
            return work();
        } catch (const WriteRefusal& refusal) {
            throw refusal.error;
        } catch (const NvError& error) {
            fail(error);
        }
    }

private:
    [[noreturn]] void fail(const NvError& error);

    StatusObjectEnum& m_status;
    QString m_source;
};

// The logged-in user's code; raises run-time error 91 when nobody is logged in.
QString loggedUserCode(const YearContext& year);

// The rows of a query, read at once.
db::Recordset staticRows(const db::Command& select);
// Drops from an open recordset what a rolled-back write appended through it
// (a pending row, row ids of rows that are gone); a failure is only reported.
void forgetRolledBackRows(db::Recordset& rows, const QString& procedure);

}  // namespace nv
