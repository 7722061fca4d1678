/*
 * Guards and error handling for writing to the ledger, with helpers for the recordsets around it.
 * The checks pass silently or end in refuse, which marks the status and throws a WriteRefusal;
 * fail handles errors of the run itself and throws an NvError, so callers meet two kinds of
 * exception.
 */
#include "datalayer/ledger/LedgerWrite.h"

#include "platform/db/Recordset.h"
#include "datalayer/frame/WriteRights.h"
#include "platform/errors/ErrorReporter.h"
#include "security/clsUser.h"

namespace nv {

namespace {

const clsUser& userOf(const YearContext& year)
{
    // A year without a logged user raises ObjectNotSet rather than counting as a missing right.
    const std::shared_ptr<clsUser> user = year.loggedUser();
    if (!user)
        throw NvError::runtime(rt::ObjectNotSet);
    return *user;
}

}  // namespace

LedgerWrite::LedgerWrite(StatusObjectEnum& status, QString source) : m_status(status), m_source(std::move(source))
{
    m_status = StatusObjectEnum::SONormal;
}

void LedgerWrite::checkMonth(const YearContext& year, const QDate& date)
{
    // An invalid date passes, so a missing date has to be caught elsewhere.
    if (date.isValid() && year.monthReadOnly(date.month()))
        refuse(dataerr::ReadOnlyPeriod);
}

void LedgerWrite::checkRight(const YearContext& year, RoleAction action)
{
    if (!hasRight(userOf(year), action))
        refuse(refusalOf(action));
}

void LedgerWrite::checkRole(const YearContext& year, RoleAction action, const QString& role)
{
    if (year.roleRefused(action, role))
        refuse(refusalOf(action));
}

void LedgerWrite::refuse(const DataErrorCode& code, const QString& detail)
{
    m_status = StatusObjectEnum::SONotRight;
    throw WriteRefusal{dataError(code, m_source, detail)};
}

void LedgerWrite::reject(const DataErrorCode& code, const QString& detail) const
{
    // Unlike refuse, this leaves the status as it stands.
    throw WriteRefusal{dataError(code, m_source, detail)};
}

void LedgerWrite::fail(const NvError& error)
{
    errorReporter()->report(error, m_source, true);
    m_status = StatusObjectEnum::SOProcessCancel;
    // Number and description are kept, while the source becomes this write's own.
    throw NvError(error.number(), error.description(), m_source);
}

QString loggedUserCode(const YearContext& year)
{
    return userOf(year).User();
}

db::Recordset staticRows(const db::Command& select)
{
    db::Recordset rows;
    rows.openStatic(select);
    return rows;
}

void forgetRolledBackRows(db::Recordset& rows, const QString& procedure)
{
    try {
        if (!rows.isOpen())
            return;
        // A pending edit is dropped before the requery, which then reads the rows as the rollback
        // left them.
        if (rows.editMode() != db::EditMode::None)
            rows.cancelUpdate();
        rows.requery();
    } catch (const NvError& e) {
        // The error is reported and goes no further, so the caller's own handling carries on.
        errorReporter()->report(e, procedure, true);
    }
}

}  // namespace nv
