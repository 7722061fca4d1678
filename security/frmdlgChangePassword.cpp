/*
 * Builds a fixed-size modal window for replacing one user's password and runs the replacement
 * through a clsUsers collection lent by the caller. ChangePassword keeps the collection's address
 * and the user code, then blocks in exec(). A click on the change button reaches change() through
 * runHandler; it checks the old password, asks the collection to store the new one and closes the
 * window only on success. The collection therefore has to be set before the button can work and
 * has to outlive the exec() call.
 */
#include "security/frmdlgChangePassword.h"

#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"
#include "security/basSecurity.h"
#include "security/clsUsers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("Cambio de Clave");

QLineEdit* passwordBox(QWidget* parent, const QString& objectName)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setEchoMode(QLineEdit::Password);
    // Input stops at 15 characters in both boxes, for typed and pasted text alike.
    box->setMaxLength(15);
    return box;
}

// The user setting "UserSettings"/"DefaultButton": True makes "Cambiar" the default button.
bool cambiarIsDefault()
{
    const QString value =
        SettingsStore(installPaths()).value(QStringLiteral("UserSettings"), QStringLiteral("DefaultButton"));
    // True is accepted in any letter case and -1 only as exact text; a value such as "1" gives
    // false, and the constructor then passes no default button.
    return value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || value == QStringLiteral("-1");
}

}  // namespace

frmdlgChangePassword::frmdlgChangePassword(QWidget* parent)
    : LibraryDialog(parent),
      m_txtUserName(new QLineEdit(this)),
      m_text1(passwordBox(this, QStringLiteral("Text1"))),
      m_text2(passwordBox(this, QStringLiteral("Text2")))
{
    setObjectName(QStringLiteral("frmdlgChangePassword"));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_txtUserName->setObjectName(QStringLiteral("txtUserName"));
    m_txtUserName->setReadOnly(true);
    QPushButton* change = makeButton(QStringLiteral("Command1"), QStringLiteral("Cambiar"));
    QPushButton* close = makeButton(QStringLiteral("Command2"), QStringLiteral("Cerrar"));
    setKeyButtons(cambiarIsDefault() ? change : nullptr, close);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Usuario:"), m_txtUserName);
    form->addRow(QStringLiteral("Clave actual:"), m_text1);
    form->addRow(QStringLiteral("Clave nueva:"), m_text2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(change);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The local button pointer named change hides the method of that name, so the inner lambda has
    // to call it through this->.
    connect(change, &QPushButton::clicked, this, [this] { runHandler(Caption, [this] { this->change(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void frmdlgChangePassword::ChangePassword(clsUsers& users, const QString& user)
{
    m_users = &users;
    m_txtUserName->setText(user);
    m_text1->setFocus();
    // The dialog result is dropped: the caller does not learn whether the password was changed.
    exec();
}

void frmdlgChangePassword::change()
{
    const QString user = m_txtUserName->text();
    // The check leaves the logged-in user as it is, whatever the outcome.
    if (!m_users->CheckPassword(user, m_text1->text())) {
        prompter()->message(QStringLiteral("la clave es incorrecta"), Caption, Prompter::Icon::Critical);
        return;
    }
    // A false result leaves the window open with its text in place, so the user can try again.
    if (m_users->ChangePassword(user, m_text1->text(), m_text2->text())) {
        prompter()->message(QStringLiteral("La clave ha sido cambiada"), Caption, Prompter::Icon::Information);
        accept();
    } else {
        prompter()->message(QStringLiteral("Intente nuevamente"), Caption, Prompter::Icon::Information);
    }
}

}  // namespace nv
