#pragma once

#include "runtime/Value.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

namespace nv {

class clsUserRActions;

// One user of a company file: a plain value holder shared by reference (the
// users collection, the company, the data layer and the windows hold the same
// object, so a change of its rights is seen by all at once).
//
// The stored password never leaves the library, not even as a hash: Password()
// answers only a new password assigned with setPassword() and not yet stored;
// after a load or a store it answers an empty text. A user written without a
// new password keeps the password stored in its row.
class clsUser {
public:
    clsUser();

    QDate DateEdit() const { return m_dateEdit; }
    void setDateEdit(QDate value) { m_dateEdit = value; }
    const QString& UserLast() const { return m_userLast; }
    void setUserLast(const QString& value) { m_userLast = value; }
    // The row id of the user's row (Empty before the user is stored).
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    const QString& UserName() const { return m_userName; }
    void setUserName(const QString& value) { m_userName = value; }
    const QDateTime& IniTime() const { return m_iniTime; }
    void setIniTime(const QDateTime& value) { m_iniTime = value; }
    const QDateTime& EndTime() const { return m_endTime; }
    void setEndTime(const QDateTime& value) { m_endTime = value; }
    bool RightAppend() const { return m_rightAppend; }
    void setRightAppend(bool value) { m_rightAppend = value; }
    bool RightEdit() const { return m_rightEdit; }
    void setRightEdit(bool value) { m_rightEdit = value; }
    bool RightDelete() const { return m_rightDelete; }
    void setRightDelete(bool value) { m_rightDelete = value; }

    // A new password, stored (hashed) by the next add or Update of the user.
    // An empty or blank text sets the blank password.
    const QString& Password() const { return m_newPassword; }
    void setPassword(const QString& value);
    bool hasNewPassword() const { return m_hasNewPassword; }

    const std::shared_ptr<clsUserRActions>& UserRActions() const { return m_userRActions; }
    void setUserRActions(std::shared_ptr<clsUserRActions> value) { m_userRActions = std::move(value); }

    // Forgets the new password once it is stored.
    void clearNewPassword();

private:
    QDate m_dateEdit;
    QString m_userLast;
    Value m_bookmark;
    QString m_user;
    QString m_userName;
    QDateTime m_iniTime;
    QDateTime m_endTime;
    bool m_rightAppend = false;
    bool m_rightEdit = false;
    bool m_rightDelete = false;
    QString m_newPassword;
    bool m_hasNewPassword = false;
    std::shared_ptr<clsUserRActions> m_userRActions;
};

}  // namespace nv
