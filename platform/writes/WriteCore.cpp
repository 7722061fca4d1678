/*
 * Turns what happens inside a write into a status and an exception for its caller. A refusal
 * travels as WriteRefusal, which run() unwraps into its plain NvError without a report, while
 * another NvError goes through fail(), which reports it, marks the write cancelled and raises
 * again. The status is held by reference, so the caller can still read it after the exception.
 * Effects outside the rows are queued on the connection until the transaction settles.
 */
#include "platform/writes/WriteCore.h"

#include "platform/db/RowDigest.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

namespace {

FailureReport toErrorService()
{
    return [](const NvError& error, const QString& source) { errorReporter()->report(error, source, true); };
}

}  // namespace

void settleAfterCommit(db::Connection& connection, const QString& source, WriteEffects effects)
{
    // The collection may be gone by the time the caller's transaction ends.
    const auto guarded = [owner = effects.owner, source](std::function<void()> work) {
        // The owner is tested when the work runs, not when it is queued. An NvError ends here,
        // because by then the write is settled.
        return [owner, source, work = std::move(work)] {
            if (!owner)
                return;
            try {
                work();
            } catch (const NvError& e) {
                errorReporter()->report(e, source, true);
            }
        };
    };
    if (effects.restore)
        connection.onRollback(guarded(std::move(effects.restore)));
    if (effects.announce)
        connection.afterCommit(guarded(std::move(effects.announce)));
}

WriteCore::WriteCore(StatusObjectEnum& status, QString source, FailureReport report, Raise raise,
                     RefusalInside refusalInside)
    : m_status(status),
      m_source(std::move(source)),
      m_report(report ? std::move(report) : toErrorService()),
      m_raise(raise),
      m_refusalInside(refusalInside)
{
    // A status left by an earlier write is cleared as soon as the object is built.
    m_status = StatusObjectEnum::SONormal;
}

// m_ownStatus is only bound here; its initializer runs in the target constructor, ahead of the
// body that assigns through the reference.
WriteCore::WriteCore(QString source, FailureReport report, Raise raise)
    : WriteCore(m_ownStatus, std::move(source), std::move(report), raise)
{
}

void WriteCore::refuse(const DataErrorCode& code, const QString& detail)
{
    m_status = StatusObjectEnum::SONotRight;
    throw WriteRefusal{dataError(code, m_source, detail)};
}

void WriteCore::reject(const DataErrorCode& code, const QString& detail) const
{
    throw WriteRefusal{dataError(code, m_source, detail)};
}

void WriteCore::abandon(const DataErrorCode& code, const QString& detail)
{
    m_status = StatusObjectEnum::SOProcessCancel;
    throw WriteRefusal{dataError(code, m_source, detail)};
}

void WriteCore::cancel(const NvError& error)
{
    m_report(error, m_source);
    m_status = StatusObjectEnum::SOProcessCancel;
}

void WriteCore::fail(const NvError& error)
{
    cancel(error);
    switch (m_raise) {
    case Raise::AsRaised: throw;  // called from the handler: the error as it was raised
    case Raise::Extended: throw withMethodSource(error, m_source);
    case Raise::UnderSource: break;
    }
    // Number and description survive and only the source is replaced.
    throw NvError(error.number(), error.description(), m_source);
}

void refuseUnlessAsShown(const WriteCore& write, db::Connection& connection, const db::RecordSource& source,
                         const QString& key, const QByteArray& shown)
{
    // A key without a version yields an empty array, which differs from a filled `shown`, so a
    // deleted record is refused too.
    if (!shown.isEmpty() && db::recordVersions(connection, source, {key}).value(key) != shown)
        write.reject(dataerr::ChangedSinceShown);
}

}  // namespace nv
