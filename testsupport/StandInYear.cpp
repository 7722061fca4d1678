#include "testsupport/StandInYear.h"

#include "security/clsUser.h"

#include "datalayer/company/clsAnno.h"

namespace nv::test {

namespace {

const char16_t* const RoleActions[] = {u"Add", u"Update", u"Remove"};

}  // namespace

std::shared_ptr<db::Connection> StandInYear::yearConnection() const
{
    return connection ? connection : m_year.yearConnection();
}

std::shared_ptr<clsUser> StandInYear::loggedUser() const
{
    return user ? user : m_year.loggedUser();
}

UserRights StandInYear::loggedRights() const
{
    // A stand-in user's object is its stored row.
    if (user)
        return {user->RightAppend(), user->RightEdit(), user->RightDelete()};
    return m_year.loggedRights();
}

bool StandInYear::roleRefused(RoleAction action, const QString& role) const
{
    return refusedRoles.contains(QString::fromUtf16(RoleActions[static_cast<int>(action)]) + u':' + role);
}

bool StandInYear::monthReadOnly(int month) const
{
    return m_year.monthReadOnly(month);
}

bool StandInYear::dayClosed(const QDate& day) const
{
    return m_year.dayClosed(day);
}

QList<YearCollection*> StandInYear::yearCollections() const
{
    return m_year.yearCollections();
}

}  // namespace nv::test
