// The members of clsUsers that show the library's windows, through the installed windows.
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"
#include "security/SecurityWindows.h"
#include "security/clsUser.h"
#include "security/clsUsers.h"

namespace nv {

namespace {

// The user setting "UserSettings"/"DefaultButton": True makes "Cambiar" the default button.
bool cambiarIsDefault()
{
    // Both outcomes of the test below come from this one text, so the choice is read afresh each
    // time the window is opened.
    const QString value =
        SettingsStore(installPaths()).value(QStringLiteral("UserSettings"), QStringLiteral("DefaultButton"));
    // "True" matches in any letter case and "-1" only exactly; other text, an empty one included,
    // gives false.
    return value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || value == QStringLiteral("-1");
}

}  // namespace

bool clsUsers::GUIAccess()
{
    QStringList codes;
    for (const UserPtr& user : m_items)
        codes << user->User();
    std::optional<SecurityWindows::Login> login = securityWindows()->login(codes);
    // The current user is dropped before the cancel test, so cancelling the window leaves nobody
    // logged in, just as a refused login does.
    m_user.reset();
    if (!login)
        return false;
    const bool granted = Access(login->user, login->password);
    // Access has finished with the password here, so its characters are overwritten whether or not
    // the login was granted.
    login->password.fill(u'\0');
    if (!granted)
        prompter()->message(QStringLiteral("No Tiene Acceso Al Sistema"), QStringLiteral("Acceso a base de datos"),
                            Prompter::Icon::Critical);
    return granted;
}

void clsUsers::GUIChangePassword()
{
    securityWindows()->changePassword(*this, currentUser().User(), cambiarIsDefault());
}

void clsUsers::EditListUsers()
{
    securityWindows()->listUsers(*this);
}

}  // namespace nv
