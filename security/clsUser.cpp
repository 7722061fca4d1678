#include "security/clsUser.h"

#include "security/clsUserRActions.h"

namespace nv {

namespace {
const QDate ZeroDate(1899, 12, 30);
}

clsUser::clsUser()
    : m_dateEdit(ZeroDate),
      m_iniTime(ZeroDate, QTime::currentTime()),
      m_endTime(m_iniTime),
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
