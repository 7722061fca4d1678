/*
 * Opens the role editor's two modal dialogs, the list of a user's roles and the form for one role,
 * and works them as a person would, then compares the stored rows. A test seeds its rows, queues
 * steps on a ModalDriver and calls UIShow, which blocks in the list's event loop while the
 * driver's timer runs the steps inside it. Steps must therefore be queued before UIShow, and a
 * prompter answer before the click or key that asks for it. Checking finished() after UIShow shows
 * that no step was left waiting for its window.
 */
#include "app/admin/users/tests/ModalDriver.h"
#include "security/tests/SecurityFixture.h"

#include "app/admin/users/UserWindows.h"

#include "security/clsUIRoles.h"
#include "security/clsUserRoles.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace nv::test {
namespace {

using Answer = Prompter::Answer;

class RolesEditorTest : public SecurityTest {
protected:
    RolesEditorTest()
    {
        addUser(QStringLiteral("Ana"), QStringLiteral("a"));
        // The form offers these names in this order, and the tests rely on it: Articulos is the
        // one preselected for a new role, index 2 is Transacciones, and Zonas, which is not among
        // them, matches no entry.
        ui().setFolderList({QStringLiteral("Articulos"), QStringLiteral("Cuentas"), QStringLiteral("Transacciones")});
        ui().setUser(QStringLiteral("Ana"));
    }

    clsUIRoles& ui() { return m_users->UserRoles().UI(); }

    // A member rather than a local of the constructor, so that the scope lasts through the test
    // body and the UIShow calls made there.
    SecurityWindowsScope m_windows{std::make_shared<QtSecurityWindows>()};

    // Takes the filter last, while add() wants it before status and attrib, so the arguments
    // change places here. The ID returned is the highest in the table, which is the new row's as
    // long as nothing else inserts between the two calls.
    qint32 addRole(const QString& collection, const QString& keyword, qint16 status, qint16 attrib,
                   const QString& filter)
    {
        m_users->UserRoles().add(QStringLiteral("Ana"), collection, keyword, filter, status, attrib);
        return static_cast<qint32>(count(QStringLiteral("SELECT max([ID]) FROM UserRoles")));
    }

    static QTableWidget& grid(QWidget& window)
    {
        // child() throws when the grid is missing; the driver catches that and reports a failed
        // step instead of ending the test run.
        return ModalDriver::child<QTableWidget>(window, QStringLiteral("vbalGrid1"));
    }
    static QStringList gridRow(QWidget& window, int row)
    {
        // The hidden ID column is included: 0 is the ID, 1 the collection, 2 the action, 3 the
        // keyword and 4 the filter. Each cell of the row must hold an item, since item() gives
        // null for one never set.
        QStringList cells;
        for (int column = 0; column < grid(window).columnCount(); ++column)
            cells << grid(window).item(row, column)->text();
        return cells;
    }
    static void selectRow(QWidget& window, int row) { grid(window).selectRow(row); }
};

TEST_F(RolesEditorTest, OnlyTheSupervisorOpensTheEditor)
{
    ASSERT_TRUE(m_users->Access(QStringLiteral("Ana"), QStringLiteral("a")));
    // No driver is set up here, because the refusal has to come before a window opens. A window
    // opened by mistake would block in its own loop with no step to close it.
    const NvError error = errorOf([&] { ui().UIShow(); });
    // The literal is too large for a signed 32-bit number, so it needs the cast: 0x8004021D
    // becomes -2147220963, the form in which the error carries it.
    EXPECT_EQ(error.number(), static_cast<qint32>(0x8004021D));
    EXPECT_EQ(error.description(), QStringLiteral("Solo el supervisor tiene acceso a esta opcion"));
    EXPECT_EQ(error.source(), QStringLiteral("clsUIRoles.UIShow"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RolesEditorTest, ListAddOpenAndRemoveRows)
{
    // Three rows with a purpose each: Cuentas has status 0, which saving must turn into 1;
    // Articulos has action 5, one more than the form's four actions reach; Beto's row belongs to
    // another user and must neither show nor change.
    const qint32 cuentas = addRole(QStringLiteral("Cuentas"), QStringLiteral("*"), 0, 2, QStringLiteral("x"));
    const qint32 odd = addRole(QStringLiteral("Articulos"), QString(), 1, 5, QString());
    m_users->UserRoles().add(QStringLiteral("Beto"), QStringLiteral("Zonas"), QString(), QString(), 1, 1);
    // Used in order by the two removals in the last step: the first is refused, the second
    // confirmed.
    m_prompter->thenAnswer(Answer::No).thenAnswer(Answer::Yes);

    ModalDriver driver;
    driver
        .then(QStringLiteral("frmOpenUserRoles"),
              [&](QWidget& w) {
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("Roles de usuario"));
                  EXPECT_EQ(ModalDriver::child<QLineEdit>(w, QStringLiteral("txtUser")).text(), QStringLiteral("Ana"));
                  EXPECT_FALSE(ModalDriver::child<QLineEdit>(w, QStringLiteral("txtUser")).isEnabled());
                  // ASSERT leaves only this lambda, so the click on cmdAdd would be skipped. The
                  // driver would then find the list still open with the wrong step waiting and
                  // close it as a failure after about 1000 polls of 5 ms, some five seconds.
                  ASSERT_EQ(grid(w).rowCount(), 2);
                  EXPECT_TRUE(grid(w).isColumnHidden(0));
                  EXPECT_EQ(gridRow(w, 0),
                            (QStringList{QString::number(cuentas), QStringLiteral("Cuentas"),
                                         QStringLiteral("Modificar"), QStringLiteral("*"), QStringLiteral("x")}));
                  EXPECT_EQ(gridRow(w, 1)[2], QString()) << "action 5 shows an empty cell";
                  // This click returns only after the form has closed again: the next step runs
                  // inside the form's own event loop, while this one is still on the stack.
                  ModalDriver::click(w, QStringLiteral("cmdAdd"));
              })
        .then(QStringLiteral("frmOpenUserRol"),
              [&](QWidget& w) {
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("Rol de usuario"));
                  auto& attrib = ModalDriver::child<QComboBox>(w, QStringLiteral("cmbAttrib"));
                  auto& collection = ModalDriver::child<QComboBox>(w, QStringLiteral("cmbCollection"));
                  ASSERT_EQ(attrib.count(), 4);
                  EXPECT_EQ(attrib.currentText(), QStringLiteral("Adicionar"));
                  EXPECT_EQ(attrib.itemText(3), QStringLiteral("Anular"));
                  EXPECT_EQ(collection.currentText(), QStringLiteral("Articulos"));
                  collection.setCurrentIndex(2);
                  // The stored action is the index plus one: index 3, Anular, is read back at the
                  // end as 4, just as the stored 2 shows as Modificar at index 1.
                  attrib.setCurrentIndex(3);
                  ModalDriver::child<QLineEdit>(w, QStringLiteral("txtKeyword")).setText(QStringLiteral("01"));
                  ModalDriver::child<QLineEdit>(w, QStringLiteral("txtFilter")).setText(QStringLiteral("Bodega=01"));
                  ModalDriver::click(w, QStringLiteral("Command1"));
              })
        .then(QStringLiteral("frmOpenUserRoles"),
              [&](QWidget& w) {
                  ASSERT_EQ(grid(w).rowCount(), 3) << "an added row shows at once";
                  // mid(1) drops the ID, which the test cannot know in advance for a row the form
                  // has added.
                  EXPECT_EQ(gridRow(w, 2).mid(1),
                            (QStringList{QStringLiteral("Transacciones"), QStringLiteral("Anular"),
                                         QStringLiteral("01"), QStringLiteral("Bodega=01")}));
                  selectRow(w, 0);
                  ModalDriver::click(w, QStringLiteral("cmdOpen"));
              })
        .then(QStringLiteral("frmOpenUserRol"),
              [&](QWidget& w) {
                  EXPECT_EQ(ModalDriver::child<QLineEdit>(w, QStringLiteral("txtID")).text(), QString::number(cuentas));
                  EXPECT_EQ(ModalDriver::child<QComboBox>(w, QStringLiteral("cmbCollection")).currentText(),
                            QStringLiteral("Cuentas"));
                  EXPECT_EQ(ModalDriver::child<QComboBox>(w, QStringLiteral("cmbAttrib")).currentText(),
                            QStringLiteral("Modificar"));
                  EXPECT_EQ(ModalDriver::child<QLineEdit>(w, QStringLiteral("txtKeyword")).text(), QStringLiteral("*"));
                  // Only the filter changes; the other fields go back as they were loaded, so the
                  // final comparison also shows that the form loses none of them.
                  ModalDriver::child<QLineEdit>(w, QStringLiteral("txtFilter")).setText(QStringLiteral("Bodega=*"));
                  ModalDriver::click(w, QStringLiteral("Command1"));
              })
        .then(QStringLiteral("frmOpenUserRoles"), [&](QWidget& w) {
            // Without a selected row "Abrir" and "Eliminar" do nothing.
            grid(w).clearSelection();
            ModalDriver::click(w, QStringLiteral("cmdOpen"));
            ModalDriver::click(w, QStringLiteral("cmdRemove"));
            // Had cmdRemove asked without a selected row, it would have used up the No meant for
            // the first real removal.
            EXPECT_EQ(m_prompter->asked().size(), 0);
            selectRow(w, 1);
            ModalDriver::click(w, QStringLiteral("cmdRemove"));
            EXPECT_EQ(grid(w).rowCount(), 3) << "answered No";
            // Selected again, so the second try does not depend on what the grid leaves selected
            // after the refusal.
            selectRow(w, 1);
            ModalDriver::click(w, QStringLiteral("cmdRemove"));
            EXPECT_EQ(grid(w).rowCount(), 2);
            ModalDriver::click(w, QStringLiteral("cmdClose"));
        });

    // Returns once cmdClose has ended the list, so the checks from here on see the final state.
    EXPECT_EQ(ui().UIShow(), 0);
    EXPECT_TRUE(driver.finished());
    ASSERT_EQ(m_prompter->asked().size(), 2);
    // The question names the role as its row shows it.
    EXPECT_EQ(m_prompter->asked()[0].text, QStringLiteral("Desea eliminar este registro\nArticulos"));
    EXPECT_EQ(m_prompter->asked()[0].icon, Prompter::Icon::Question);
    // The mode outlives the dialog and still tells the last operation done, here the removal.
    EXPECT_EQ(ui().EditMode(), clsUIRoles::ModeRemove);
    // The fields read user, collection, keyword, filter, status, action. Ana's first row went from
    // status 0 and filter x to status 1 and Bodega=*, and her added row comes after Beto's because
    // it was stored last.
    EXPECT_EQ(storedRoleRows(),
              (QStringList{QStringLiteral("Ana:Cuentas:*:Bodega=*:1:2"), QStringLiteral("Beto:Zonas:::1:1"),
                           QStringLiteral("Ana:Transacciones:01:Bodega=01:1:4")}))
        << "saving after Abrir keeps the ID and writes status 1; row " << odd << " removed";
}

TEST_F(RolesEditorTest, TheKeysReachTheGridOnARowAndEnterOpensIt)
{
    addRole(QStringLiteral("Cuentas"), QStringLiteral("*"), 1, 2, QString());
    const qint32 second = addRole(QStringLiteral("Articulos"), QStringLiteral("A"), 1, 1, QString());
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmOpenUserRoles"),
              [&](QWidget& w) {
                  // Keys reach the active window only; a test run alone has not made it so yet.
                  QApplication::setActiveWindow(&w);
                  EXPECT_EQ(w.focusWidget(), &grid(w)) << "the grid comes first";
                  EXPECT_EQ(grid(w).currentRow(), 0) << "on a row to act on";
                  // Qt keeps the current cell and the selection apart, so both are checked.
                  // value(0) gives null on an empty selection, which turns into -1 and a plain
                  // failure instead of a crash.
                  EXPECT_EQ(grid(w).selectedItems().value(0) ? grid(w).selectedItems()[0]->row() : -1, 0);
                  // A table widget by default uses Tab to go from cell to cell; here it has to
                  // leave the grid, or the buttons could not be reached by keyboard.
                  QTest::keyClick(&grid(w), Qt::Key_Tab);
                  ASSERT_NE(w.focusWidget(), nullptr);
                  EXPECT_EQ(w.focusWidget()->objectName(), QStringLiteral("cmdAdd"));
                  for (const char* next : {"cmdOpen", "cmdRemove", "cmdClose"}) {
                      QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
                      EXPECT_EQ(w.focusWidget()->objectName(), QString::fromLatin1(next));
                  }
                  // Three steps back lead from cmdClose to cmdAdd, and the fourth, below, returns
                  // to the grid.
                  for (int back = 0; back < 3; ++back)
                      QTest::keyClick(w.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                  QTest::keyClick(w.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                  EXPECT_EQ(w.focusWidget(), &grid(w));
                  QTest::keyClick(&grid(w), Qt::Key_Down);
                  // Down has moved from row 0 to row 1, so the form must show the ID of the second
                  // role. The key press returns only after that form has been saved and closed.
                  QTest::keyClick(&grid(w), Qt::Key_Return);
              })
        .then(QStringLiteral("frmOpenUserRol"),
              [&](QWidget& w) {
                  EXPECT_EQ(ModalDriver::child<QLineEdit>(w, QStringLiteral("txtID")).text(), QString::number(second));
                  ModalDriver::child<QLineEdit>(w, QStringLiteral("txtFilter")).setText(QStringLiteral("B"));
                  ModalDriver::click(w, QStringLiteral("Command1"));
              })
        .then(QStringLiteral("frmOpenUserRoles"), [&](QWidget& w) {
            EXPECT_EQ(grid(w).currentRow(), 1) << "the row saved stays the current one";
            EXPECT_EQ(grid(w).item(1, 4)->text(), QStringLiteral("B"));
            ModalDriver::click(w, QStringLiteral("cmdClose"));
        });
    ui().UIShow();
    EXPECT_TRUE(driver.finished());
}

TEST_F(RolesEditorTest, ARowOutsideTheOfferedNamesAndActionsIsSavedEmpty)
{
    // Zonas is not an offered name and action 0 has no entry, so neither combo box finds a match.
    addRole(QStringLiteral("Zonas"), QStringLiteral("*"), 1, 0, QString());
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmOpenUserRoles"),
              [&](QWidget& w) {
                  selectRow(w, 0);
                  ModalDriver::click(w, QStringLiteral("cmdOpen"));
              })
        .then(QStringLiteral("frmOpenUserRol"),
              [&](QWidget& w) {
                  EXPECT_EQ(ModalDriver::child<QComboBox>(w, QStringLiteral("cmbCollection")).currentIndex(), -1);
                  EXPECT_EQ(ModalDriver::child<QComboBox>(w, QStringLiteral("cmbAttrib")).currentIndex(), -1);
                  ModalDriver::click(w, QStringLiteral("Command1"));
              })
        .then(QStringLiteral("frmOpenUserRoles"),
              [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("cmdClose")); });
    ui().UIShow();
    EXPECT_TRUE(driver.finished());
    // With no entry selected the collection is written as empty text and the action as 0, which is
    // index -1 plus one. The keyword stays, so opening and saving such a row costs it its
    // collection name.
    EXPECT_EQ(storedRoleRows(), QStringList{QStringLiteral("Ana::*::1:0")});
}

// Esc, "Cancelar" and the close box close an untouched row at once; over a
// typed one they ask, Enter on the question keeps the typing, "No" closes.
TEST_F(RolesEditorTest, CancelEscapeAndTheCloseBoxAskBeforeDroppingWhatWasTyped)
{
    // Types into the form, presses Esc and answers the question as Enter would, which must leave
    // window and text alone. It ends with a No still queued, so the caller has to follow it with
    // exactly one close that asks.
    const auto enterKeeps = [&](QWidget& w) {
        auto& keyword = ModalDriver::child<QLineEdit>(w, QStringLiteral("txtKeyword"));
        QApplication::setActiveWindow(&w);
        keyword.setFocus();
        QTest::keyClicks(&keyword, QStringLiteral("01"));
        // Queued before the key press, because the question comes up and is answered inside that
        // call.
        m_prompter->thenAnswer(Prompter::enterAnswer(Prompter::Buttons::YesNoCancel));
        QTest::keyClick(&keyword, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(keyword.text(), QStringLiteral("01"));
        ASSERT_FALSE(m_prompter->asked().isEmpty());
        EXPECT_EQ(m_prompter->asked().last().text, QStringLiteral("¿Desea guardar los cambios?"));
        m_prompter->thenAnswer(Answer::No);
    };
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmOpenUserRoles"),
              [&](QWidget& w) {
                  EXPECT_EQ(grid(w).rowCount(), 0) << "a user without rows";
                  ModalDriver::click(w, QStringLiteral("cmdAdd"));
              })
        .then(QStringLiteral("frmOpenUserRol"),
              [&](QWidget& w) {
                  QTest::keyClick(&w, Qt::Key_Escape);
                  EXPECT_FALSE(w.isVisible()) << "untouched, Esc closes at once";
              })
        .then(QStringLiteral("frmOpenUserRoles"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("cmdAdd")); })
        .then(QStringLiteral("frmOpenUserRol"),
              [&](QWidget& w) {
                  enterKeeps(w);
                  ModalDriver::click(w, QStringLiteral("Command2"));
                  EXPECT_FALSE(w.isVisible());
              })
        .then(QStringLiteral("frmOpenUserRoles"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("cmdAdd")); })
        .then(QStringLiteral("frmOpenUserRol"),
              [&](QWidget& w) {
                  enterKeeps(w);
                  w.close();
                  EXPECT_FALSE(w.isVisible());
              })
        .then(QStringLiteral("frmOpenUserRoles"), [&](QWidget& w) {
            // Unlike the form, the list does not close on Esc; it takes the window's own close or
            // the button.
            QTest::keyClick(&w, Qt::Key_Escape);
            EXPECT_TRUE(w.isVisible());
            w.close();
        });
    ui().UIShow();
    EXPECT_TRUE(driver.finished());
    // Two rounds with two questions each: one answered as Enter would, one with No. The untouched
    // form closed by Esc added none.
    EXPECT_EQ(m_prompter->asked().size(), 4) << "each close over typed work asked once";
    EXPECT_TRUE(storedRoleRows().isEmpty());
}

// Tab walks the dialog as a person reads it, and back round from "Cancelar".
TEST_F(RolesEditorTest, TabFollowsTheReadingOrder)
{
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmOpenUserRoles"), [&](QWidget& w) { ModalDriver::click(w, QStringLiteral("cmdAdd")); })
        .then(QStringLiteral("frmOpenUserRol"),
              [&](QWidget& w) {
                  QApplication::setActiveWindow(&w);
                  // Starts from a known field, so the walk does not depend on where the dialog
                  // first puts the focus.
                  ModalDriver::child<QComboBox>(w, QStringLiteral("cmbCollection")).setFocus();
                  QStringList walked{w.focusWidget()->objectName()};
                  // Five presses reach Command2 and the sixth wraps round to cmbCollection, which
                  // makes seven names with the starting one.
                  for (int i = 0; i < 6; ++i) {
                      QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
                      walked << w.focusWidget()->objectName();
                  }
                  EXPECT_EQ(walked, (QStringList{QStringLiteral("cmbCollection"), QStringLiteral("cmbAttrib"),
                                                 QStringLiteral("txtKeyword"), QStringLiteral("txtFilter"),
                                                 QStringLiteral("Command1"), QStringLiteral("Command2"),
                                                 QStringLiteral("cmbCollection")}));
                  // Nothing was typed, so this close asks no question and needs no queued answer.
                  ModalDriver::click(w, QStringLiteral("Command2"));
              })
        .then(QStringLiteral("frmOpenUserRoles"), [&](QWidget& w) { w.close(); });
    ui().UIShow();
    EXPECT_TRUE(driver.finished());
}

}  // namespace
}  // namespace nv::test
