/*
 * Builds the modal password-change window and carries one change from the boxes to the users
 * collection. ChangePassword() stores the collection pointer and the user's code, then blocks in
 * exec(); a click on "Cambiar" runs change(), which checks the current password before asking for
 * the new one to be stored. A refusal leaves the window open for another try, while success goes
 * through accept() to done(), which empties both boxes.
 */
#include "app/admin/users/frmdlgChangePassword.h"

#include "controls/widgets/AutoText.h"
#include "platform/prompts/Prompter.h"
#include "security/clsUsers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("Cambio de Clave");
// The grey of the code box.
constexpr quint32 Grey = 12632256;

}  // namespace

frmdlgChangePassword::frmdlgChangePassword(QWidget* parent)
    : LibraryDialog(parent),
      m_txtUserName(new AutoText(this)),
      m_text1(makePasswordBox(QStringLiteral("Text1"))),
      m_text2(makePasswordBox(QStringLiteral("Text2"))),
      m_change(makeButton(QStringLiteral("Command1"), QStringLiteral("Cambiar"))),
      m_close(makeButton(QStringLiteral("Command2"), QStringLiteral("Cerrar")))
{
    setObjectName(QStringLiteral("frmdlgChangePassword"));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_txtUserName->setObjectName(QStringLiteral("txtUserName"));
    m_txtUserName->setBackColor(Grey);
    m_txtUserName->setDisableBackColor(Grey);
    // The box is for display, yet change() reads the code back from it, so it must stay closed to
    // typing or another user's password could be addressed.
    m_txtUserName->setEnabled(false);
    setKeyButtons(nullptr, m_close);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QGridLayout(frame);
    fields->addWidget(new QLabel(QStringLiteral("Usuario:"), frame), 0, 0);
    fields->addWidget(m_txtUserName, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Clave Actual:"), frame), 1, 0);
    fields->addWidget(m_text1, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Nueva Clave"), frame), 2, 0);
    fields->addWidget(m_text2, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_change);
    buttons->addWidget(m_close);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_text1, m_text2);
    setTabOrder(m_text2, m_change);
    setTabOrder(m_change, m_close);

    connect(m_change, &QPushButton::clicked, this, [this] { handle(Caption, [this] { change(); }); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

void frmdlgChangePassword::ChangePassword(clsUsers& users, const QString& user, bool cambiarIsDefault)
{
    m_users = &users;
    // Set on each call, with nullptr when "Cambiar" is not the default, so a choice made for an
    // earlier showing does not carry over.
    setKeyButtons(cambiarIsDefault ? m_change : nullptr, m_close);
    m_txtUserName->setText(user);
    m_text1->setFocus();
    exec();
}

// QDialog's accept() and reject() both end here, so this one override covers a successful change,
// "Cerrar" and the close box.
void frmdlgChangePassword::done(int result)
{
    // No password outlives the window.
    m_text1->clear();
    m_text2->clear();
    LibraryDialog::done(result);
}

void frmdlgChangePassword::change()
{
    const QString user = m_txtUserName->text();
    // The check leaves the logged-in user as it is, whatever the outcome.
    if (!m_users->CheckPassword(user, m_text1->text())) {
        prompter()->message(QStringLiteral("la clave es incorrecta"), Caption, Prompter::Icon::Critical);
        return;
    }
    // A false result stores no success: the boxes keep their texts and the window stays open.
    if (m_users->ChangePassword(user, m_text1->text(), m_text2->text())) {
        prompter()->message(QStringLiteral("La clave ha sido cambiada"), Caption, Prompter::Icon::Information);
        accept();
    } else {
        prompter()->message(QStringLiteral("Intente nuevamente"), Caption, Prompter::Icon::Information);
    }
}

}  // namespace nv
