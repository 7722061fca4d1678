/*
 * Drives the chart of accounts and its account editor with simulated keys and clicks, then checks
 * the messages, the focus, the list rows and the stored `Catalogo` rows. The fixture opens the
 * chart window from its menu and takes the editor from it, so each test begins at the list and
 * reaches the editor through `Add` or `Edit`. Questions and messages collect in `env.prompter`: an
 * answer is queued before the key that asks for it, and the texts are cleared where earlier ones
 * would blur a check. Some tests write to the year file by SQL, standing for another workstation.
 */
#include "app/ledger/frmListCuentaContable.h"
#include "app/ledger/frmOpenCuenta.h"
#include "app/ledger/tests/LedgerWindowsFixture.h"
#include "app/shell/MainSystem.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/company/clsAnno.h"
#include "testsupport/DataFixtures.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTreeView>

namespace nv {
namespace {

class AccountEditor : public test::LedgerWindowsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because `window` is used in the next statement.
        LedgerWindowsTest::SetUp();
        window->menuItem(QStringLiteral("mnuCatCatalogoCuentas"))->trigger();
        list = qobject_cast<frmListCuentaContable*>(window->mdiArea()->activeSubWindow()->widget());
        // A failed assertion here leaves `SetUp` before `list` is dereferenced, and the test body
        // is then skipped.
        ASSERT_NE(list, nullptr);
        editor = list->editor();
    }

    template <class T>
    T* control(const char* name) const
    {
        // Yields null when no child has both this type and this object name; callers use the
        // result unchecked, so a renamed control stops the test with a crash.
        return editor->findChild<T*>(QString::fromLatin1(name));
    }

    // Adds an account as a person does: the code, Enter, the name, the kind, Ctrl+G.
    void addByKeyboard(const QString& code, const QString& name, bool posting)
    {
        list->Add();
        type(code);
        key(Qt::Key_Return);
        // A message after Enter means the code was refused, and typing on would put the name into
        // the code box. Texts left from an earlier step stop it here too, so callers clear the
        // prompter first.
        if (!env.prompter->texts().isEmpty())
            return;
        type(name);
        // Without `posting` the kind stays as the editor opened it, which for a new account is
        // `Option1`, a title.
        if (posting)
            control<QRadioButton>("Option2")->click();
        key(Qt::Key_G, Qt::ControlModifier);
    }

    // Statements run on the year file through a handle of their own.
    static void otherWorkstation(const QString& sql)
    {
        test::runScript(*test::inspect(basMainSystem().gAnno->FileName()), sql);
    }

    QStringList listedCodes() const
    {
        // Codes are stored padded with blanks to 12 characters, hence the trim; the order is that
        // of the rows on screen.
        QStringList codes;
        for (int row = 0; row < list->rows().rowCount(); ++row)
            codes << list->rows().row(row).cells.value(0).trimmed();
        return codes;
    }

    frmListCuentaContable* list = nullptr;
    frmOpenCuenta* editor = nullptr;
};

TEST_F(AccountEditor, CodesFollowTheAccountFormatAndTheChart)
{
    // The expected refusals hold for this format only: codes grow by one character up to 3, then
    // by two up to 11.
    ASSERT_EQ(basMainSystem().gEmpresa->FormatoCuenta(), QStringLiteral("3222222222"));
    const QString parentError = QStringLiteral(
        "Error: Cuenta Anterior Mal definida o estructura diferente\r\n\r\nFormato 3222222222: códigos de 1, 2, 3, 5, "
        "7, 9 u 11 caracteres. El formato se cambia en Herramientas > Opciones > Contabilidad");
    struct Step {
        const char* code;
        bool posting;
        QString refusal;  // empty: stored
    };
    // The order matters, as each step builds on the accounts stored before it. "10" fails until
    // "1" exists; "1010" has 4 characters, a length the format lacks; "10101" fails because its
    // parent "101" is a posting account, while "10201" passes under the title "102". In "1%5" the
    // parent would be "1%", which as an SQL pattern would match "10" but is no stored code.
    const Step steps[] = {
        {"10", false, parentError},   {"1", false, {}},
        {"10", false, {}},            {"1010", false, parentError},
        {"101", true, {}},            {"10101", false, parentError},
        {"102", false, {}},           {"10201", true, {}},
        {"1%5", false, parentError},  {"1", false, QStringLiteral("Codigo ya fue ingresado")},
        {"123456789012", false, parentError},
    };
    for (const Step& step : steps) {
        env.prompter->clear();
        // Counted afresh for each step, so that a stored code must add exactly one row and a
        // refused one none.
        const int before = count(QStringLiteral("SELECT count(*) FROM Catalogo"));
        addByKeyboard(QString::fromLatin1(step.code), QStringLiteral("Cuenta ") + step.code, step.posting);
        const QStringList messages = env.prompter->texts();
        if (step.refusal.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << step.code << messages.join(u'|').toStdString();
            EXPECT_FALSE(editor->isShown()) << step.code;
            EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Catalogo")), before + 1) << step.code;
            continue;
        }
        EXPECT_EQ(messages, QStringList{step.refusal}) << step.code;
        EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>("txtCuenta")) << step.code;
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Catalogo")), before) << step.code;
        // A code already stored is taken out of the box; a code without its parent stays.
        EXPECT_EQ(control<QLineEdit>("txtCuenta")->text().isEmpty(), step.refusal != parentError) << step.code;
        // A refused code is nothing to save: Esc closes without the question.
        env.prompter->clear();
        key(Qt::Key_Escape);
        EXPECT_FALSE(editor->isShown()) << step.code;
        EXPECT_EQ(env.prompter->texts(), QStringList()) << step.code;
    }
    // Every new account reached the list through the chart's events, title accounts in bold.
    EXPECT_EQ(listedCodes(), (QStringList{"1", "10", "101", "102", "10201"}));
    // Row 0 is the title "1" and row 2 the posting account "101".
    EXPECT_TRUE(list->rows().row(0).bold);
    EXPECT_FALSE(list->rows().row(2).bold);
}

// What was typed after an accepted code is work: Esc asks about it, whatever the code now is.
TEST_F(AccountEditor, EscAsksAboutANameTypedAfterAnAcceptedCode)
{
    list->Add();
    type(QStringLiteral("1"));
    key(Qt::Key_Return);
    type(QStringLiteral("Activo"));
    auto* code = control<QLineEdit>("txtCuenta");
    code->setFocus();
    // The typing replaces the accepted "1" by "1101", whose 4 characters fit no level, so the
    // question cannot depend on the code being valid.
    code->selectAll();
    type(QStringLiteral("1101"));
    env.prompter->thenAnswer(Prompter::Answer::Cancel);
    key(Qt::Key_Escape);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("¿Desea guardar los cambios?")});
    EXPECT_TRUE(editor->isShown());
}

TEST_F(AccountEditor, LeavingABlankCodeWhileAddingHidesTheWindow)
{
    // The first pass runs on an empty chart, where the code box opens blank; the second needs an
    // account already stored, so that a code is proposed and then wiped.
    for (const bool proposed : {false, true}) {
        list->Add();
        if (proposed)  // the code of the last account stored is proposed: the user wipes it
            control<QLineEdit>("txtCuenta")->clear();
        ASSERT_TRUE(control<QLineEdit>("txtCuenta")->text().trimmed().isEmpty());
        key(Qt::Key_Return);
        EXPECT_FALSE(editor->isShown()) << proposed;
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Catalogo")), proposed ? 1 : 0);
        // Stores the account whose code the second pass finds proposed, which is also why the
        // expected count goes from 0 to 1.
        if (!proposed)
            addByKeyboard(QStringLiteral("1"), QStringLiteral("Activo"), false);
    }
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
}

// Enter reaches the kind at its checked button, the arrows move the check, and Enter leaves the group.
TEST_F(AccountEditor, TheKindOfMovementIsChosenWithTheArrowKeys)
{
    list->Add();
    type(QStringLiteral("1"));
    key(Qt::Key_Return);
    type(QStringLiteral("Caja general"));
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmbTipoCuenta"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>("Option1"));
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    // Enter leaves the group from its checked button, never resting on the other one.
    key(Qt::Key_Return);
    // The focus rests on a widget inside `txtConcepto`, not on `txtConcepto` itself, so ancestry
    // is tested instead of equality.
    EXPECT_TRUE(control<QWidget>("txtConcepto")->isAncestorOf(QApplication::focusWidget()));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>("Option1"));
    key(Qt::Key_Right);
    EXPECT_TRUE(control<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>("Option2"));
    key(Qt::Key_Return);
    EXPECT_TRUE(control<QWidget>("txtConcepto")->isAncestorOf(QApplication::focusWidget()));
    // Going back must land on the button now checked, `Option2`, and no longer on `Option1` as
    // before the arrow key.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>("Option2"));
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(editor->isShown());
    // `TipoMovimiento` 2 is the posting kind that `Option2` stands for.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Catalogo WHERE trim(CodigoCuenta) = '1' AND TipoMovimiento = 2")),
              1);
    ASSERT_NE(window->mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), list);
}

TEST_F(AccountEditor, APostingAccountWithSubAccountsMustBeATitle)
{
    addAccount(QStringLiteral("1"), QStringLiteral("Activo"), 1);
    addAccount(QStringLiteral("11"), QStringLiteral("Circulante"), 1);
    addAccount(QStringLiteral("11012"), QStringLiteral("Caja chica"), 2);
    list->FillList();
    // A row's key is "i" and the code padded to 12 characters: here 2 digits and 10 blanks.
    list->selectKey(QStringLiteral("i11") + QString(10, u' '));
    list->Edit();
    ASSERT_TRUE(editor->isShown());
    EXPECT_FALSE(control<QLineEdit>("txtCuenta")->isEnabled());
    control<QRadioButton>("Option2")->click();
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("La cuenta debe ser de titulo")});
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    // Despite its name, `IsChild` is true for an account that has others below it: "11" has
    // "11012", while "11012" has none.
    EXPECT_TRUE(editor->IsChild(QStringLiteral("11")));
    EXPECT_FALSE(editor->IsChild(QStringLiteral("11012")));
}

TEST_F(AccountEditor, EditingRewritesTheRowAndTheNextAddProposesTheLastCode)
{
    addByKeyboard(QStringLiteral("2"), QStringLiteral("Pasivo"), false);
    ASSERT_EQ(listedCodes(), QStringList{QStringLiteral("2")});
    list->selectKey(QStringLiteral("i2") + QString(11, u' '));
    list->Edit();
    ASSERT_TRUE(editor->isShown());
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>("txtDescripcion"));
    control<QLineEdit>("txtDescripcion")->selectAll();
    type(QStringLiteral("Pasivos"));
    control<QRadioButton>("Option2")->click();
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(editor->isShown());
    EXPECT_EQ(list->rows().row(0).cells.value(1).trimmed(), QStringLiteral("Pasivos"));
    EXPECT_FALSE(list->rows().row(0).bold);

    // The code just edited is proposed fully selected, so typing a new one replaces it.
    list->Add();
    EXPECT_EQ(control<QLineEdit>("txtCuenta")->text().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(control<QLineEdit>("txtCuenta")->selectedText().trimmed(), QStringLiteral("2"));
}

TEST_F(AccountEditor, ASaveOverAnAccountAnotherWorkstationChangedIsRefusedWithWhatWasTypedOnScreen)
{
    addByKeyboard(QStringLiteral("2"), QStringLiteral("Pasivo"), false);
    list->selectKey(QStringLiteral("i2") + QString(11, u' '));
    list->Edit();
    ASSERT_TRUE(editor->isShown());
    // The change must fall between `Edit`, which has already loaded the name "Pasivo", and the
    // save; made earlier, there would be no conflict to refuse.
    otherWorkstation(QStringLiteral("UPDATE Catalogo SET NombreCuenta = 'Pasivo y capital' "
                                    "WHERE trim(CodigoCuenta) = '2'"));
    env.prompter->clear();
    control<QLineEdit>("txtDescripcion")->selectAll();
    type(QStringLiteral("Pasivos"));
    key(Qt::Key_G, Qt::ControlModifier);

    ASSERT_EQ(env.prompter->messages().size(), 1);
    EXPECT_TRUE(env.prompter->messages().front().text.startsWith(
        QStringLiteral("Otra estacion de trabajo modifico este registro")));
    EXPECT_EQ(env.prompter->messages().front().buttons, Prompter::Buttons::Ok);
    // The conflict is told as a plain message with one button and does not go through the error
    // reports.
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_TRUE(editor->isShown());
    EXPECT_EQ(control<QLineEdit>("txtDescripcion")->text().trimmed(), QStringLiteral("Pasivos"));
    // The other workstation's name is still stored, so the refused save wrote nothing over it.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Catalogo WHERE NombreCuenta LIKE 'Pasivo y capital%'")), 1);
}

TEST_F(AccountEditor, WithoutAccountTypesTheEditorSaysWhereTheyAreMade)
{
    otherWorkstation(QStringLiteral("DELETE FROM Tipos"));
    // The rows were deleted through a separate handle, so the collection is reread before `Add`
    // consults it.
    chart().TipoCuenta().Refresh();
    list->Add();
    ASSERT_EQ(env.prompter->messages().size(), 1);
    const QString text = env.prompter->messages().front().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("No ha definido los tipos de cuenta"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Catalogos > Opciones (F8)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Tipos Cuentas\""))) << text.toStdString();
    EXPECT_FALSE(editor->isShown());
}

TEST_F(AccountEditor, NamesFollowTheCompanysCapitalsOption)
{
    // The option is switched on before the editor opens and the name is typed.
    basMainSystem().gEmpresa->setAttrib(1, 1);
    list->Add();
    type(QStringLiteral("3"));
    key(Qt::Key_Return);
    type(QStringLiteral("caja CHICA"));
    control<QRadioButton>("Option1")->click();
    EXPECT_EQ(control<QLineEdit>("txtDescripcion")->text(), QStringLiteral("CAJA CHICA"));
    // A title takes full capitals and a posting account a capital for each word. This click starts
    // from "CAJA CHICA", so the conversion has to lower letters as well as raise them to give
    // "Caja Chica".
    control<QRadioButton>("Option2")->click();
    EXPECT_EQ(control<QLineEdit>("txtDescripcion")->text(), QStringLiteral("Caja Chica"));
}

}  // namespace
}  // namespace nv
