#pragma once

#include "runtime/Value.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace nv {

class YearContext;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// The closed days of a working year (table LockDates: ID, Fecha, User,
// DateEdit): days on which no document may be written any more. Every call
// uses the year's connection of that moment; nothing is cached.
class clsLockDates : public QObject {
    Q_OBJECT
public:
    explicit clsLockDates(QObject* parent = nullptr);
    ~clsLockDates() override;

    // Kept for the closed-days window; no operation uses them.
    QDate Fecha() const { return m_fecha; }
    void setFecha(const QDate& value) { m_fecha = value; }
    const QString& User() const { return m_user; }
    QDateTime DateEdit() const { return m_dateEdit; }

    // Keeps the year (not owned). Always true.
    bool connect(YearContext& year);

    // Closes every day from pFechaI to pFechaF (pFechaI alone when pFechaF is
    // invalid), each stamped with the logged-in user and the current date and
    // time, raising NewItem for each day stored; a day already closed is
    // skipped without an error. An end before the start closes nothing. Always 0.
    qint32 add(const QDate& pFechaI, const QDate& pFechaF = {});
    // Reopens every day from pFechaI to pFechaF (pFechaI alone when invalid). Always 0.
    qint32 Remove(const QDate& pFechaI, const QDate& pFechaF = {});
    // The day is closed.
    bool IsLock(const QDate& pFecha);
    // Every closed day, read-only, by date.
    db::Recordset GetRecordSet();

Q_SIGNALS:
    void NewItem(qint32 pID, const QDate& pFecha);
    void RemoveItem(qint32 pID);

private:
    db::Connection& connection() const;
    bool isClosed(const QDate& day);
    // Runs `work`; a failure is reported as `procedure`, run-time error 5 then
    // answers `onInvalidArgument` and any other is raised with `procedure` as source.
    template <class Result, class Work>
    Result guarded(const QString& procedure, Result onInvalidArgument, Work work);

    YearContext* m_year = nullptr;
    QDate m_fecha;
    QString m_user;
    QDateTime m_dateEdit;
};

}  // namespace nv
