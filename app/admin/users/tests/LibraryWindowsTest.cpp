// The security library's windows, shown through the installed Qt windows.
#include "app/admin/users/tests/ModalDriver.h"
#include "security/tests/SecurityFixture.h"

#include "app/admin/users/UserWindows.h"
#include "controls/widgets/AutoText.h"

#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "security/basSecurity.h"
#include "security/clsUser.h"
#include "app/admin/users/frmdlgPassword.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace nv::test {
namespace {

using Answer = Prompter::Answer;

// Fixture for the window tests: the user list holds "Supervisor" and "Ana" (password "a"), and the
// Qt windows are installed for as long as m_windows lives. The install paths are program-wide
// state, so the constructor saves them before pointing them at the test's own folder, and the
// destructor puts them back for the next test.
class WindowsTest : public SecurityTest {
protected:
    WindowsTest() : m_savedPaths(installPaths())
    {
        setInstallPaths(InstallPaths(m_dir.path(), m_dir.filePath(QStringLiteral("config")), logFolder()));
        addUser(QStringLiteral("Ana"), QStringLiteral("a"));
    }
    ~WindowsTest() override { setInstallPaths(m_savedPaths); }

    // The windows keep their controls private, so the tests reach them by object name; renaming a
    // control in a window breaks these lookups.
    static QLineEdit& text(QWidget& w, const QString& name) { return ModalDriver::child<QLineEdit>(w, name); }
    static AutoText& autoText(QWidget& w, const QString& name) { return ModalDriver::child<AutoText>(w, name); }

    InstallPaths m_savedPaths;
    SecurityWindowsScope m_windows{std::make_shared<QtSecurityWindows>()};
};

// Logs in with "ana" and "A" although the user was stored as "Ana" with "a": letter case must not
// matter for the code or the password, and User() must report the stored spelling.
TEST_F(WindowsTest, LoginWindowLogsTheChosenUserIn)
{
    ModalDriver driver;
    // The step is queued before GUIAccess() because that call blocks while the modal window is
    // open; finished() afterwards proves that the step really ran.
    driver.then(QStringLiteral("frmdlgPassword"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Acceso a base de datos"));
        auto& combo = ModalDriver::child<QComboBox>(w, QStringLiteral("Combo1"));
        // A failed ASSERT inside a step returns from the lambda, not from the test, so the
        // expectations after the modal call still run.
        ASSERT_EQ(combo.count(), 2);
        EXPECT_EQ(combo.currentText(), QStringLiteral("Supervisor"));
        EXPECT_TRUE(text(w, QStringLiteral("Text1")).text().isEmpty());
        EXPECT_EQ(text(w, QStringLiteral("Text1")).echoMode(), QLineEdit::Password);
        combo.setEditText(QStringLiteral("ana"));
        QTest::keyClicks(&text(w, QStringLiteral("Text1")), QStringLiteral("A"));
        // Return goes to the window and not to a box, so this also checks that "Ingresar" is the
        // default button.
        QTest::keyClick(&w, Qt::Key_Return);
    });
    EXPECT_TRUE(m_users->GUIAccess());
    EXPECT_TRUE(driver.finished());
    ASSERT_NE(m_users->User(), nullptr);
    EXPECT_EQ(m_users->User()->User(), QStringLiteral("Ana"));
    EXPECT_TRUE(m_prompter->asked().isEmpty());
}

// Two steps serve two GUIAccess() calls: the first is refused for a wrong password, the second is
// cancelled. Both must return false and leave User() null.
TEST_F(WindowsTest, RefusedOrCancelledLoginLeavesNoCurrentUser)
{
    m_prompter->thenAnswer(Answer::Ok);
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmdlgPassword"),
              [&](QWidget& w) {
                  text(w, QStringLiteral("Text1")).setText(QStringLiteral("mala"));
                  ModalDriver::click(w, QStringLiteral("Command1"));
              })
        .then(QStringLiteral("frmdlgPassword"), [&](QWidget& w) {
            // The correct password is typed before Esc, so the refusal can come from the
            // cancelling alone.
            text(w, QStringLiteral("Text1")).setText(SupervisorPassword);
            QTest::keyClick(&w, Qt::Key_Escape);
        });
    EXPECT_FALSE(m_users->GUIAccess());
    EXPECT_EQ(m_users->User(), nullptr);
    ASSERT_EQ(m_prompter->asked().size(), 1);
    EXPECT_EQ(m_prompter->asked()[0].text, QStringLiteral("No Tiene Acceso Al Sistema"));
    EXPECT_EQ(m_prompter->asked()[0].icon, Prompter::Icon::Critical);

    // Logging in first gives the cancelled call a current user to drop; without it the null check
    // below would pass trivially.
    ASSERT_TRUE(m_users->Access(QStringLiteral("Supervisor"), SupervisorPassword));
    EXPECT_FALSE(m_users->GUIAccess()) << "Esc is Salir";
    EXPECT_EQ(m_users->User(), nullptr);
    EXPECT_TRUE(driver.finished());
}

// Makes three attempts in one showing: a wrong current password, a blank new one, then a valid
// pair. Each produces one message, hence the three queued answers, and the first two must leave
// the window open.
TEST_F(WindowsTest, ChangePasswordWindowChecksTheOldPasswordFirst)
{
    ASSERT_TRUE(m_users->Access(QStringLiteral("Ana"), QStringLiteral("a")));
    const auto ana = m_users->User();
    m_prompter->thenAnswer(Answer::Ok).thenAnswer(Answer::Ok).thenAnswer(Answer::Ok);
    ModalDriver driver;
    driver.then(QStringLiteral("frmdlgChangePassword"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cambio de Clave"));
        EXPECT_EQ(autoText(w, QStringLiteral("txtUserName")).text(), QStringLiteral("Ana"));
        EXPECT_FALSE(ModalDriver::child<QPushButton>(w, QStringLiteral("Command1")).isDefault());
        text(w, QStringLiteral("Text1")).setText(QStringLiteral("b"));
        text(w, QStringLiteral("Text2")).setText(QStringLiteral("nueva"));
        ModalDriver::click(w, QStringLiteral("Command1"));
        EXPECT_TRUE(w.isVisible());
        text(w, QStringLiteral("Text1")).setText(QStringLiteral("a"));
        // Two spaces are refused as a new password even though the current one is right, which
        // leads to "Intente nuevamente".
        text(w, QStringLiteral("Text2")).setText(QStringLiteral("  "));
        ModalDriver::click(w, QStringLiteral("Command1"));
        // Text1 is not filled again: a refused attempt leaves the boxes as they were, so it still
        // holds "a".
        text(w, QStringLiteral("Text2")).setText(QStringLiteral("nueva"));
        ModalDriver::click(w, QStringLiteral("Command1"));
    });
    m_users->GUIChangePassword();
    EXPECT_TRUE(driver.finished());

    QStringList messages;
    for (const auto& question : m_prompter->asked())
        messages << question.text;
    EXPECT_EQ(messages, (QStringList{QStringLiteral("la clave es incorrecta"), QStringLiteral("Intente nuevamente"),
                                     QStringLiteral("La clave ha sido cambiada")}));
    EXPECT_EQ(m_prompter->asked()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(m_prompter->asked()[2].icon, Prompter::Icon::Information);
    // Compares with the pointer taken before the window opened: changing the password must keep
    // the same user object logged in.
    EXPECT_EQ(m_users->User(), ana);
    EXPECT_TRUE(m_users->CheckPassword(QStringLiteral("Ana"), QStringLiteral("nueva")));
}

TEST_F(WindowsTest, TheUserSettingMakesCambiarTheDefaultButton)
{
    // The setting has to be stored before GUIChangePassword() opens the window. It goes through
    // installPaths(), which the fixture has pointed at the test folder.
    SettingsStore(installPaths())
        .setValue(QStringLiteral("UserSettings"), QStringLiteral("DefaultButton"), QStringLiteral("True"));
    m_prompter->thenAnswer(Answer::Ok);
    ModalDriver driver;
    driver.then(QStringLiteral("frmdlgChangePassword"), [&](QWidget& w) {
        EXPECT_TRUE(ModalDriver::child<QPushButton>(w, QStringLiteral("Command1")).isDefault());
        text(w, QStringLiteral("Text1")).setText(SupervisorPassword);
        text(w, QStringLiteral("Text2")).setText(QStringLiteral("otra"));
        // With "Cambiar" as the default button, Return on the window is enough to submit. The
        // previous test, without the setting, expects the button not to be the default.
        QTest::keyClick(&w, Qt::Key_Return);
    });
    m_users->GUIChangePassword();
    EXPECT_TRUE(driver.finished());
    // The change lands on Supervisor, though this test makes no Access() call itself; "OTRA"
    // matching "otra" again shows that letter case is ignored.
    EXPECT_TRUE(m_users->CheckPassword(QStringLiteral("Supervisor"), QStringLiteral("OTRA")));
}

// Walks through one long session: list, add Carla, list, history of Ana, list, edit Ana, list,
// remove Ana, close. The list window appears as a step again each time a window opened from it
// closes, so the order of the steps is the order of the session.
TEST_F(WindowsTest, UsersListAddsShowsHistoryEditsAndRemoves)
{
    m_users->History(m_users->Item(QStringLiteral("Ana")), QStringLiteral("Acesso Al Sistema"));
    // The one queued answer is for the removal question; adding and editing must not ask anything.
    m_prompter->thenAnswer(Answer::Yes);
    // Looks the tree up again in each step, because every step is handed its own window reference.
    const auto tree = [](QWidget& w) -> QTreeWidget& {
        return ModalDriver::child<QTreeWidget>(w, QStringLiteral("ListView1"));
    };
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmListUsers"),
              [&](QWidget& w) {
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("USUARIOS"));
                  ASSERT_EQ(tree(w).topLevelItemCount(), 2);
                  EXPECT_EQ(tree(w).topLevelItem(1)->text(1), QStringLiteral("Usuario Ana"));
                  ModalDriver::click(w, QStringLiteral("Command1"));
              })
        .then(QStringLiteral("frmOpenUsers"),
              [&](QWidget& w) {
                  autoText(w, QStringLiteral("txtUser")).setText(QStringLiteral("Carla"));
                  autoText(w, QStringLiteral("txtUserName")).setText(QStringLiteral("Carla Pérez"));
                  text(w, QStringLiteral("txtPassword")).setText(QStringLiteral("c"));
                  ModalDriver::child<QCheckBox>(w, QStringLiteral("chkRightEdit")).setChecked(true);
                  ModalDriver::click(w, QStringLiteral("Command9"));
              })
        .then(QStringLiteral("frmListUsers"),
              [&](QWidget& w) {
                  EXPECT_EQ(tree(w).topLevelItemCount(), 3) << "the saved user is listed at once";
                  ASSERT_NE(tree(w).currentItem(), nullptr);
                  EXPECT_EQ(tree(w).currentItem()->text(0), QStringLiteral("Carla")) << "and is the current row";
                  EXPECT_TRUE(m_users->Item(QStringLiteral("Carla"))->RightEdit());
                  EXPECT_FALSE(m_users->Item(QStringLiteral("Carla"))->RightAppend());
                  EXPECT_TRUE(m_users->CheckPassword(QStringLiteral("Carla"), QStringLiteral("C")));
                  // findItems() searches column 0, the code, by default. Selecting Ana matters
                  // beyond this step, since the history, edit and remove buttons act on the
                  // current row.
                  tree(w).setCurrentItem(tree(w).findItems(QStringLiteral("Ana"), Qt::MatchExactly).value(0));
                  ModalDriver::click(w, QStringLiteral("Command5"));
              })
        .then(QStringLiteral("frmListUsersHistorial"),
              [&](QWidget& w) {
                  auto& list = ModalDriver::child<QListWidget>(w, QStringLiteral("List1"));
                  ASSERT_EQ(list.count(), 1);
                  // Only the end of the line is compared, as the text in front of the entry is not
                  // fixed by this test.
                  EXPECT_TRUE(list.item(0)->text().endsWith(QStringLiteral(" Acesso Al Sistema")));
                  ModalDriver::click(w, QStringLiteral("Command1"));
                  EXPECT_TRUE(w.isVisible()) << "Imprimir does nothing";
                  ModalDriver::click(w, QStringLiteral("Command2"));
              })
        .then(QStringLiteral("frmListUsers"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("Command2")); })
        .then(QStringLiteral("frmOpenUsers"),
              [&](QWidget& w) {
                  EXPECT_EQ(autoText(w, QStringLiteral("txtUser")).text(), QStringLiteral("Ana"));
                  EXPECT_TRUE(text(w, QStringLiteral("txtPassword")).text().isEmpty());
                  // The name alone is changed and the password box stays empty, which sets up the
                  // later check that "a" still works.
                  autoText(w, QStringLiteral("txtUserName")).setText(QStringLiteral("Ana Gómez"));
                  ModalDriver::click(w, QStringLiteral("Command9"));
              })
        .then(QStringLiteral("frmListUsers"), [&](QWidget& w) {
            EXPECT_EQ(m_users->Item(QStringLiteral("Ana"))->UserName(), QStringLiteral("Ana Gómez"));
            EXPECT_TRUE(m_users->CheckPassword(QStringLiteral("Ana"), QStringLiteral("a")))
                << "an empty box keeps the password";
            ASSERT_NE(tree(w).currentItem(), nullptr);
            EXPECT_EQ(tree(w).currentItem()->text(1), QStringLiteral("Ana Gómez")) << "the change shows at once";
            // Removes the current row, which the two checks above have just shown to be the edited
            // Ana; the count then goes from 3 to 2.
            ModalDriver::click(w, QStringLiteral("Command3"));
            EXPECT_EQ(tree(w).topLevelItemCount(), 2);
            EXPECT_TRUE(tree(w).findItems(QStringLiteral("Ana"), Qt::MatchExactly).isEmpty()) << "nor is the removed one";
            ModalDriver::click(w, QStringLiteral("Command4"));
        });
    m_users->EditListUsers();
    EXPECT_TRUE(driver.finished());

    EXPECT_TRUE(m_users->Find(QStringLiteral("Carla")));
    EXPECT_FALSE(m_users->Find(QStringLiteral("Ana")));
    ASSERT_EQ(m_prompter->asked().size(), 1);
    // The text holds the code "Ana" followed by the name as edited a moment ago, so the question
    // must use the new name and not the one the list first showed.
    EXPECT_EQ(m_prompter->asked()[0].text, QStringLiteral("Esta seguro de eliminar el registro?\nAna Ana Gómez"))
        << "the question names the user by code and name";
}

TEST_F(WindowsTest, ShownAgainAfterARefusedLoginTheLoginWindowKeepsTheUserAndAsksThePassword)
{
    // An editable combo box holds a line edit as a child, so focus inside the control counts as
    // well as focus on it. The window's own focusWidget() is asked because it also works while the
    // window is not active.
    const auto focusIn = [](QWidget& w, QWidget& control) {
        return w.focusWidget() == &control || control.isAncestorOf(w.focusWidget());
    };
    // Both showings use this one object, because the window remembers in a member that it was
    // shown before; a second object would start in Combo1 again.
    frmdlgPassword window;
    window.Combo1()->addItems({QStringLiteral("Supervisor"), QStringLiteral("Ana")});
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmdlgPassword"),
              [&](QWidget& w) {
                  EXPECT_TRUE(focusIn(w, *window.Combo1()));
                  window.Combo1()->setEditText(QStringLiteral("Ana"));
                  window.Text1()->setText(QStringLiteral("mala"));
                  ModalDriver::click(w, QStringLiteral("Command1"));
              })
        .then(QStringLiteral("frmdlgPassword"), [&](QWidget& w) {
            EXPECT_EQ(window.Combo1()->currentText(), QStringLiteral("Ana"));
            EXPECT_TRUE(window.Text1()->text().isEmpty());
            EXPECT_TRUE(focusIn(w, *window.Text1()));
            QTest::keyClick(&w, Qt::Key_Escape);
        });
    window.exec();
    // True even with the wrong password "mala": the flag tells which way the window was left, not
    // whether the login is valid.
    EXPECT_TRUE(window.gInto());
    window.exec();
    EXPECT_FALSE(window.gInto());
    EXPECT_TRUE(driver.finished());
}

// The login box shows the proposed user when the list holds it, else the designed end of the list.
TEST_F(WindowsTest, TheLoginWindowShowsTheProposedUser)
{
    const QStringList users{QStringLiteral("Supervisor"), QStringLiteral("Ana"), QStringLiteral("Luis")};
    // The first row shows that a proposed code beats Last and ignores letter case: "ana" is found
    // at index 1, not at the end. "Pedro" is not in the list and an empty proposal skips the
    // search, so both fall back to the preselected end.
    const struct {
        frmdlgPassword::Preselect preselect;
        QString proposed;
        QString shown;
    } cases[] = {
        {frmdlgPassword::Preselect::Last, QStringLiteral("ana"), QStringLiteral("Ana")},
        {frmdlgPassword::Preselect::Last, QStringLiteral("Pedro"), QStringLiteral("Luis")},
        {frmdlgPassword::Preselect::Last, QString(), QStringLiteral("Luis")},
        {frmdlgPassword::Preselect::First, QStringLiteral("Luis"), QStringLiteral("Luis")},
        {frmdlgPassword::Preselect::First, QString(), QStringLiteral("Supervisor")},
    };
    for (const auto& c : cases) {
        // A new window for each case, so no text or selection from the previous case can make the
        // next one pass.
        frmdlgPassword window;
        window.setUsers(users, c.preselect, c.proposed);
        EXPECT_EQ(window.Combo1()->currentText(), c.shown) << c.proposed.toStdString();
    }
}

TEST_F(WindowsTest, EnterInTheUserBoxGoesOnToThePasswordAndEnterThereLogsIn)
{
    frmdlgPassword window;
    window.Combo1()->addItems({QStringLiteral("Supervisor"), QStringLiteral("Ana")});
    ModalDriver driver;
    driver.then(QStringLiteral("frmdlgPassword"), [&](QWidget& w) {
        // Keyboard focus follows the active window, so the window is activated before the focus is
        // set and checked.
        QApplication::setActiveWindow(&w);
        window.Combo1()->setFocus();
        // addItems() on an empty combo box makes the first entry current, so the box already reads
        // "Supervisor"; selecting it lets the typed "Ana" replace it.
        window.Combo1()->lineEdit()->selectAll();
        QTest::keyClicks(window.Combo1(), QStringLiteral("Ana"));
        QTest::keyClick(window.Combo1(), Qt::Key_Return);
        // If Return in the user box had reached the default button, the window would have been
        // accepted without a password; the focus must be in Text1 instead.
        EXPECT_EQ(w.focusWidget(), window.Text1());
        QTest::keyClicks(window.Text1(), QStringLiteral("a"));
        QTest::keyClick(window.Text1(), Qt::Key_Return);
    });
    window.exec();
    EXPECT_TRUE(driver.finished());
    EXPECT_TRUE(window.gInto());
    EXPECT_EQ(window.Combo1()->currentText(), QStringLiteral("Ana"));
}

// Sends Esc to the editor, the users list and the password window in turn. The first two steps for
// the list belong to one EditListUsers() call; the password window is opened afterwards by
// GUIChangePassword().
TEST_F(WindowsTest, EscClosesTheUsersWindowsThatHaveACloseButton)
{
    // Answers the editor's question about saving with No, so the code typed there must be dropped.
    m_prompter->thenAnswer(Answer::No);
    const auto esc = [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); };
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmListUsers"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("Command1")); })
        .then(QStringLiteral("frmOpenUsers"),
              [&](QWidget& w) {
                  QStringList labels;
                  for (const QLabel* label : w.findChildren<QLabel*>())
                      labels << label->text();
                  EXPECT_TRUE(labels.contains(QStringLiteral("Password:")));
                  autoText(w, QStringLiteral("txtUser")).setText(QStringLiteral("Carla"));
                  esc(w);
              })
        .then(QStringLiteral("frmListUsers"), esc)
        .then(QStringLiteral("frmdlgChangePassword"), esc);
    m_users->EditListUsers();
    EXPECT_FALSE(m_users->Find(QStringLiteral("Carla"))) << "Esc is Cerrar: nothing is stored";
    // Logs in explicitly so that GUIChangePassword() has a known current user to show.
    ASSERT_TRUE(m_users->Access(QStringLiteral("Supervisor"), SupervisorPassword));
    m_users->GUIChangePassword();
    EXPECT_TRUE(driver.finished());
    // One question in total also means that the list and the untouched password window close
    // without asking.
    ASSERT_EQ(m_prompter->asked().size(), 1) << "the typed code is a change: Cerrar asks";
    EXPECT_EQ(m_prompter->asked()[0].text, QStringLiteral("¿Desea guardar los cambios?"));
}

// An exception must not travel out through Qt's event loop, which does not support that.
// runHandler() therefore has to catch it and show one message, with its first argument as the
// title and the exception's what() after "Error interno: ".
TEST_F(WindowsTest, AnyExceptionOfAHandlerIsShownAndEndsTheHandler)
{
    m_prompter->thenAnswer(Answer::Ok);
    EXPECT_NO_THROW(runHandler(QStringLiteral("USUARIOS"), [] { throw std::runtime_error("fallo"); }));
    ASSERT_EQ(m_prompter->asked().size(), 1);
    EXPECT_EQ(m_prompter->asked()[0].text, QStringLiteral("Error interno: fallo"));
    EXPECT_EQ(m_prompter->asked()[0].title, QStringLiteral("USUARIOS"));
}

}  // namespace
}  // namespace nv::test
