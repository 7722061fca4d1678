#include "security/clsUser.h"

#include "security/clsUserRActions.h"

namespace nv {

namespace {
const QDate ZeroDate(1899, 12, 30);
}

// A new user works the whole day until hours are given.
clsUser::clsUser()
    : m_dateEdit(ZeroDate),
      m_iniTime(ZeroDate, QTime(0, 0)),
      m_endTime(ZeroDate, QTime(23, 59, 59)),
      m_userRActions(std::make_shared<clsUserRActions>())
{
}

void clsUser::setPassword(const QString& value)
{
    m_newPassword = value;
    m_hasNewPassword = true;
}

void clsUser::clearNewPassword()
{
    m_newPassword.clear();
    m_hasNewPassword = false;
}

}  // namespace nv
