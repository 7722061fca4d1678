#pragma once

#include "datalayer/frame/YearContext.h"
#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/errors/DataEnums.h"
#include "platform/errors/DataErrors.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <type_traits>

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

// What a write changes outside its rows. `announce` (events, cached items,
// counts) runs once the outermost transaction commits; `restore` (the written
// objects as they were) runs when the write or a caller's transaction around
// it rolls back. Neither runs once `owner` is gone; their failures are
// reported under the write's source and the write stands.
struct WriteEffects {
    QPointer<QObject> owner;
    std::function<void()> announce;
    std::function<void()> restore;
};

// Ties `effects` to the fate of the writes made so far on `connection`:
// announce after the outermost commit (at once outside a transaction),
// restore after a rollback of a level that holds them.
void settleAfterCommit(db::Connection& connection, const QString& source, WriteEffects effects);

// The one write path of the collections: the status a write leaves, its
// checks, its transaction and failure handling, and its effects after the
// commit. Refusals leave SONotRight and are raised without a report; any
// other failure inside run() is reported to the error service, leaves
// SOProcessCancel and is raised again with the write's source.
class WritePath {
public:
    WritePath(StatusObjectEnum& status, QString source);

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

    // Runs `work` in one transaction of `connection` (a savepoint inside a
    // caller's transaction): status SOBeginTrans, then SOProcessing inside it.
    // When the work fails, the transaction is rolled back and `effects.restore`
    // runs before the failure goes on; once it commits, the effects wait for
    // the outermost commit (settleAfterCommit). The work may change `effects`.
    template <class Work>
    auto transact(db::Connection& connection, WriteEffects& effects, Work&& work)
    {
        m_status = StatusObjectEnum::SOBeginTrans;
        try {
            db::Transaction tx(connection);
            m_status = StatusObjectEnum::SOProcessing;
            if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                work();
                tx.commit();
                settleAfterCommit(connection, m_source, std::move(effects));
            } else {
                auto result = work();
                tx.commit();
                settleAfterCommit(connection, m_source, std::move(effects));
                return result;
            }
        } catch (...) {
            if (effects.restore)
                effects.restore();
            throw;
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
