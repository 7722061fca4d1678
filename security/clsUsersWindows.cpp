// The members of clsUsers that show the library's own windows.
#include "security/clsUser.h"
#include "security/clsUsers.h"
#include "security/frmListUsers.h"
#include "security/frmdlgChangePassword.h"
#include "security/frmdlgPassword.h"

#include "platform/prompts/Prompter.h"

#include <QComboBox>
#include <QLineEdit>

namespace nv {

bool clsUsers::GUIAccess()
{
    frmdlgPassword window;
    for (const UserPtr& user : m_items)
        window.Combo1()->addItem(user->User());
    window.Combo1()->setCurrentIndex(window.Combo1()->count() > 0 ? 0 : -1);
    window.exec();
    m_user.reset();
    if (!window.gInto())
        return false;
    const bool granted = Access(window.Combo1()->currentText(), window.Text1()->text());
    window.Text1()->clear();
    if (!granted)
        prompter()->message(QStringLiteral("No Tiene Acceso Al Sistema"), window.windowTitle(),
                            Prompter::Icon::Critical);
    return granted;
}

void clsUsers::GUIChangePassword()
{
    frmdlgChangePassword window;
    window.ChangePassword(*this, currentUser().User());
}

void clsUsers::EditListUsers()
{
    frmListUsers window;
    window.ListUsers(*this);
}

}  // namespace nv
