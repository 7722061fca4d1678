#pragma once

#include "app/shell/ShellDialogs.h"
#include "security/SecurityWindows.h"

namespace nv {

// The security library's windows (login, change password, users list, roles
// editor), shown as the library asks for them.
class QtSecurityWindows : public SecurityWindows {
public:
    std::optional<Login> login(const QStringList& users) override;
    void changePassword(clsUsers& users, const QString& user, bool cambiarIsDefault) override;
    void listUsers(clsUsers& users) override;
    std::unique_ptr<RolesListView> rolesList(QObject* owner, RolesListView::Events events) override;
    std::unique_ptr<RoleEntryView> roleEntry(RolesListView& over, RoleEntryView::Events events) override;
};

// The shell's start windows, with the program's login window (the last user preselected).
class ProgramShellDialogs : public QtShellDialogs {
public:
    std::unique_ptr<LoginWindow> loginWindow(const QStringList& users, const QString& proposed,
                                             QWidget* owner) override;
};

// Registers the users list (menu 403) and the change-password window (menu
// 103) of the current company, and installs the security library's windows.
void registerUserWindows();

}  // namespace nv
