/*
 * Edits one user in a modal form and stores it through the collection. Open chooses the object,
 * ShowUser copies it into the widgets, and save copies the widgets back with ReadUser before
 * calling add or Update. In Append mode the object is a new one that joins the collection only on
 * saving. In Edit mode it is the object the caller passed, and Update is given only its code, so
 * that object must be the collection's own for the changes to reach the row.
 */
#include "security/frmOpenUsers.h"

#include "security/basSecurity.h"
#include "security/clsUser.h"
#include "security/clsUsers.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("USUARIOS");

// Returns the pointer with its own widget type, so that a widget can be created and named within a
// single member initializer.
template <class Widget>
Widget* named(Widget* widget, const QString& objectName)
{
    widget->setObjectName(objectName);
    return widget;
}

// Only the time is shown and edited, but the widget still holds a full date and time; the date set
// by ShowUser goes back to the user through ReadUser.
QDateTimeEdit* timeEdit(QWidget* parent, const QString& objectName)
{
    auto* edit = named(new QDateTimeEdit(parent), objectName);
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return edit;
}

}  // namespace

// The collection is held by reference and must outlive the form. The widgets get the dialog as
// parent, which deletes them.
frmOpenUsers::frmOpenUsers(clsUsers& users, QWidget* parent)
    : LibraryDialog(parent),
      m_users(users),
      m_txtUser(named(new QLineEdit(this), QStringLiteral("txtUser"))),
      m_txtUserName(named(new QLineEdit(this), QStringLiteral("txtUserName"))),
      m_txtPassword(named(new QLineEdit(this), QStringLiteral("txtPassword"))),
      m_chkRightAppend(named(new QCheckBox(QStringLiteral("Adicionar"), this), QStringLiteral("chkRightAppend"))),
      m_chkRightEdit(named(new QCheckBox(QStringLiteral("Modificar"), this), QStringLiteral("chkRightEdit"))),
      m_chkRightDelete(named(new QCheckBox(QStringLiteral("Eliminar"), this), QStringLiteral("chkRightDelete"))),
      m_txtIniTime(timeEdit(this, QStringLiteral("txtIniTime"))),
      m_txtEndTime(timeEdit(this, QStringLiteral("txtEndTime")))
{
    setObjectName(QStringLiteral("frmOpenUsers"));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The limit also cuts text set by the program: a stored code of 12 characters would show its
    // first 10. Saving an edit is unaffected, since the code is then taken from the object, not
    // from this field.
    m_txtUser->setMaxLength(10);
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setMaxLength(15);
    QPushButton* save = makeButton(QStringLiteral("Command9"), QStringLiteral("Guardar"));
    QPushButton* close = makeButton(QStringLiteral("Command10"), QStringLiteral("Cerrar"));
    setKeyButtons(nullptr, close);

    auto* general = new QFormLayout;
    general->addRow(QStringLiteral("Usuario:"), m_txtUser);
    general->addRow(QStringLiteral("Nombre:"), m_txtUserName);
    general->addRow(QStringLiteral("Clave:"), m_txtPassword);
    auto* rights = new QGroupBox(QStringLiteral("Derechos"), this);
    auto* rightsLayout = new QVBoxLayout(rights);
    for (QCheckBox* box : {m_chkRightAppend, m_chkRightEdit, m_chkRightDelete})
        rightsLayout->addWidget(box);
    auto* hours = new QGroupBox(QStringLiteral("Horario de trabajo"), this);
    auto* hoursLayout = new QFormLayout(hours);
    hoursLayout->addRow(QStringLiteral("Inicial:"), m_txtIniTime);
    hoursLayout->addRow(QStringLiteral("Final:"), m_txtEndTime);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* fields = new QVBoxLayout;
    fields->addLayout(general);
    fields->addWidget(rights);
    fields->addWidget(hours);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // The explicit this-> is needed: the local button pointer named save hides the member function
    // of the same name.
    connect(save, &QPushButton::clicked, this, [this] { runHandler(Caption, [this] { this->save(); }); });
    // Rejecting makes Open answer false, and nothing typed is copied into the user.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmOpenUsers::Open(OpenModeEnum mode, std::shared_ptr<clsUser> user)
{
    m_mode = mode;
    // Append ignores the user passed in, so callers may give null. In Edit mode a null user ends
    // the call just below, before any window is shown.
    m_user = mode == OpenModeEnum::Append ? std::make_shared<clsUser>() : std::move(user);
    if (!m_user)
        return false;
    ShowUser();
    return exec() == QDialog::Accepted;
}

void frmOpenUsers::ShowUser()
{
    m_txtUser->setText(m_user->User());
    // A stored user keeps its code: its restrictions, roles and history are kept under it.
    m_txtUser->setReadOnly(m_mode == OpenModeEnum::Edit);
    m_txtUserName->setText(m_user->UserName());
    // The password is not shown; the field starts empty, which ReadUser takes as unchanged when
    // editing.
    m_txtPassword->clear();
    // QDateTimeEdit ignores an invalid date and time, so a user without a valid one would leave
    // the widget at its default, midnight of 1 January 2000.
    m_txtIniTime->setDateTime(m_user->IniTime());
    m_txtEndTime->setDateTime(m_user->EndTime());
    m_chkRightAppend->setChecked(m_user->RightAppend());
    m_chkRightEdit->setChecked(m_user->RightEdit());
    m_chkRightDelete->setChecked(m_user->RightDelete());
}

void frmOpenUsers::ReadUser()
{
    if (m_mode == OpenModeEnum::Append)
        m_user->setUser(m_txtUser->text());
    m_user->setUserName(m_txtUserName->text());
    // A new user gets the field's text even when it is empty, which gives the blank password. When
    // editing, an empty field keeps the present password, so emptying it cannot remove one.
    if (m_mode == OpenModeEnum::Append || !m_txtPassword->text().isEmpty())
        m_user->setPassword(m_txtPassword->text());
    m_user->setIniTime(m_txtIniTime->dateTime());
    m_user->setEndTime(m_txtEndTime->dateTime());
    m_user->setRightAppend(m_chkRightAppend->isChecked());
    m_user->setRightEdit(m_chkRightEdit->isChecked());
    m_user->setRightDelete(m_chkRightDelete->isChecked());
}

void frmOpenUsers::save()
{
    // The object must take the form's values first, because both calls below write the row from
    // the object.
    ReadUser();
    if (m_mode == OpenModeEnum::Append)
        m_users.add(m_user);
    else
        m_users.Update(m_user->User());
    // Reached only when the store did not raise; a refused write skips it, so Open does not report
    // a change that was not made.
    accept();
}

}  // namespace nv
