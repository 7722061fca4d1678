// The library's members that show windows reach them through the installed
// windows; here scripted ones stand in for them.
#include "security/tests/SecurityFixture.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/errors/DataErrors.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "security/SecurityWindows.h"
#include "security/clsUIRoles.h"
#include "security/clsUser.h"
#include "security/clsUserRoles.h"

namespace nv::test {
namespace {

using Answer = Prompter::Answer;

// Stands in for the list window by playing a script in place of a person. The script raises the
// window's events and reads back what the editor did to the rows, all inside run(), so nothing
// waits for a real window.
class ScriptedRolesList : public RolesListView {
public:
    using Script = std::function<void(ScriptedRolesList&)>;
    ScriptedRolesList(Events raised, Script script) : events(std::move(raised)), m_script(std::move(script)) {}

    // The refresh comes before the script because it is what fills the rows; a script can count on
    // the stored roles being listed when it starts. Returning from the script ends the window,
    // whether or not close() was called.
    void run(const QString& forUser) override
    {
        user = forUser;
        events.refresh();
        m_script(*this);
    }
    void close() override { closed = true; }
    // Cells and versions are parallel lists under one row index, so both are emptied together, as
    // addRow() extends both. Clearing one alone would pair a row with another row's version.
    void clearRows() override
    {
        rows.clear();
        versions.clear();
    }
    void addRow(const StoredRow& row) override
    {
        rows << row.cells;
        versions << row.version;
    }
    int selectedRow() const override { return selected; }
    // QList::value() gives an empty value for an index out of range, so asking for row -1 while
    // nothing is selected yields empty text rather than a failed assertion.
    QString cellText(int row, Column column) const override { return rows.value(row).value(column); }
    QByteArray shownVersion(int row) const override { return versions.value(row); }
    // Equal cells are not enough: a change in a column the list leaves out alters only the
    // version. An empty optional also counts as changed.
    bool stillAsShown(int row, const std::optional<StoredRow>& now) override
    {
        if (now && now->cells == rows.value(row) && now->version == versions.value(row))
            return true;
        ++toldChanged;
        return false;
    }
    // Claims only the changed-since-shown error and counts it. For another error it answers false
    // and counts nothing, which leaves that error to the caller.
    bool tellWhenChangedSinceShown(const NvError& error) override
    {
        if (error.number() != dataerr::ChangedSinceShown.number)
            return false;
        ++toldChanged;
        return true;
    }

    Events events;
    QString user;
    QList<QStringList> rows;
    QList<QByteArray> versions;
    // Stays at -1 until a script picks a row, so scripts set it before they raise update or
    // remove.
    int selected = -1;
    int toldChanged = 0;  // times the person was told the role moved since shown
    bool closed = false;

private:
    Script m_script;
};

// Stands in for the dialog of a single role. The editor fills it through offer() or show(), the
// script alters shown and action as a person would, and events.ok() hands the result back to the
// editor.
class ScriptedRoleEntry : public RoleEntryView {
public:
    using Script = std::function<void(ScriptedRoleEntry&)>;
    ScriptedRoleEntry(Events raised, Script script) : events(std::move(raised)), m_script(std::move(script)) {}

    // Starts a blank entry on the first collection, or on an empty name when none are offered,
    // with the first action chosen.
    void offer(const QStringList& collections) override
    {
        offered = collections;
        shown = {{}, collections.value(0), {}, {}, {}};
        action = 0;
    }
    // The action arrives as text and is turned into its position in this list: "Modificar" gives
    // 1, and a text not in the list gives -1. The order has to match what the editor expects from
    // actionIndex().
    void show(const Entry& entry) override
    {
        shown = entry;
        action = static_cast<int>(QStringList{QStringLiteral("Adicionar"), QStringLiteral("Modificar"),
                                              QStringLiteral("Eliminar"), QStringLiteral("Anular")}
                                      .indexOf(entry.action));
    }
    Entry entry() const override { return shown; }
    // The index is kept apart from shown.action, so a script that picks another action sets this
    // number and leaves the text as it was.
    int actionIndex() const override { return action; }
    void run() override { m_script(*this); }
    void close(bool isAccepted) override { accepted = isAccepted; }

    Events events;
    QStringList offered;
    Entry shown;
    int action = 0;
    // Empty until close() is called, which tells a dialog still open from one closed as refused.
    std::optional<bool> accepted;

private:
    Script m_script;
};

// Hands out the scripted windows and records each request. Tests queue logins and entry scripts
// beforehand, and afterwards read the lists and the counter to see which windows were asked for.
class ScriptedSecurityWindows : public SecurityWindows {
public:
    // Each call uses up one queued login. An empty optional in the queue plays a cancelled window,
    // and an exhausted queue answers the same.
    std::optional<Login> login(const QStringList& users) override
    {
        loginUsers << users;
        return logins.isEmpty() ? std::nullopt : logins.takeFirst();
    }
    void changePassword(clsUsers&, const QString& user, bool cambiarIsDefault) override
    {
        passwordWindows << std::make_pair(user, cambiarIsDefault);
    }
    void listUsers(clsUsers& users) override { listed << &users; }
    // The script is copied into the window, so a second list would play it again. The counter lets
    // a test show that no list was ever made.
    std::unique_ptr<RolesListView> rolesList(QObject*, RolesListView::Events events) override
    {
        ++rolesWindows;
        return std::make_unique<ScriptedRolesList>(std::move(events), rolesScript);
    }
    // Takes one script per dialog, in the order the dialogs open. takeFirst() needs a non-empty
    // list, so a test must queue a script for each dialog it causes; leftovers show that one never
    // opened.
    std::unique_ptr<RoleEntryView> roleEntry(RolesListView&, RoleEntryView::Events events) override
    {
        return std::make_unique<ScriptedRoleEntry>(std::move(events), entryScripts.takeFirst());
    }

    QList<std::optional<Login>> logins;
    QList<QStringList> loginUsers;
    QList<std::pair<QString, bool>> passwordWindows;
    QList<clsUsers*> listed;
    int rolesWindows = 0;
    ScriptedRolesList::Script rolesScript;
    QList<ScriptedRoleEntry::Script> entryScripts;
};

// Points the install paths at the scratch folder and puts the scripted windows in place for one
// test. The windows are declared before the scope because members are built in that order and the
// scope takes them.
class ScriptedWindowsTest : public SecurityTest {
protected:
    // The old paths are copied in the initializer list, before the body replaces them, so the
    // destructor can put them back. The base constructor has already logged Supervisor in, which
    // addUser() relies on.
    ScriptedWindowsTest() : m_savedPaths(installPaths())
    {
        setInstallPaths(InstallPaths(m_dir.path(), m_dir.filePath(QStringLiteral("config")), logFolder()));
        addUser(QStringLiteral("Ana"), QStringLiteral("a"));
    }
    ~ScriptedWindowsTest() override { setInstallPaths(m_savedPaths); }

    std::shared_ptr<ScriptedSecurityWindows> m_windows = std::make_shared<ScriptedSecurityWindows>();
    SecurityWindowsScope m_windowsScope{m_windows};
    InstallPaths m_savedPaths;
};

TEST_F(ScriptedWindowsTest, TheLoginWindowListsTheCodesAndItsEntryLogsIn)
{
    struct Case {
        std::optional<SecurityWindows::Login> entered;
        bool granted;
        bool refusedMessage;
    };
    // The first case differs from the stored "Ana" and "a" in letter case only and is still
    // granted. The others are a wrong password, which brings a message, and a cancelled window,
    // which brings none.
    const Case cases[] = {
        {SecurityWindows::Login{QStringLiteral("ana"), QStringLiteral("A")}, true, false},
        {SecurityWindows::Login{QStringLiteral("Ana"), QStringLiteral("mala")}, false, true},
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // Logging Supervisor in again on each pass gives every case a current user to lose;
        // otherwise a null user could be left over from the case before.
        ASSERT_TRUE(m_users->Access(QStringLiteral("Supervisor"), SupervisorPassword));
        // The prompter's record grows over the whole loop, so each case looks at the difference
        // and not at the total.
        const qsizetype before = m_prompter->asked().size();
        m_windows->logins = {c.entered};
        if (c.refusedMessage)
            m_prompter->thenAnswer(Answer::Ok);
        EXPECT_EQ(m_users->GUIAccess(), c.granted);
        EXPECT_EQ(m_windows->loginUsers.last(), (QStringList{QStringLiteral("Supervisor"), QStringLiteral("Ana")}));
        EXPECT_EQ(m_users->User() != nullptr, c.granted) << "a refused or cancelled login leaves no current user";
        if (c.granted) {
            EXPECT_EQ(m_users->User()->User(), QStringLiteral("Ana"));
        }
        ASSERT_EQ(m_prompter->asked().size() - before, c.refusedMessage ? 1 : 0);
        if (c.refusedMessage) {
            EXPECT_EQ(m_prompter->asked().last().text, QStringLiteral("No Tiene Acceso Al Sistema"));
            EXPECT_EQ(m_prompter->asked().last().icon, Prompter::Icon::Critical);
        }
    }
}

TEST_F(ScriptedWindowsTest, ChangePasswordAndUsersListGetTheCollectionAndTheUserSetting)
{
    m_users->GUIChangePassword();
    SettingsStore(installPaths())
        .setValue(QStringLiteral("UserSettings"), QStringLiteral("DefaultButton"), QStringLiteral("True"));
    // The same call is made before and after the setting is stored. The flag goes from false to
    // true, so the setting is read at each call and counts as false while absent.
    m_users->GUIChangePassword();
    EXPECT_EQ(m_windows->passwordWindows,
              (QList<std::pair<QString, bool>>{{QStringLiteral("Supervisor"), false},
                                                {QStringLiteral("Supervisor"), true}}));
    m_users->EditListUsers();
    EXPECT_EQ(m_windows->listed, QList<clsUsers*>{m_users.get()});
}

TEST_F(ScriptedWindowsTest, OnlyTheSupervisorOpensTheRolesEditor)
{
    ASSERT_TRUE(m_users->Access(QStringLiteral("Ana"), QStringLiteral("a")));
    const NvError error = errorOf([&] { m_users->UserRoles().UI().UIShow(); });
    EXPECT_EQ(error.number(), static_cast<qint32>(0x8004021D));
    EXPECT_EQ(error.description(), QStringLiteral("Solo el supervisor tiene acceso a esta opcion"));
    // The refusal comes before a window is made, not after one has opened.
    EXPECT_EQ(m_windows->rolesWindows, 0);
}

TEST_F(ScriptedWindowsTest, TheRolesEditorAddsOpensAndRemovesRowsThroughItsWindows)
{
    m_users->UserRoles().add(QStringLiteral("Ana"), QStringLiteral("Zonas"), QStringLiteral("*"), QString(), 1, 3);
    clsUIRoles& editor = m_users->UserRoles().UI();
    editor.setFolderList({QStringLiteral("Articulos"), QStringLiteral("Cuentas")});
    editor.setUser(QStringLiteral("Ana"));
    // Queued ahead because UIShow() plays the whole session before it returns. It answers the one
    // question of the session, asked for the removal; adding and opening a role ask nothing.
    m_prompter->thenAnswer(Answer::Yes);

    QList<QStringList> shownRows;
    // Played by list.events.add(). Index 1 is "Modificar", stored as Attrib 2, and the next dialog
    // gets it back as text.
    m_windows->entryScripts << [](ScriptedRoleEntry& dialog) {
        EXPECT_EQ(dialog.offered, (QStringList{QStringLiteral("Articulos"), QStringLiteral("Cuentas")}));
        dialog.shown.collection = QStringLiteral("Cuentas");
        dialog.shown.keyword = QStringLiteral("C01");
        dialog.action = 1;
        dialog.events.ok();
        EXPECT_EQ(dialog.accepted, true);
    };
    m_windows->entryScripts << [](ScriptedRoleEntry& dialog) {
        EXPECT_EQ(dialog.shown.collection, QStringLiteral("Cuentas"));
        EXPECT_EQ(dialog.shown.action, QStringLiteral("Modificar"));
        dialog.shown.filter = QStringLiteral("F");
        dialog.events.ok();
    };
    // An ASSERT in here leaves only this lambda, not the test. shownRows would then still be
    // empty, and the size check after UIShow() would fail too.
    m_windows->rolesScript = [&](ScriptedRolesList& list) {
        EXPECT_EQ(list.user, QStringLiteral("Ana"));
        ASSERT_EQ(list.rows.size(), 1);
        EXPECT_EQ(list.rows[0].mid(1), (QStringList{QStringLiteral("Zonas"), QStringLiteral("Eliminar"),
                                                    QStringLiteral("*"), QString()}));
        list.events.add();
        ASSERT_EQ(list.rows.size(), 2) << "the list is read again after the row is stored";
        // Row 1 is the role just added; row 0 is still the one stored before the editor opened.
        list.selected = 1;
        list.events.update();
        shownRows = list.rows;
        list.selected = 0;
        list.events.remove();
        list.events.close();
        EXPECT_TRUE(list.closed);
    };
    EXPECT_EQ(editor.UIShow(), 0);
    EXPECT_TRUE(m_windows->entryScripts.isEmpty());
    ASSERT_EQ(shownRows.size(), 2);
    // Only the added role is left: keyword C01 and Status 1 from the first dialog, filter F from
    // the second, and Attrib 2 for "Modificar".
    EXPECT_EQ(storedRoleRows(), QStringList{QStringLiteral("Ana:Cuentas:C01:F:1:2")});
    EXPECT_EQ(m_prompter->asked().size(), 1);
}

// A role another workstation changed after the list showed it, in a column
// the list does not show, is neither opened nor removed: the person is told
// and the list shows the role as stored. The delete compares the role with
// the version the list showed inside its own write.
TEST_F(ScriptedWindowsTest, TheRolesListRefusesARoleChangedSinceItShowedIt)
{
    m_users->UserRoles().add(QStringLiteral("Ana"), QStringLiteral("Zonas"), QStringLiteral("*"), QString(), 1, 3);
    clsUIRoles& editor = m_users->UserRoles().UI();
    editor.setFolderList({QStringLiteral("Zonas")});
    editor.setUser(QStringLiteral("Ana"));
    // Each call opens a handle of its own, which lives to the end of the statement and so outlasts
    // execute().
    const auto otherStatus = [&](int status) {
        db::Command(*otherWorkstation(), QStringLiteral("UPDATE UserRoles SET Status = :s"))
            .bind(QStringLiteral("s"), Value(status))
            .execute();
    };
    m_windows->rolesScript = [&](ScriptedRolesList& list) {
        ASSERT_EQ(list.rows.size(), 1);
        list.selected = 0;
        // Kept for the direct Remove() further down, when two later changes have made it out of
        // date.
        const QByteArray first = list.shownVersion(0);
        EXPECT_FALSE(first.isEmpty());
        otherStatus(2);
        list.events.update();
        EXPECT_EQ(list.toldChanged, 1) << "opened nothing";
        EXPECT_NE(list.shownVersion(0), first) << "the row shows the role as stored now";
        // The refused update has just read the row again, so a second change from outside is
        // needed to make the shown version old once more.
        otherStatus(3);
        list.events.remove();
        EXPECT_EQ(list.toldChanged, 2);
        EXPECT_TRUE(m_prompter->asked().isEmpty()) << "nothing asked";
        // A delete whose write finds the role moved since it was shown keeps it.
        const qint32 id = list.cellText(0, RolesListView::ColId).toInt();
        // Calls the collection directly, past the check the list makes before asking, so only the
        // comparison inside the delete can refuse. The version passed dates from Status 1, while
        // the row now holds 3.
        const NvError error = errorOf([&] { m_users->UserRoles().Remove(id, first); });
        EXPECT_EQ(error.number(), dataerr::ChangedSinceShown.number);
        EXPECT_EQ(storedRoleRows(), QStringList{QStringLiteral("Ana:Zonas:*::3:3")});
        // Shown as stored, the delete asks and goes.
        m_prompter->thenAnswer(Answer::Yes);
        list.events.remove();
        EXPECT_EQ(list.toldChanged, 2);
        EXPECT_TRUE(list.rows.isEmpty());
        list.events.close();
    };
    EXPECT_EQ(editor.UIShow(), 0);
    EXPECT_TRUE(storedRoleRows().isEmpty());
}

}  // namespace
}  // namespace nv::test
