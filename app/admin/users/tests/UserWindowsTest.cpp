// The users windows as the program opens them: the login of a company file,
// menus 403 and 103, over a temporary company.
#include "app/admin/users/tests/ModalDriver.h"
#include "app/shell/tests/ShellTestSupport.h"

#include "app/admin/users/RestrictableActions.h"
#include "app/admin/users/UserWindows.h"
#include "app/admin/users/frmListUsers.h"
#include "app/admin/users/frmListUsersHistorial.h"
#include "app/shell/CommandGate.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/UserTracker.h"
#include "app/shell/frmMainSystem.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/company/clsEmpresa.h"
#include "security/SecurityTypes.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"
#include "security/clsUsers.h"
#include "testsupport/DataFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace nv::test {
namespace {

// Folds each entry into text=code, so that a moved, renamed or recoded option shows up as a
// changed string. The order matters as well as the codes: Inventarios, Impuestos, Cxc and Cxp
// stand as 506, 505, 503, 504, not in numeric order.
TEST(RestrictableEntries, OptionsAndTasksKeepTheirOrderAndCodes)
{
    QStringList options;
    for (const Restrictable& entry : restrictableActions())
        options << QStringLiteral("%1=%2").arg(entry.text).arg(entry.code);
    EXPECT_EQ(options.size(), 22);
    EXPECT_EQ(options.first(), QStringLiteral("Crear Año de trabajo=101"));
    EXPECT_EQ(options.mid(10, 3), (QStringList{QStringLiteral("Admin. de usuarios=403"),
                                               QStringLiteral("Opciones de configuracion=402"),
                                               QStringLiteral("Recalcular saldos=404")}));
    // mid(18) runs to the end, which with 22 options is the last four, 18 to 21.
    EXPECT_EQ(options.mid(18), (QStringList{QStringLiteral("Reportes Inventarios=506"),
                                            QStringLiteral("Reportes Impuestos=505"), QStringLiteral("Reportes Cxc=503"),
                                            QStringLiteral("Reportes Cxp=504")}));
    // Fatal, because the next two lines index into the list.
    ASSERT_EQ(restrictableTasks().size(), 2);
    EXPECT_EQ(restrictableTasks()[0].code, 9001);
    EXPECT_EQ(restrictableTasks()[1].text, QStringLiteral("Facturar Credito"));
    EXPECT_EQ(frmListUsers::roleCollections().size(), 18);
    EXPECT_EQ(frmListUsers::roleCollections().last(), QStringLiteral("PlanComisiones"));
}

TEST(HistoryLines, TimeBlankAndEvent)
{
    const QString event = QStringLiteral("Acesso Al Sistema");
    // The rules one by one: a full time shows to the second; midnight shows the date alone, so an
    // event at exactly 00:00:00 looks like one without a time; a time held as text is parsed and
    // shown alike; a null time leaves only the blank before the event.
    const std::pair<Value, QString> cases[] = {
        {Value(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))), QStringLiteral("04/03/2026 09:05:07 Acesso Al Sistema")},
        {Value(QDateTime(QDate(2026, 12, 31), QTime(0, 0))), QStringLiteral("31/12/2026 Acesso Al Sistema")},
        {Value(QStringLiteral("2026-01-02 23:59:59")), QStringLiteral("02/01/2026 23:59:59 Acesso Al Sistema")},
        {Value::null(), QStringLiteral(" Acesso Al Sistema")},
    };
    for (const auto& [time, line] : cases)
        EXPECT_EQ(frmListUsersHistorial::lineOf({time, event}), line);
}

// The outside user tracker: "Historial" hands it the code by name.
class RecordingTracker : public UserTracker {
    Q_OBJECT

public:
    // Left empty because the tests look only at what showusertrack receives.
    void Activate(const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>&,
                  const std::shared_ptr<clsUser>&) override
    {
    }
    // Found by its name at run time, so a change of spelling or case here would still compile and
    // fail only when the button is pressed. Q_INVOKABLE puts it in the meta-object, which for a
    // class defined in a .cpp comes from the .moc include at the end.
    Q_INVOKABLE void showusertrack(const QString& user) { shown << user; }

    QStringList shown;
};

// A company with the users Supervisor and Zoe (every right), opened through
// the program's login window; Supervisor logged in last.
class UserWindowsTest : public testing::Test {
protected:
    static inline const QString ZoePassword = QStringLiteral("zoe");

    // Leaves a company file on disk with two users and no company open. The first login goes
    // through scripted dialogs, since it only serves to create Zoe; the program's own dialogs take
    // over at the end, so that the tests log in through the real window.
    void SetUp() override
    {
        basMainSystem().gModules.on = ModuleSwitches::All;
        main = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(main->load());
        main->applyModuleMenus();
        main->show();
        registerUserWindows();
        file = env.makeCompany(QStringLiteral("Empresa.nv1"));
        // Must be queued before OpenCompanyFile, which asks for the login while it runs.
        env.dialogs->thenLogin(supervisorCode(), TestInstallation::InitialPassword);
        main->companyFiles().OpenCompanyFile(file);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown,
        // which needs main; by now it exists.
        ASSERT_NE(basMainSystem().gEmpresa, nullptr);
        auto zoe = std::make_shared<clsUser>();
        zoe->setUser(QStringLiteral("Zoe"));
        zoe->setUserName(QStringLiteral("Zoe Alba"));
        zoe->setPassword(ZoePassword);
        zoe->setRightAppend(true);
        zoe->setRightEdit(true);
        zoe->setRightDelete(true);
        ASSERT_NE(users().add(zoe), nullptr);
        // Closes the company again, so each test starts with its own login. From here until
        // logInAs has opened it, users() has no company to read from.
        main->menuItem(QStringLiteral("mnuArcCerrar"))->trigger();
        ASSERT_EQ(basMainSystem().gEmpresa, nullptr);
        // Emplaced only now, because an earlier start would have sent the login above to the real
        // window with nobody to answer it.
        programLogin.emplace(std::make_shared<ProgramShellDialogs>());
    }

    void TearDown() override { main->close(); }

    // Valid only while a company is open, as it goes through gEmpresa without a check.
    static clsUsers& users() { return *basMainSystem().gEmpresa->Users(); }
    static QTreeWidget& tree(QWidget& w) { return ModalDriver::child<QTreeWidget>(w, QStringLiteral("ListView1")); }
    static QListWidget& list(QWidget& w, const QString& name) { return ModalDriver::child<QListWidget>(w, name); }
    static QStringList texts(const QListWidget& list)
    {
        QStringList result;
        for (int row = 0; row < list.count(); ++row)
            result << list.item(row)->text();
        return result;
    }
    static QStringList column(QTreeWidget& tree, int column)
    {
        QStringList result;
        for (int row = 0; row < tree.topLevelItemCount(); ++row)
            result << tree.topLevelItem(row)->text(column);
        return result;
    }
    // Chooses the entry of the list and presses the button.
    static void move(QWidget& w, const QString& listName, const QString& entry, const QString& button)
    {
        QListWidget& from = list(w, listName);
        // value(0) gives null when no entry has this text. The button then acts on a list without
        // a current entry, and the caller's check of the lists or the stored rows fails.
        from.setCurrentItem(from.findItems(entry, Qt::MatchExactly).value(0));
        ModalDriver::click(w, button);
    }
    // Each string reads type, text and code, with type 1 for an option and 2 for a task, as in
    // 1:Facturacion:302 or 2:Cambio Precio:9001.
    QStringList storedRestrictions(const QString& user) const
    {
        QStringList result;
        for (const auto& restriction : *users().Item(user)->UserRActions())
            result << QStringLiteral("%1:%2:%3").arg(restriction->Tipo()).arg(restriction->Action()).arg(restriction->Code());
        return result;
    }

    // Opens the company through the login window as `user`; a wrong password first.
    void logInAs(const QString& user, const QString& password)
    {
        ModalDriver driver;
        driver
            .then(QStringLiteral("frmdlgPassword"),
                  [&](QWidget& w) {
                      auto& combo = ModalDriver::child<QComboBox>(w, QStringLiteral("Combo1"));
                      // Holds for the first login of a test only, as SetUp leaves the supervisor
                      // as the last one in. A second call after Zoe's login would find her
                      // proposed instead.
                      EXPECT_EQ(combo.currentText(), supervisorCode())
                          << "the user who logged in last on this workstation is proposed, not the last one made";
                      combo.setEditText(user);
                      QTest::keyClicks(&ModalDriver::child<QLineEdit>(w, QStringLiteral("Text1")),
                                       QStringLiteral("mala"));
                      // The refusal leads back to a window of the same name, so the second step
                      // can wait for frmdlgPassword just as the first did.
                      QTest::keyClick(&ModalDriver::child<QLineEdit>(w, QStringLiteral("Text1")), Qt::Key_Return);
                  })
            .then(QStringLiteral("frmdlgPassword"), [&](QWidget& w) {
                auto& text1 = ModalDriver::child<QLineEdit>(w, QStringLiteral("Text1"));
                // After a refusal the password is cleared but the typed user stays, so only the
                // password has to be typed again.
                EXPECT_TRUE(text1.text().isEmpty());
                EXPECT_EQ(ModalDriver::child<QComboBox>(w, QStringLiteral("Combo1")).currentText(), user);
                // Typing obeys the field's length limit. For Zoe, 3 characters plus 16 digits make
                // 19 key presses, of which 15 remain.
                QTest::keyClicks(&text1, password + QStringLiteral("0123456789012345"));
                EXPECT_EQ(text1.text().size(), 15) << "a 16th character cannot be typed";
                // Replaces the filler as a whole; the digits typed above would make the password
                // wrong.
                text1.setText(password);
                QTest::keyClick(&text1, Qt::Key_Return);
            });
        main->companyFiles().OpenCompanyFile(file);
        EXPECT_TRUE(driver.finished());
        ASSERT_NE(basMainSystem().gEmpresa, nullptr);
        EXPECT_EQ(basMainSystem().gEmpresa->User()->User(), user);
        EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Acceso denegado, intente nuevamente")});
        // Removes the refusal from the record, so a test compares only its own messages. The tests
        // queue their answers after this call, not before it.
        env.prompter->clear();
    }

    ShellEnvironment env;
    std::unique_ptr<frmMainSystem> main;
    QString file;
    std::optional<ShellDialogsScope> programLogin;
};

TEST_F(UserWindowsTest, TheAdministratorKeepsTheUsersFromTheMenu)
{
    logInAs(supervisorCode(), TestInstallation::InitialPassword);
    // Meant for the single message of this test, the refusal to delete the supervisor near its
    // end.
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmListUsers"),
              [&](QWidget& w) {
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("USUARIOS"));
                  EXPECT_EQ(column(tree(w), 0), (QStringList{supervisorCode(), QStringLiteral("Zoe")}));
                  ModalDriver::click(w, QStringLiteral("Command1"));
              })
        .then(QStringLiteral("frmOpenUsers"),
              [&](QWidget& w) {
                  ModalDriver::child<AutoText>(w, QStringLiteral("txtUser")).setText(QStringLiteral("Luis"));
                  ModalDriver::child<AutoText>(w, QStringLiteral("txtUserName")).setText(QStringLiteral("Luis Paz"));
                  ModalDriver::child<QLineEdit>(w, QStringLiteral("txtPassword")).setText(QStringLiteral("l"));
                  ModalDriver::child<QCheckBox>(w, QStringLiteral("chkRightAppend")).setChecked(true);
                  ModalDriver::child<QTabWidget>(w, QStringLiteral("TabStrip1")).setCurrentIndex(1);
                  move(w, QStringLiteral("lstOpcionesDis"), QStringLiteral("Facturacion"), QStringLiteral("Command1"));
                  // Moves the whole task list at once without a chosen entry: both tasks, 9001 and
                  // 9002, turn up in the stored rows below.
                  ModalDriver::click(w, QStringLiteral("Command6"));
                  EXPECT_FALSE(users().Find(QStringLiteral("Luis"))) << "a new user's moves are held";
                  // Saves the user together with the held moves and closes the form; only now can
                  // the next step find Luis and his restrictions.
                  ModalDriver::click(w, QStringLiteral("Command9"));
              })
        .then(QStringLiteral("frmListUsers"),
              [&](QWidget& w) {
                  EXPECT_EQ(storedRestrictions(QStringLiteral("Luis")),
                            (QStringList{QStringLiteral("1:Facturacion:302"), QStringLiteral("2:Cambio Precio:9001"),
                                         QStringLiteral("2:Facturar Credito:9002")}));
                  EXPECT_EQ(column(tree(w), 0), (QStringList{supervisorCode(), QStringLiteral("Zoe"), QStringLiteral("Luis")}))
                      << "the saved user is listed at once";
                  tree(w).setCurrentItem(tree(w).findItems(QStringLiteral("Zoe"), Qt::MatchExactly).value(0));
                  ModalDriver::click(w, QStringLiteral("Command2"));
              })
        .then(QStringLiteral("frmOpenUsers"),
              [&](QWidget& w) {
                  // The code can be typed for a new user, as for Luis above, but not for a stored
                  // one.
                  EXPECT_TRUE(ModalDriver::child<AutoText>(w, QStringLiteral("txtUser")).locked());
                  // All 22 options are available, since Zoe has no restriction yet.
                  EXPECT_EQ(list(w, QStringLiteral("lstOpcionesDis")).count(), 22);
                  // Unlike the moves between the lists, this right and the time below are written
                  // only when the form is saved.
                  ModalDriver::child<QCheckBox>(w, QStringLiteral("chkRightDelete")).setChecked(false);
                  ModalDriver::child<QDateTimeEdit>(w, QStringLiteral("txtIniTime")).setTime(QTime(8, 0));
                  move(w, QStringLiteral("lstOpcionesDis"), QStringLiteral("Crear empresa"), QStringLiteral("Command1"));
                  move(w, QStringLiteral("lstOpcionesDis"), QStringLiteral("Efectivos"), QStringLiteral("Command1"));
                  EXPECT_EQ(storedRestrictions(QStringLiteral("Zoe")),
                            (QStringList{QStringLiteral("1:Crear empresa:102"), QStringLiteral("1:Efectivos:303")}))
                      << "a stored user's moves are written at once";
                  move(w, QStringLiteral("lstOpcionesRes"), QStringLiteral("Crear empresa"), QStringLiteral("Command3"));
                  // An option moved back goes to the end of the list, not to its former place.
                  EXPECT_EQ(texts(list(w, QStringLiteral("lstOpcionesDis"))).last(), QStringLiteral("Crear empresa"));
                  // Shortcuts reach the active window only; under load the system may not have made it so yet.
                  QApplication::setActiveWindow(&w);
                  // Ctrl+G saves and closes the form like the button: the next step waits for the
                  // list and reads the changed right and time from the user.
                  QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
              })
        .then(QStringLiteral("frmListUsers"),
              [&](QWidget& w) {
                  const auto zoe = users().Item(QStringLiteral("Zoe"));
                  EXPECT_FALSE(zoe->RightDelete());
                  EXPECT_TRUE(zoe->RightEdit());
                  // Compares the time alone, because the value also carries a date that has no
                  // part in the check.
                  EXPECT_EQ(zoe->IniTime().time(), QTime(8, 0));
                  // Crear empresa was restricted and freed again, so only Efectivos is left.
                  EXPECT_EQ(storedRestrictions(QStringLiteral("Zoe")), QStringList{QStringLiteral("1:Efectivos:303")});
                  // Sorting: the first click ascending, then the direction flips for any column.
                  emit tree(w).header()->sectionClicked(1);
                  // These are the codes in the order of the name column. The supervisor comes
                  // first by name but between Luis and Zoe by code, so the two sortings cannot be
                  // mistaken for each other.
                  const QStringList byName{supervisorCode(), QStringLiteral("Luis"), QStringLiteral("Zoe")};
                  EXPECT_EQ(column(tree(w), 0), byName);
                  emit tree(w).header()->sectionClicked(1);
                  EXPECT_EQ(column(tree(w), 0), (QStringList{byName[2], byName[1], byName[0]}));
                  // The third click in a row: up, down, and now up again on another column. The
                  // direction is shared by the columns, so changing the column does not restart
                  // it.
                  emit tree(w).header()->sectionClicked(0);
                  const QStringList byCode{QStringLiteral("Luis"), supervisorCode(), QStringLiteral("Zoe")};
                  EXPECT_EQ(column(tree(w), 0), byCode);
                  // F9 reads the users again and keeps the order and the row.
                  tree(w).setCurrentItem(tree(w).findItems(supervisorCode(), Qt::MatchExactly).value(0));
                  QTest::keyClick(&tree(w), Qt::Key_F9);
                  EXPECT_EQ(column(tree(w), 0), byCode);
                  // Fatal, because a reload that lost the current row would leave a null pointer
                  // for the next line.
                  ASSERT_NE(tree(w).currentItem(), nullptr);
                  EXPECT_EQ(tree(w).currentItem()->text(0), supervisorCode());
                  // Tries to delete the supervisor, the current row. This takes the queued Ok, and
                  // the user must still be there.
                  ModalDriver::click(w, QStringLiteral("Command3"));
                  EXPECT_TRUE(users().Find(supervisorCode()));
                  // With no outside tracker set, the button opens the program's own history
                  // window, which the next step waits for.
                  ModalDriver::click(w, QStringLiteral("Command5"));
              })
        .then(QStringLiteral("frmListUsersHistorial"),
              [&](QWidget& w) {
                  const QStringList lines = texts(list(w, QStringLiteral("List1")));
                  ASSERT_FALSE(lines.isEmpty());
                  // The time is optional because lineOf leaves it out at midnight. The newest
                  // entry stands last, and it must be the one made by opening this users window
                  // from the menu.
                  static const QRegularExpression line(
                      QStringLiteral(R"(^\d\d/\d\d/\d{4}( \d\d:\d\d:\d\d)? Acesso: Herramientas\.Usuarios$)"));
                  EXPECT_TRUE(line.match(lines.last()).hasMatch()) << lines.last().toStdString();
                  ModalDriver::click(w, QStringLiteral("Command2"));
              })
        .then(QStringLiteral("frmListUsers"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("Command6")); })
        .then(QStringLiteral("frmOpenUserRoles"),
              [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("cmdClose")); })
        .then(QStringLiteral("frmListUsers"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("Command4")); });
    // Blocks until the step for Command4 has closed the list; the steps run inside this call.
    RunMenuCommand(403, QString());
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("No se puede eliminar o restringir este usuario")});
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

// Another workstation changes a user's rights (a column the list does not
// show) after the list showed it: "Abrir" and "Eliminar" are refused with the
// list's message and the change stays; a user deleted meanwhile leaves the list.
TEST_F(UserWindowsTest, TheUsersListRefusesAUserChangedSinceItShowedIt)
{
    logInAs(supervisorCode(), TestInstallation::InitialPassword);
    // Writes straight to the file over a separate connection, so the open list learns nothing of
    // it, as with a change made on another machine.
    const auto elsewhere = [&](const QString& sql) { test::inspect(file)->executeScript(sql); };
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmListUsers"), [&](QWidget& w) {
            QTreeWidget& shown = tree(w);
            // Looks the row up at each call instead of keeping a pointer, which would not survive
            // a reload that rebuilds the items.
            const auto zoe = [&] { return shown.findItems(QStringLiteral("Zoe"), Qt::MatchExactly).value(0); };
            // Command2 opens a user and Command3 deletes one. Both must notice the change before
            // doing anything: no form opens and no delete question is asked.
            for (const char* command : {"Command2", "Command3"}) {
                SCOPED_TRACE(command);
                shown.setCurrentItem(zoe());
                // Subtracting from 1 makes each pass a real change: a stored 1 becomes 0, and the
                // next pass turns it back into 1. Setting a fixed value would change nothing the
                // second time.
                elsewhere(QStringLiteral("UPDATE Users SET RightEdit = 1 - RightEdit WHERE User = 'Zoe'"));
                env.prompter->clear();
                env.prompter->thenAnswer(Prompter::Answer::Ok);
                ModalDriver::click(w, QString::fromLatin1(command));
                EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
                ASSERT_NE(zoe(), nullptr);
                EXPECT_EQ(shown.currentItem(), zoe()) << "the list stays on the user";
            }
            EXPECT_TRUE(users().Find(QStringLiteral("Zoe")));
            // Delete and Ctrl+D ask as "Eliminar" does.
            for (const QKeyCombination key : {QKeyCombination(Qt::Key_Delete), Qt::CTRL | Qt::Key_D}) {
                shown.setCurrentItem(zoe());
                shown.setFocus();
                env.prompter->clear();
                env.prompter->thenAnswer(Prompter::Answer::No);
                QTest::keyClick(&shown, key.key(), key.keyboardModifiers());
                // Getting the question instead of the changed message also shows that the list
                // took in the new values after the last refusal; otherwise the row would still
                // count as changed.
                EXPECT_EQ(env.prompter->texts(),
                          QStringList{QStringLiteral("Esta seguro de eliminar el registro?\nZoe Zoe Alba")});
            }
            // Changed while the question is up: the delete compares inside its write and keeps the user.
            shown.setCurrentItem(zoe());
            env.prompter->clear();
            // The update runs after the check made before the question has already passed, so only
            // the comparison within the delete itself can still catch it.
            env.prompter->thenAnswerAfter(
                [&] { elsewhere(QStringLiteral("UPDATE Users SET RightEdit = 1 - RightEdit WHERE User = 'Zoe'")); },
                Prompter::Answer::Yes);
            ModalDriver::click(w, QStringLiteral("Command3"));
            // Two texts are expected, the question answered with Yes and then the refusal. Fatal,
            // because the next line reads the last one.
            ASSERT_EQ(env.prompter->texts().size(), 2) << env.prompter->texts().join(u'|').toStdString();
            EXPECT_EQ(env.prompter->texts().back(), SelectedRow::ChangedText);
            EXPECT_TRUE(users().Find(QStringLiteral("Zoe")));
            elsewhere(QStringLiteral("DELETE FROM Users WHERE User = 'Zoe'"));
            env.prompter->clear();
            env.prompter->thenAnswer(Prompter::Answer::Ok);
            ModalDriver::click(w, QStringLiteral("Command2"));
            // A deleted user gets the same message as a changed one; the difference is that the
            // list then drops the row.
            EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
            EXPECT_EQ(zoe(), nullptr) << "the user gone leaves the list";
            ModalDriver::click(w, QStringLiteral("Command4"));
        });
    RunMenuCommand(403, QString());
    EXPECT_TRUE(driver.finished());
    // The text after the check is evaluated only when the check fails, so front() is not reached
    // with an empty list.
    EXPECT_TRUE(env.errors->reports().isEmpty())
        << env.errors->reports().front().description.toStdString() << " " << env.errors->reports().front().source.toStdString();
    // Asks the file itself rather than the loaded users, to show that nothing written by the
    // program brought the deleted row back.
    EXPECT_EQ(test::scalar(*test::inspect(file), QStringLiteral("SELECT count(*) FROM Users WHERE User = 'Zoe'")).textOr(),
              QStringLiteral("0"));
}

TEST_F(UserWindowsTest, NobodyTakesTheAdministrationFromHimselfNorOpensTheRolesButTheSupervisor)
{
    logInAs(QStringLiteral("Zoe"), ZoePassword);
    // One answer for each of the two refusals: Zoe deleting herself, and Zoe restricting her own
    // access to the users menu.
    env.prompter->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmListUsers"),
              [&](QWidget& w) {
                  // Row 1 is Zoe, as the list starts with the supervisor in row 0.
                  tree(w).setCurrentItem(tree(w).topLevelItem(1));
                  // The roles editor refuses whoever is not the supervisor by raising an error. It
                  // goes to the error reports and not to the prompter, so it takes none of the two
                  // queued answers.
                  ModalDriver::click(w, QStringLiteral("Command6"));
                  EXPECT_TRUE(w.isVisible()) << "the list stays open";
                  ModalDriver::click(w, QStringLiteral("Command3"));
                  ModalDriver::click(w, QStringLiteral("Command2"));
              })
        .then(QStringLiteral("frmOpenUsers"),
              [&](QWidget& w) {
                  // This option is code 403, the menu that opened this window. Restricting it for
                  // oneself would shut the way back, so the move is refused and the restricted
                  // list stays empty.
                  move(w, QStringLiteral("lstOpcionesDis"), QStringLiteral("Admin. de usuarios"),
                       QStringLiteral("Command1"));
                  EXPECT_TRUE(texts(list(w, QStringLiteral("lstOpcionesRes"))).isEmpty());
                  ModalDriver::click(w, QStringLiteral("Command10"));
              })
        .then(QStringLiteral("frmListUsers"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("Command4")); });
    RunMenuCommand(403, QString());
    EXPECT_TRUE(driver.finished());
    ASSERT_EQ(env.errors->reports().size(), 1);
    // The same number that clsUIRoles.UIShow raises in the roles editor's own test.
    EXPECT_EQ(env.errors->reports()[0].number, static_cast<qint32>(0x8004021D));
    EXPECT_EQ(env.prompter->texts(), (QStringList{QStringLiteral("No se puede eliminar o restringir este usuario"),
                                                  QStringLiteral("No se puede eliminar o restringir este usuario")}));
    EXPECT_TRUE(users().Find(QStringLiteral("Zoe")));
    EXPECT_TRUE(storedRestrictions(QStringLiteral("Zoe")).isEmpty());
}

TEST_F(UserWindowsTest, EveryUserChangesHisPasswordFromTheMenuAndGoesOnWriting)
{
    logInAs(QStringLiteral("Zoe"), ZoePassword);
    // One answer for each of the three attempts below, which all end in a message.
    env.prompter->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    ModalDriver driver;
    driver.then(QStringLiteral("frmdlgChangePassword"), [&](QWidget& w) {
        EXPECT_EQ(ModalDriver::child<AutoText>(w, QStringLiteral("txtUserName")).text(), QStringLiteral("Zoe"));
        auto& current = ModalDriver::child<QLineEdit>(w, QStringLiteral("Text1"));
        auto& next = ModalDriver::child<QLineEdit>(w, QStringLiteral("Text2"));
        // Without the default-button setting Enter moves on.
        current.setFocus();
        QTest::keyClick(&current, Qt::Key_Return);
        // Enter in the first field only moves the focus. If it pressed the button instead, it
        // would add a fourth message and upset the comparison at the end.
        EXPECT_EQ(w.focusWidget(), &next);
        // In order: a wrong current password, a new one made of blanks, and a valid pair. They
        // match the three expected messages one to one.
        const std::pair<QString, QString> attempts[] = {
            {QStringLiteral("mala"), QStringLiteral("nueva")},
            {ZoePassword, QStringLiteral("   ")},
            {ZoePassword, QStringLiteral("nueva")},
        };
        for (const auto& [old, fresh] : attempts) {
            current.setText(old);
            next.setText(fresh);
            // The window has to stay open after the first two attempts and close after the third,
            // which lets RunMenuCommand return.
            ModalDriver::click(w, QStringLiteral("Command1"));
        }
    });
    RunMenuCommand(103, QString());
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(env.prompter->texts(), (QStringList{QStringLiteral("la clave es incorrecta"),
                                                  QStringLiteral("Intente nuevamente"),
                                                  QStringLiteral("La clave ha sido cambiada")}));
    EXPECT_TRUE(users().CheckPassword(QStringLiteral("Zoe"), QStringLiteral("nueva")));
    // The wrong password left the session logged in: its writes go on.
    auto luis = std::make_shared<clsUser>();
    luis->setUser(QStringLiteral("Luis"));
    EXPECT_NE(users().add(luis), nullptr);
}

TEST_F(UserWindowsTest, StoredRestrictionsShowMoveBackAndTheTrackerTakesTheHistory)
{
    logInAs(supervisorCode(), TestInstallation::InitialPassword);
    const auto zoe = users().Item(QStringLiteral("Zoe"));
    // Code 777 is not among the offered options, so this row stands for a restriction that the
    // program can only know from the stored data.
    zoe->UserRActions()->Create(QStringLiteral("Zoe"), 1, QStringLiteral("Vieja opcion"), 777);
    zoe->UserRActions()->Create(QStringLiteral("Zoe"), 1, QStringLiteral("Facturacion"), 302);
    zoe->UserRActions()->Create(QStringLiteral("Zoe"), 2, QStringLiteral("Facturar Credito"), 9002);
    auto tracker = std::make_shared<RecordingTracker>();
    // Set on the global system object and reset at the end, so that it does not reach the tests
    // that run afterwards.
    basMainSystem().gUserTracker = tracker;
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmListUsers"),
              [&](QWidget& w) {
                  tree(w).setCurrentItem(tree(w).topLevelItem(1));
                  // With a tracker set, the button hands over the user and opens no window, so the
                  // same step can go straight on to Command2.
                  ModalDriver::click(w, QStringLiteral("Command5"));
                  ModalDriver::click(w, QStringLiteral("Command2"));
              })
        .then(QStringLiteral("frmOpenUsers"),
              [&](QWidget& w) {
                  // Stored restrictions are shown even when the program no longer offers them, and
                  // in the order in which they were created.
                  EXPECT_EQ(texts(list(w, QStringLiteral("lstOpcionesRes"))),
                            (QStringList{QStringLiteral("Vieja opcion"), QStringLiteral("Facturacion")}));
                  // The 22 offered options less Facturacion make 21. Vieja opcion is not one of
                  // the 22, so it takes nothing off the count.
                  EXPECT_EQ(list(w, QStringLiteral("lstOpcionesDis")).count(), 21);
                  EXPECT_FALSE(texts(list(w, QStringLiteral("lstOpcionesDis"))).contains(QStringLiteral("Facturacion")));
                  EXPECT_EQ(texts(list(w, QStringLiteral("lstTareasRes"))), QStringList{QStringLiteral("Facturar Credito")});
                  EXPECT_EQ(texts(list(w, QStringLiteral("lstTareasDis"))), QStringList{QStringLiteral("Cambio Precio")});
                  move(w, QStringLiteral("lstOpcionesRes"), QStringLiteral("Vieja opcion"), QStringLiteral("Command3"));
                  EXPECT_EQ(texts(list(w, QStringLiteral("lstOpcionesDis"))).last(), QStringLiteral("Vieja opcion"));
                  // Frees the remaining options in one go but leaves the tasks alone. Button names
                  // repeat from window to window: the Command4 of frmListUsers closes the list.
                  ModalDriver::click(w, QStringLiteral("Command4"));
                  EXPECT_EQ(storedRestrictions(QStringLiteral("Zoe")),
                            QStringList{QStringLiteral("2:Facturar Credito:9002")});
                  ModalDriver::click(w, QStringLiteral("Command10"));
              })
        .then(QStringLiteral("frmListUsers"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("Command4")); });
    RunMenuCommand(403, QString());
    EXPECT_TRUE(driver.finished());
    // The tracker gets the user's code, Zoe, and not the name Zoe Alba.
    EXPECT_EQ(tracker->shown, QStringList{QStringLiteral("Zoe")});
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << "moves alone ask nothing at Cerrar";
    basMainSystem().gUserTracker.reset();
}

}  // namespace
}  // namespace nv::test

#include "UserWindowsTest.moc"
