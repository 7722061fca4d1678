#include "datalayer/frame/WritePath.h"

#include "datalayer/frame/WriteRights.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "security/clsUser.h"

namespace nv {

namespace {

const clsUser& userOf(const YearContext& year)
{
    const std::shared_ptr<clsUser> user = year.loggedUser();
    if (!user)
        throw NvError::runtime(rt::ObjectNotSet);
    return *user;
}

}  // namespace

WritePath::WritePath(StatusObjectEnum& status, QString source, Raise raise, RefusalInside refusalInside)
    : WriteCore(status, std::move(source), {}, raise, refusalInside)
{
}

void WritePath::checkMonth(const YearContext& year, const QDate& date)
{
    if (date.isValid() && year.monthReadOnly(date.month()))
        refuse(dataerr::ReadOnlyPeriod);
}

void WritePath::checkYear(const YearContext& year, const QDate& date)
{
    const int number = year.workingYear();
    if (number > 0 && date.year() != number)
        refuse(dataerr::DateOutsideYear, QStringLiteral(" (fecha: %1, año de trabajo: %2)")
                                             .arg(date.toString(QStringLiteral("dd/MM/yyyy")))
                                             .arg(number));
}

void WritePath::checkRight(const YearContext& year, RoleAction action)
{
    userOf(year);  // without a logged-in user the write fails as before
    if (!hasRight(year.loggedRights(), action))
        refuse(refusalOf(action));
}

void WritePath::checkRole(const YearContext& year, RoleAction action, const QString& role)
{
    if (year.roleRefused(action, role))
        refuse(refusalOf(action));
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
        if (rows.editMode() != db::EditMode::None)
            rows.cancelUpdate();
        rows.requery();
    } catch (const NvError& e) {
        errorReporter()->report(e, procedure, true);
    }
}

}  // namespace nv
