/*
 * Stores, removes and looks up the closed days of a year as rows of LockDates, on the connection
 * of the year handed to connect(). The operations run their database work inside guarded(), which
 * reports a failure and then either answers a fallback or raises the error again. add() writes its
 * range in one transaction and leaves the NewItem events to the connection, so listeners hear of a
 * day after it is committed. Before connect() has been called, connection() raises ObjectNotSet
 * and the operations fail instead of answering.
 */
#include "datalayer/company/clsLockDates.h"

#include "datalayer/frame/YearContext.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "security/clsUser.h"

#include <QList>
#include <QPointer>
#include <utility>

namespace nv {

namespace {

// Days travel as "yyyy-MM-dd" and are compared on the date part of Fecha only,
// so a closed day stored with a time of day still counts.
Value dayText(const QDate& day)
{
    return Value(day.toString(QStringLiteral("yyyy-MM-dd")));
}

}  // namespace

clsLockDates::clsLockDates(QObject* parent) : QObject(parent) {}

clsLockDates::~clsLockDates() = default;

bool clsLockDates::connect(YearContext& year)
{
    m_year = &year;
    return true;
}

db::Connection& clsLockDates::connection() const
{
    if (!m_year || !m_year->yearConnection())
        throw NvError::runtime(rt::ObjectNotSet);
    return *m_year->yearConnection();
}

template <class Result, class Work>
Result clsLockDates::guarded(const QString& procedure, Result onInvalidArgument, Work work)
{
    // Catches NvError only; an exception of another type passes through without a report. The new
    // error keeps number and description but replaces the source.
    try {
        return work();
    } catch (const NvError& e) {
        errorReporter()->report(e, procedure, true);
        if (e.number() == rt::InvalidArgument)
            return onInvalidArgument;
        throw NvError(e.number(), e.description(), procedure);
    }
}

qint32 clsLockDates::add(const QDate& pFechaI, const QDate& pFechaF)
{
    QList<std::pair<qint32, QDate>> stored;
    bool committed = false;
    guarded(QStringLiteral("clsLockDates.Add"), 0, [&] {
        // From 30 January to 2 February the loop visits four days; with no valid end, last equals
        // pFechaI and it runs once.
        const QDate last = pFechaF.isValid() ? pFechaF : pFechaI;
        const std::shared_ptr<clsUser> user = m_year ? m_year->loggedUser() : nullptr;
        if (!user)
            throw NvError::runtime(rt::ObjectNotSet);
        db::Connection& conn = connection();
        // All the days or none.
        db::Transaction tx(conn);
        for (QDate day = pFechaI; day.isValid() && day <= last; day = day.addDays(1)) {
            // Uses isClosed() and not IsLock(), so a failure is reported once, under the name of
            // add.
            if (isClosed(day))
                continue;
            db::Command insert(conn, QStringLiteral("INSERT INTO LockDates (Fecha, User, DateEdit) "
                                                    "VALUES (:fecha, :user, :dateEdit)"));
            insert.bind(QStringLiteral("fecha"), Value(day))
                .bind(QStringLiteral("user"), Value(user->User()))
                .bind(QStringLiteral("dateEdit"), Value(QDateTime::currentDateTime()));
            insert.execute();
            stored.append({static_cast<qint32>(insert.lastInsertId()), day});
        }
        tx.commit();
        committed = true;
        return 0;
    });
    // After a swallowed InvalidArgument, stored may hold days whose rows were never committed; the
    // flag keeps them from being announced.
    if (!committed || stored.isEmpty())
        return 0;
    // The events follow the commit of the outermost level (at once outside a caller's transaction).
    const QPointer<clsLockDates> self(this);
    // The list is captured by copy because the callback can outlive this call. The pointer is
    // tested before each event, since a listener may delete this object while handling the
    // previous one.
    connection().afterCommit([self, stored] {
        for (const auto& [id, day] : stored)
            if (self)
                Q_EMIT self->NewItem(id, day);
    });
    return 0;
}

qint32 clsLockDates::Remove(const QDate& pFechaI, const QDate& pFechaF)
{
    return guarded(QStringLiteral("clsLockDates.Remove"), 0, [&] {
        db::Command remove(connection(), QStringLiteral("DELETE FROM LockDates WHERE substr(Fecha, 1, 10) "
                                                        "BETWEEN :fechaI AND :fechaF"));
        // An end before the start makes BETWEEN match no row, so nothing is reopened.
        remove.bind(QStringLiteral("fechaI"), dayText(pFechaI))
            .bind(QStringLiteral("fechaF"), dayText(pFechaF.isValid() ? pFechaF : pFechaI));
        remove.execute();
        return 0;
    });
}

bool clsLockDates::IsLock(const QDate& pFecha)
{
    return guarded(QStringLiteral("clsLockDates.IsLock"), false, [&] { return isClosed(pFecha); });
}

bool clsLockDates::isClosed(const QDate& day)
{
    db::Command select(connection(), QStringLiteral("SELECT 1 FROM LockDates WHERE substr(Fecha, 1, 10) = :fecha"));
    select.bind(QStringLiteral("fecha"), dayText(day));
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

db::Recordset clsLockDates::GetRecordSet()
{
    return guarded(QStringLiteral("clsLockDates.GetRecordset"), db::Recordset(), [&] {
        db::Recordset rows;
        rows.openStatic(db::Command(connection(), QStringLiteral("SELECT * FROM LockDates ORDER BY Fecha")));
        return rows;
    });
}

}  // namespace nv
