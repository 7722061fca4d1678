#pragma once

#include "platform/db/Connection.h"
#include "platform/errors/DataEnums.h"
#include "platform/errors/DataErrors.h"
#include "runtime/NvError.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <type_traits>

namespace nv {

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

// Where a write's failures are reported; the error service when none is given.
using FailureReport = std::function<void(const NvError& error, const QString& source)>;

// The write sequence every collection shares: the status a write leaves, its
// refusals, its transaction and failure handling, and its effects after the
// commit. Refusals leave SONotRight and are raised without a report; any
// other failure inside run() is reported, leaves SOProcessCancel and is
// raised again as `Raise` says.
class WriteCore {
public:
    // Under the write's source; as it was raised; or with "." and the write's
    // source added to the source it came with.
    enum class Raise { UnderSource, AsRaised, Extended };
    // What a refusal raised inside the write's transaction leaves: the status
    // it had, or SOProcessCancel (the write was rolled back).
    enum class RefusalInside { KeepsStatus, Cancels };

    WriteCore(StatusObjectEnum& status, QString source, FailureReport report = {}, Raise raise = Raise::UnderSource,
              RefusalInside refusalInside = RefusalInside::KeepsStatus);
    // For a collection that keeps no status of its own.
    explicit WriteCore(QString source, FailureReport report = {}, Raise raise = Raise::UnderSource);
    WriteCore(const WriteCore&) = delete;
    WriteCore& operator=(const WriteCore&) = delete;

    const QString& source() const { return m_source; }

    // Raises `code` (with `detail`) as a refusal: status SONotRight.
    [[noreturn]] void refuse(const DataErrorCode& code, const QString& detail = {});
    // `code` raised without a report and without touching the status (a
    // rule of the write refused it); inside run() it passes the handler.
    [[noreturn]] void reject(const DataErrorCode& code, const QString& detail = {}) const;
    // The write is given up (the thing it writes is gone): `code` raised
    // without a report, status SOProcessCancel.
    [[noreturn]] void abandon(const DataErrorCode& code, const QString& detail = {});

    template <class Work>
    auto run(Work&& work)
    {
        try {
            return work();
        } catch (const WriteRefusal& refusal) {
            if (m_refusalInside == RefusalInside::Cancels &&
                (m_status == StatusObjectEnum::SOBeginTrans || m_status == StatusObjectEnum::SOProcessing))
                m_status = StatusObjectEnum::SOProcessCancel;
            throw refusal.error;
        } catch (const NvError& error) {
            fail(error);
        }
    }

    // The object a write is about, found by `lookup`; when it is not found
    // the failure is reported and 0x8004020E raised without a second report.
    template <class Lookup>
    auto locate(Lookup&& lookup)
    {
        try {
            return lookup();
        } catch (const NvError& error) {
            cancel(error);
            throw WriteRefusal{dataError(dataerr::RecordNotFound, m_source)};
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

    // The same without effects outside the rows.
    template <class Work>
    auto transact(db::Connection& connection, Work&& work)
    {
        WriteEffects none;
        return transact(connection, none, std::forward<Work>(work));
    }

private:
    // Reports `error` and leaves SOProcessCancel.
    void cancel(const NvError& error);
    [[noreturn]] void fail(const NvError& error);

    StatusObjectEnum m_ownStatus = StatusObjectEnum::SONormal;
    StatusObjectEnum& m_status;
    QString m_source;
    FailureReport m_report;
    Raise m_raise;
    RefusalInside m_refusalInside;
};

namespace db {
struct RecordSource;
}

// Refuses the write (dataerr::ChangedSinceShown) when the record of `key` in
// `source` is not the one a list showed as `shown`: another workstation changed
// or deleted it since, maybe while the write's question was up. Asked inside
// the write's transaction; an empty `shown` is not compared.
void refuseUnlessAsShown(const WriteCore& write, db::Connection& connection, const db::RecordSource& source,
                         const QString& key, const QByteArray& shown);

}  // namespace nv
