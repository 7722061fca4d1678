/*
 * Shows the users of a clsUsers collection in a modal two-column list and runs the add, open,
 * delete and history actions on it. ListUsers is the way in: it sets the collection pointer which
 * the button steps dereference, then fills the list and blocks until the window closes. The steps
 * that need a user take the code from the selected row and hand it to the collection, so the
 * widget rows hold text only. A second dialog shows the access history from lines made up
 * beforehand.
 */
#include "security/frmListUsers.h"

#include "platform/db/Recordset.h"
#include "platform/prompts/Prompter.h"
#include "security/basSecurity.h"
#include "security/clsUser.h"
#include "security/clsUsers.h"
#include "security/frmOpenUsers.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("USUARIOS");

}  // namespace

frmListUsers::frmListUsers(QWidget* parent) : LibraryDialog(parent), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmListUsers"));
    setWindowTitle(QStringLiteral("Usuarios"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(520, 320);

    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("Usuario"), QStringLiteral("Nombre")});
    m_list->setColumnWidth(0, 100);
    QPushButton* add = makeButton(QStringLiteral("Command1"), QStringLiteral("Adicionar"));
    QPushButton* open = makeButton(QStringLiteral("Command2"), QStringLiteral("Abrir"));
    QPushButton* remove = makeButton(QStringLiteral("Command3"), QStringLiteral("Eliminar"));
    QPushButton* history = makeButton(QStringLiteral("Command5"), QStringLiteral("Historial"));
    QPushButton* close = makeButton(QStringLiteral("Command4"), QStringLiteral("Cerrar"));
    setKeyButtons(nullptr, close);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, open, remove, history, close})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    // Turns a member function into a click slot that runs it through runHandler under the window's
    // caption. The step is captured by value because the parameter is gone by the time a button is
    // clicked.
    const auto handle = [this](void (frmListUsers::*step)()) {
        return [this, step] { runHandler(Caption, [this, step] { (this->*step)(); }); };
    };
    connect(add, &QPushButton::clicked, this, handle(&frmListUsers::addUser));
    connect(open, &QPushButton::clicked, this, handle(&frmListUsers::openUser));
    connect(remove, &QPushButton::clicked, this, handle(&frmListUsers::removeUser));
    connect(history, &QPushButton::clicked, this, handle(&frmListUsers::showHistory));
    // Closing needs no handler, and ListUsers ignores the result of exec, so accepting here does
    // not signal that something changed.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void frmListUsers::ListUsers(clsUsers& users)
{
    // The collection is borrowed, not owned: it must outlive the exec below, and must be set
    // before fill reads it.
    m_users = &users;
    setWindowTitle(Caption);
    fill();
    exec();
}

void frmListUsers::fill()
{
    // Clearing deletes the row items and with them the selection, so the first row is selected
    // again below. With no users there is no current row and selectedCode answers an empty string.
    m_list->clear();
    for (const auto& user : *m_users)
        m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{user->User(), user->UserName()}));
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

QString frmListUsers::selectedCode() const
{
    // The current item is null in an empty list; the callers take the resulting empty code as
    // nothing selected and return. Column 0 must stay the code for this to work.
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->text(0) : QString();
}

void frmListUsers::addUser()
{
    // Open answers true only after the new user has been stored, so a cancelled window leaves the
    // list and its selection alone.
    if (frmOpenUsers(*m_users, this).Open(OpenModeEnum::Append, nullptr))
        fill();
}

void frmListUsers::openUser()
{
    // If the user was deleted elsewhere, Item gives none, Open answers false without showing a
    // window, and the list stays as it is.
    const QString code = selectedCode();
    if (code.isEmpty())
        return;
    // The user is read again from the company file before it is shown.
    if (frmOpenUsers(*m_users, this).Open(OpenModeEnum::Edit, m_users->Item(code)))
        fill();
}

void frmListUsers::removeUser()
{
    const QString code = selectedCode();
    // The selection is tested first, so no question is asked when there is nothing to delete.
    if (code.isEmpty() || !prompter()->askYesNo(QStringLiteral("Esta seguro de eliminar el registro?"), Caption))
        return;
    // A refused delete raises, which skips the refill and leaves the row in the list.
    m_users->Remove(code);
    fill();
}

void frmListUsers::showHistory()
{
    const QString code = selectedCode();
    if (code.isEmpty())
        return;
    db::Recordset rows = m_users->GetHistory(m_users->Item(code));
    // The rows are turned into plain text before the window opens, one line per row with a space
    // between the fields: time "08:15" and event "X" give "08:15 X".
    QStringList lines;
    for (; !rows.eof(); rows.moveNext())
        lines << rows.field(QStringLiteral("timeevent")).textOr() + u' ' + rows.field(QStringLiteral("Event")).textOr();
    frmListUsersHistorial(this).LoadList(lines);
}

frmListUsersHistorial::frmListUsersHistorial(QWidget* parent) : LibraryDialog(parent)
{
    setObjectName(QStringLiteral("frmListUsersHistorial"));
    setWindowTitle(QStringLiteral("Historial"));
    resize(480, 360);
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("List1"));
    QPushButton* close = makeButton(QStringLiteral("Command1"), QStringLiteral("Cerrar"));
    setKeyButtons(nullptr, close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void frmListUsersHistorial::LoadList(const QStringList& lines)
{
    // The list is found by the object name given in the constructor; if the two names differ,
    // findChild answers null and this call dereferences it.
    findChild<QListWidget*>(QStringLiteral("List1"))->addItems(lines);
    exec();
}

}  // namespace nv
