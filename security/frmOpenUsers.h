#pragma once

#include "security/LibraryDialog.h"
#include "security/SecurityTypes.h"

#include <memory>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;

namespace nv {

class clsUser;
class clsUsers;

// The user editor "USUARIOS" of the library's users list: code, name, a new
// password, the three rights and the working hours of one user. The stored
// password is never shown; an empty password box keeps it when editing.
class frmOpenUsers : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmOpenUsers(clsUsers& users, QWidget* parent = nullptr);

    // Shows the window modally for a new user (Append) or the given one (Edit);
    // true when the user was stored.
    bool Open(OpenModeEnum mode, std::shared_ptr<clsUser> user);

private:
    void ShowUser();
    void ReadUser();
    void save();

    clsUsers& m_users;
    OpenModeEnum m_mode = OpenModeEnum::Append;
    std::shared_ptr<clsUser> m_user;
    QLineEdit* m_txtUser;
    QLineEdit* m_txtUserName;
    QLineEdit* m_txtPassword;
    QCheckBox* m_chkRightAppend;
    QCheckBox* m_chkRightEdit;
    QCheckBox* m_chkRightDelete;
    QDateTimeEdit* m_txtIniTime;
    QDateTimeEdit* m_txtEndTime;
};

}  // namespace nv
