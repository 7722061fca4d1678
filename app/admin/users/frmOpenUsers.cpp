/*
 * Edits one user on three tabs: general data, restricted options and restricted tasks. Add() and
 * Edit() set the mode and the user, then ShowUser() fills the fields, and save() writes them back
 * through the users collection. The mode decides much of the rest: a stored user's restrictions
 * are written as each entry is moved, while a new user's are held in the lists until save(). For
 * unsaved changes, closeAsked() compares the fields with a snapshot taken when they were shown.
 * Operations run inside handle(), and the shared checks for rights and refusals tell the person
 * why nothing happens.
 */
#include "app/admin/users/frmOpenUsers.h"

#include "app/admin/users/RestrictableActions.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/TabKeys.h"
#include "controls/widgets/UnsavedQuestion.h"
#include "controls/widgets/WindowHelpers.h"
#include "platform/prompts/Prompter.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"
#include "security/clsUsers.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("USUARIOS");
// List entries show the action's text and carry its numeric code under this role, so a move can
// take both to the other list.
constexpr int CodeRole = Qt::UserRole;

template <class Widget>
Widget* named(Widget* widget, const QString& objectName)
{
    widget->setObjectName(objectName);
    return widget;
}

// A time box that Tab leaves like any other field: a bare one walks its hours, minutes and seconds.
class TimeBox : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

QDateTimeEdit* timeEdit(QWidget* parent, const QString& objectName)
{
    auto* edit = named(new TimeBox(parent), objectName);
    // Only the time is displayed, but the box holds a full QDateTime, which is what ShowUser()
    // puts in and ReadUser() takes out.
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return edit;
}

void append(QListWidget& list, const QString& text, qint16 code)
{
    // Passing the list to the constructor both adds the item and makes the list its owner.
    auto* item = new QListWidgetItem(text, &list);
    item->setData(CodeRole, code);
}

qint16 codeOf(const QListWidgetItem& item)
{
    return static_cast<qint16>(item.data(CodeRole).toInt());
}

// Every entry of the list, or the selected one (none when nothing is selected).
QList<QListWidgetItem*> chosenIn(const QListWidget& list, bool all)
{
    // The result is a separate list, so the callers can take items out of the widget while they
    // walk through it. An item can be current without being selected, for which reason both are
    // checked.
    QList<QListWidgetItem*> chosen;
    if (all) {
        for (int row = 0; row < list.count(); ++row)
            chosen << list.item(row);
    } else if (QListWidgetItem* item = list.currentItem(); item && item->isSelected()) {
        chosen << item;
    }
    return chosen;
}

// Blanks at the ends and letter case do not count: "admin " and "ADMIN" are the same code.
bool sameCode(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

// The two Moves start with their tipo, 1 for options and 2 for tasks, and their table of entries.
// Their widget pointers are null until makeMovesPage() sets them, which has to happen before
// ShowUser() runs.
frmOpenUsers::frmOpenUsers(QWidget* parent)
    : LibraryDialog(parent),
      m_tabStrip1(named(new QTabWidget(this), QStringLiteral("TabStrip1"))),
      m_txtUser(named(new AutoText(this), QStringLiteral("txtUser"))),
      m_txtUserName(named(new AutoText(this), QStringLiteral("txtUserName"))),
      m_txtPassword(makePasswordBox(QStringLiteral("txtPassword"))),
      m_chkRightAppend(named(new QCheckBox(QStringLiteral("Adicionar"), this), QStringLiteral("chkRightAppend"))),
      m_chkRightEdit(named(new QCheckBox(QStringLiteral("Modificar"), this), QStringLiteral("chkRightEdit"))),
      m_chkRightDelete(named(new QCheckBox(QStringLiteral("Eliminar"), this), QStringLiteral("chkRightDelete"))),
      m_txtIniTime(timeEdit(this, QStringLiteral("txtIniTime"))),
      m_txtEndTime(timeEdit(this, QStringLiteral("txtEndTime"))),
      m_options{1, &restrictableActions(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
      m_tasks{2, &restrictableTasks(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}
{
    setObjectName(QStringLiteral("frmOpenUsers"));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Codes are kept as 10 characters, names as 50.
    m_txtUser->setMaxLength(10);
    m_txtUserName->setMaxLength(50);
    QPushButton* save = makeButton(QStringLiteral("Command9"), QStringLiteral("Guardar"));
    QPushButton* close = makeButton(QStringLiteral("Command10"), QStringLiteral("Cerrar"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    setKeyButtons(nullptr, close);

    auto* general = named(new QWidget(m_tabStrip1), QStringLiteral("Frame1"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Usuario:"), m_txtUser);
    fields->addRow(QStringLiteral("Nombre:"), m_txtUserName);
    fields->addRow(QStringLiteral("Password:"), m_txtPassword);
    auto* rights = new QGroupBox(QStringLiteral("Derechos"), general);
    auto* rightsLayout = new QVBoxLayout(rights);
    for (QCheckBox* box : {m_chkRightAppend, m_chkRightEdit, m_chkRightDelete})
        rightsLayout->addWidget(box);
    auto* hours = new QGroupBox(QStringLiteral("Horario de trabajo"), general);
    auto* hoursLayout = new QFormLayout(hours);
    hoursLayout->addRow(QStringLiteral("Inicial:"), m_txtIniTime);
    hoursLayout->addRow(QStringLiteral("Final:"), m_txtEndTime);
    auto* groups = new QHBoxLayout;
    groups->addWidget(rights);
    groups->addWidget(hours);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addLayout(fields);
    generalLayout->addLayout(groups);
    generalLayout->addStretch();

    m_tabStrip1->addTab(general, QStringLiteral("Generales"));
    m_tabStrip1->addTab(makeMovesPage(QStringLiteral("Frame5"), m_options), QStringLiteral("Opciones Restingidas"));
    m_tabStrip1->addTab(makeMovesPage(QStringLiteral("Frame6"), m_tasks), QStringLiteral("Tareas Restrigidas"));
    addPageSwitchKeys(*m_tabStrip1, *this);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tabStrip1, 1);
    layout->addLayout(buttons);

    setTabOrder(m_txtUser, m_txtUserName);
    setTabOrder(m_txtUserName, m_txtPassword);
    setTabOrder(m_txtPassword, m_chkRightAppend);
    setTabOrder(m_chkRightAppend, m_chkRightEdit);
    setTabOrder(m_chkRightEdit, m_chkRightDelete);
    setTabOrder(m_chkRightDelete, m_txtIniTime);
    setTabOrder(m_txtIniTime, m_txtEndTime);

    // The explicit this-> is needed because the local button named save hides the method.
    connect(save, &QPushButton::clicked, this, [this] { handle(Caption, [this] { this->save(); }); });
    connect(close, &QPushButton::clicked, this, [this] { closeAsked(); });
}

// Builds one page of two lists with four move buttons between them. The connections keep a
// reference to moves, so it must be a member that lives as long as the dialog, not a local.
// Options number their buttons from 1 and tasks from 5, so the last tasks button is Command8, just
// before Command9 on the dialog itself.
QWidget* frmOpenUsers::makeMovesPage(const QString& objectName, Moves& moves)
{
    auto* page = named(new QWidget(m_tabStrip1), objectName);
    const bool options = moves.tipo == 1;
    const QString prefix = options ? QStringLiteral("lstOpciones") : QStringLiteral("lstTareas");
    moves.available = named(new QListWidget(page), prefix + QStringLiteral("Dis"));
    moves.restricted = named(new QListWidget(page), prefix + QStringLiteral("Res"));
    const int first = options ? 1 : 5;
    const auto button = [&](int offset, const QString& text, const QString& tip) {
        QPushButton* made = makeButton(QStringLiteral("Command%1").arg(first + offset), text);
        // The button is moved onto the page so that it shows and hides with its tab.
        made->setParent(page);
        made->setToolTip(tip);
        return made;
    };
    moves.right = button(0, QStringLiteral(">"), QStringLiteral("Restringir la entrada elegida"));
    moves.allRight = button(1, QStringLiteral(">>"), QStringLiteral("Restringir todas"));
    moves.left = button(2, QStringLiteral("<"), QStringLiteral("Liberar la entrada elegida"));
    moves.allLeft = button(3, QStringLiteral("<<"), QStringLiteral("Liberar todas"));

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* move : {moves.right, moves.allRight, moves.left, moves.allLeft})
        middle->addWidget(move);
    middle->addStretch();
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Disponibles"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Restringidas"), page), 0, 2);
    grid->addWidget(moves.available, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(moves.restricted, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // From the available list through the moves to the restricted list.
    QWidget* previous = moves.available;
    for (QWidget* next : std::initializer_list<QWidget*>{moves.right, moves.allRight, moves.left, moves.allLeft,
                                                         moves.restricted}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(moves.right, &QPushButton::clicked, this, [this, &moves] { moveRight(moves, false); });
    connect(moves.allRight, &QPushButton::clicked, this, [this, &moves] { moveRight(moves, true); });
    connect(moves.left, &QPushButton::clicked, this, [this, &moves] { moveLeft(moves, false); });
    connect(moves.allLeft, &QPushButton::clicked, this, [this, &moves] { moveLeft(moves, true); });
    return page;
}

// The member pointer picks which right is checked, so adding, editing and removing share one check
// and one message. Without a users collection the right counts as missing.
bool frmOpenUsers::hasRight(bool UserRights::*right) const
{
    if (m_users && m_users->StoredRights().*right)
        return true;
    prompter()->message(QStringLiteral("No tiene suficientes derechos"), Caption, Prompter::Icon::Information);
    return false;
}

// Gives false when nobody is logged in.
bool frmOpenUsers::isLoggedIn(const clsUser& user) const
{
    return m_users && m_users->User() && sameCode(m_users->User()->User(), user.User());
}

// A person's own account is refused both for removal and for restriction. The supervisor's account
// is refused only when removing is true, so another user may still restrict it. The message is
// shown here, so callers just return.
bool frmOpenUsers::refusedFor(const clsUser& user, bool removing) const
{
    const bool refused = isLoggedIn(user) || (removing && sameCode(user.User(), supervisorCode()));
    if (refused)
        prompter()->message(QStringLiteral("No se puede eliminar o restringir este usuario"), Caption,
                            Prompter::Icon::Information);
    return refused;
}

// m_user stays set after the dialog closes, which lets the users list ask afterwards which row to
// go to. Before the first opening the code is empty.
QString frmOpenUsers::shownUser() const
{
    return m_user ? m_user->User() : QString();
}

void frmOpenUsers::Add()
{
    handle(Caption, [this] {
        if (!hasRight(&UserRights::append))
            return;
        // The mode is set before ShowUser(), which uses it to lock the code box and to decide what
        // belongs in the snapshot.
        m_mode = OpenModeEnum::Append;
        m_user = std::make_shared<clsUser>();
        ShowUser();
        exec();
    });
}

// The object is shared with the caller, and ReadUser() and the moves change that same object.
void frmOpenUsers::Edit(std::shared_ptr<clsUser> user)
{
    handle(Caption, [&] {
        if (!user || !hasRight(&UserRights::edit))
            return;
        m_mode = OpenModeEnum::Edit;
        m_user = std::move(user);
        ShowUser();
        exec();
    });
}

// The version the list was showing travels with the removal, so a record changed since then can be
// recognised.
void frmOpenUsers::Remove(const std::shared_ptr<clsUser>& user, const QByteArray& shown)
{
    handle(Caption, [&] {
        // The checks stop at the first that fails, so the person gets a single message, and the
        // question comes only when removal is allowed.
        if (!user || !hasRight(&UserRights::remove) || refusedFor(*user, true))
            return;
        if (!prompter()->askNoFirst(questionAbout(QStringLiteral("Esta seguro de eliminar el registro?"),
                                                  recordSubject(user->User(), user->UserName())),
                                    Caption))
            return;
        try {
            m_users->Remove(user->User(), shown);
        } catch (const NvError& error) {
            // An error about a changed record is told to the person and ends here; others are
            // thrown on to handle().
            if (!SelectedRow::tellWhenChangedSinceShown(error))
                throw;
        }
    });
}

// The order matters: the restricted lists are filled first, FillActionLists() then offers what is
// left, and the snapshot is taken once every field has its value. A snapshot taken earlier would
// report changes nobody made.
void frmOpenUsers::ShowUser()
{
    for (QListWidget* list : {m_options.available, m_options.restricted, m_tasks.available, m_tasks.restricted})
        list->clear();
    m_txtUser->setText(m_user->User());
    // A stored user keeps its code: its restrictions, roles and history are kept under it.
    m_txtUser->setLocked(m_mode == OpenModeEnum::Edit);
    m_txtUserName->setText(m_user->UserName());
    // The stored password is not shown. For a stored user an empty box means that it stays as it
    // is.
    m_txtPassword->clear();
    m_txtIniTime->setDateTime(m_user->IniTime());
    m_txtEndTime->setDateTime(m_user->EndTime());
    m_chkRightAppend->setChecked(m_user->RightAppend());
    m_chkRightEdit->setChecked(m_user->RightEdit());
    m_chkRightDelete->setChecked(m_user->RightDelete());
    // The user may come without a restrictions collection, in which case both restricted lists
    // stay empty. A restriction with a tipo other than 1 or 2 is not listed.
    if (const auto& restrictions = m_user->UserRActions()) {
        for (const auto& restriction : *restrictions) {
            if (restriction->Tipo() == m_options.tipo)
                append(*m_options.restricted, restriction->Action(), restriction->Code());
            else if (restriction->Tipo() == m_tasks.tipo)
                append(*m_tasks.restricted, restriction->Action(), restriction->Code());
        }
    }
    FillActionLists();
    m_shownState = fieldsState();
    // Each opening starts on the first page, in the user's code: Enter never lands on "Guardar".
    m_tabStrip1->setCurrentIndex(0);
    m_txtUser->setFocus();
}

// Entries are matched by their text, not their code. If a table holds A, B and C and B is
// restricted, A and C become available. A restriction missing from the table still shows on the
// restricted side.
void frmOpenUsers::FillActionLists()
{
    for (Moves* moves : {&m_options, &m_tasks}) {
        for (const Restrictable& entry : *moves->table)
            if (listBoxIndexOf(*moves->restricted, entry.text) < 0)
                append(*moves->available, entry.text, entry.code);
        enableMoves(*moves);
    }
}

void frmOpenUsers::enableMoves(Moves& moves)
{
    // Kept up after every move too, so a move made by mistake can be undone at once.
    const bool available = moves.available->count() > 0;
    const bool restricted = moves.restricted->count() > 0;
    moves.right->setEnabled(available);
    moves.allRight->setEnabled(available);
    moves.left->setEnabled(restricted);
    moves.allLeft->setEnabled(restricted);
}

// Moves entries from available to restricted, one or all. The refusal check runs over every chosen
// entry before the first is moved, so when the users administration is refused, ">>" moves nothing
// at all. That code is only looked for with tipo 1, the options.
void frmOpenUsers::moveRight(Moves& moves, bool all)
{
    handle(Caption, [&] {
        const QList<QListWidgetItem*> chosen = chosenIn(*moves.available, all);
        if (chosen.isEmpty())
            return;
        // Nobody takes the users administration from himself.
        for (const QListWidgetItem* item : chosen)
            if (codeOf(*item) == UsersAdministrationCode && moves.tipo == 1 && refusedFor(*m_user, false))
                return;
        for (QListWidgetItem* item : chosen) {
            // A stored user's restriction is written at once; a new user's waits for its row.
            if (m_mode == OpenModeEnum::Edit)
                m_user->UserRActions()->Create(m_user->User(), moves.tipo, item->text(), codeOf(*item));
            // The restriction is stored before the lists change, so an entry whose writing fails
            // stays on the available side. The entries moved before it are already stored and stay
            // moved.
            append(*moves.restricted, item->text(), codeOf(*item));
            // takeItem() hands ownership to the caller, so the item is deleted here, after its
            // text and code were copied into the new one.
            delete moves.available->takeItem(moves.available->row(item));
        }
    });
    // This stands outside the handled step, so the buttons are also set after an early return.
    enableMoves(moves);
}

// The reverse of moveRight(), without a refusal check, since lifting a restriction takes nothing
// from anyone. For a stored user the restriction is removed by its text at once; for a new user
// only the lists change.
void frmOpenUsers::moveLeft(Moves& moves, bool all)
{
    handle(Caption, [&] {
        for (QListWidgetItem* item : chosenIn(*moves.restricted, all)) {
            if (m_mode == OpenModeEnum::Edit)
                m_user->UserRActions()->Remove(item->text());
            append(*moves.available, item->text(), codeOf(*item));
            delete moves.restricted->takeItem(moves.restricted->row(item));
        }
    });
    enableMoves(moves);
}

// Copies the fields into m_user. The code is set only for a new user. The password is set for a
// new user even when blank, but for a stored one only when something was typed, so saving a
// changed name keeps the old password.
void frmOpenUsers::ReadUser()
{
    if (m_mode == OpenModeEnum::Append)
        m_user->setUser(m_txtUser->text());
    m_user->setUserName(m_txtUserName->text());
    if (m_mode == OpenModeEnum::Append || !m_txtPassword->text().isEmpty())
        m_user->setPassword(m_txtPassword->text());
    m_user->setIniTime(m_txtIniTime->dateTime());
    m_user->setEndTime(m_txtEndTime->dateTime());
    m_user->setRightAppend(m_chkRightAppend->isChecked());
    m_user->setRightEdit(m_chkRightEdit->isChecked());
    m_user->setRightDelete(m_chkRightDelete->isChecked());
}

// Puts the fields into one text that can be compared with the snapshot. The password enters only
// as 0 or 1: its box starts empty, so having text in it is already a change, and the text itself
// is not kept. A stored user's moves are left out because they were written when made.
QString frmOpenUsers::fieldsState() const
{
    QStringList state{m_txtUser->text(),
                      m_txtUserName->text(),
                      QString::number(!m_txtPassword->text().isEmpty()),
                      m_txtIniTime->dateTime().toString(Qt::ISODate),
                      m_txtEndTime->dateTime().toString(Qt::ISODate),
                      QString::number(m_chkRightAppend->isChecked()),
                      QString::number(m_chkRightEdit->isChecked()),
                      QString::number(m_chkRightDelete->isChecked())};
    // A new user's moves are held, so they are unsaved changes too.
    if (m_mode == OpenModeEnum::Append)
        for (const Moves* moves : {&m_options, &m_tasks})
            for (int row = 0; row < moves->restricted->count(); ++row)
                state << moves->restricted->item(row)->text();
    // The separator keeps neighbouring fields apart; without it "ab" and "c" would compare equal
    // to "a" and "bc".
    return state.join(QChar(0x1f));
}

// Callers run this inside handle(). If storing throws, accept() is not reached and the dialog
// stays open with what was entered.
void frmOpenUsers::save()
{
    if (m_mode == OpenModeEnum::Append && m_txtUser->text().trimmed().isEmpty()) {
        prompter()->message(QStringLiteral("El codigo de usuario no puede quedar en blanco"), Caption,
                            Prompter::Icon::Information);
        // The code box is on the first tab, so that tab is brought forward before the box gets the
        // focus.
        m_tabStrip1->setCurrentIndex(0);
        m_txtUser->setFocus();
        return;
    }
    ReadUser();
    if (m_mode == OpenModeEnum::Append) {
        // A new user's restrictions are built from both restricted lists, each with the tipo of
        // its page, and passed to add() together with the user.
        QList<std::shared_ptr<clsUserRAction>> held;
        for (const Moves* moves : {&m_options, &m_tasks}) {
            for (int row = 0; row < moves->restricted->count(); ++row) {
                auto restriction = std::make_shared<clsUserRAction>();
                restriction->setTipo(moves->tipo);
                restriction->setAction(moves->restricted->item(row)->text());
                restriction->setCode(codeOf(*moves->restricted->item(row)));
                held << restriction;
            }
        }
        m_users->add(m_user, held);
    } else {
        m_users->Update(m_user->User());
    }
    m_txtPassword->clear();
    accept();
}

// Closes at once when nothing changed, otherwise asks first. Saving returns without closing here,
// because save() closes the dialog itself when it succeeds. Discarding drops the field entries,
// but restrictions already moved for a stored user stay written.
void frmOpenUsers::closeAsked()
{
    if (fieldsState() != m_shownState) {
        switch (askAboutUnsaved(Caption)) {
        case UnsavedChoice::Save: handle(Caption, [this] { save(); }); return;
        case UnsavedChoice::Discard: break;
        case UnsavedChoice::Keep: return;
        }
    }
    m_txtPassword->clear();
    // The base class is called by name, since a plain reject() would come straight back here and
    // ask again.
    LibraryDialog::reject();
}

// QDialog calls this for Esc and the close box, so those ask the same question as "Cerrar".
void frmOpenUsers::reject()
{
    closeAsked();
}

}  // namespace nv
