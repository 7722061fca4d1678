/*
 * Drives ChargesGrid with key events on a visible page and checks its cells, edit box, prompts and
 * hooks. A typed key opens the edit box on a cell, and Enter or Tab commits it; an account code is
 * padded and checked against the lookup and the duplicates before the row takes it. The hooks read
 * and write the fixture's own members, so a test prepares the accounts and storedTaken first and
 * reads added and totals afterwards. The answer to a prompt has to be queued before the key that
 * triggers it.
 */
#include "app/documents/compound/editor/ChargesGrid.h"

#include "controls/lists/KeyedColumnGrid.h"
#include "datalayer/documents/clsTMTransaccion.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace nv {
namespace {

using Answer = Prompter::Answer;

class ChargesGridTest : public ::testing::Test {
protected:
    ChargesGridTest()
    {
        // Both codes are in the ten-character, right-aligned form, since the grid pads what is
        // typed before it asks the lookup.
        for (const char* code : {"       123", "        B2"}) {
            auto account = std::make_shared<clsCuentaCliente>();
            account->setCuenta(QString::fromLatin1(code));
            account->setNombre(QStringLiteral("Cuenta ") + QString::fromLatin1(code).trimmed());
            accounts.insert(account->Cuenta(), account);
        }
        page.resize(700, 300);
        charges.setup();
        page.show();
    }

    // The account hook answers with a null pointer for an unknown code, and addAccount merely
    // records the code, so an account stays missing even after a Yes.
    ChargesGrid::Hooks hooks()
    {
        ChargesGrid::Hooks h;
        h.account = [this](const QString& code) { return accounts.value(code); };
        h.addAccount = [this](const QString& code) { added << code; };
        // storedTaken starts out null, so no padded code matches until a test sets one.
        h.storedDuplicate = [this](const QString& code) { return code == storedTaken; };
        h.customerReference = [] { return QStringLiteral("1101"); };
        // Totals are collected in order, so last() is the sum after the latest change.
        h.totalChanged = [this](Currency total) { totals << total; };
        return h;
    }
    int column(const char* key) const { return charges.grid()->columnOf(QString::fromLatin1(key)); }
    QString cell(int row, const char* key) const { return charges.grid()->cellText(row, QString::fromLatin1(key)); }
    // Types into the grid's cell and presses Enter in the edit box.
    void type(int row, const char* key, const QString& text)
    {
        charges.grid()->setCurrentCell(row, column(key));
        charges.grid()->setFocus();
        // The first character goes to the grid, which opens the edit box with it; the rest goes to
        // the box. The text must not be empty, because without a first key no edit opens.
        QTest::keyClicks(charges.grid(), text.left(1));
        QTest::keyClicks(charges.editBox(), text.mid(1));
        QTest::keyClick(charges.editBox(), Qt::Key_Return);
    }

    std::shared_ptr<ScriptedPrompter> prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompts};
    QMap<QString, CuentaClientePtr> accounts;
    QStringList added;
    QString storedTaken;
    QList<Currency> totals;
    QWidget page;
    // Stays the last member: initialisation follows declaration order, and the grid is constructed
    // with the page and with hooks that refer to the members above.
    ChargesGrid charges{&page, hooks()};
};

TEST_F(ChargesGridTest, StartsWithTenBlankRowsAndTheKeyedColumns)
{
    EXPECT_EQ(charges.grid()->objectName(), QStringLiteral("grdGridCargo"));
    EXPECT_EQ(charges.grid()->rowCount(), 10);
    EXPECT_TRUE(charges.editBox()->isHidden());
    // The hidden columns travel with the row: ID holds the stored link's ID, INDEX its position in
    // the bundle and REFERENCIA the customer reference.
    struct Expect { const char* key; const char* header; bool hidden; };
    for (const Expect& e : {Expect{"ID", "", true}, Expect{"CUENTA", "Cuenta", false},
                            Expect{"NOMBRE", "Nombre de la cuenta", false},
                            Expect{"CONCEPTO", "Concepto movimiento", false}, Expect{"TOTAL", "Total", false},
                            Expect{"INDEX", "", true}, Expect{"REFERENCIA", "", true}}) {
        // A missing key ends the test here, before the header item of a column that does not exist
        // is dereferenced.
        ASSERT_GE(column(e.key), 0) << e.key;
        EXPECT_EQ(charges.grid()->horizontalHeaderItem(column(e.key))->text(), QString::fromLatin1(e.header));
        EXPECT_EQ(charges.grid()->isColumnHidden(column(e.key)), e.hidden) << e.key;
    }
    EXPECT_EQ(charges.total(), Currency());
}

TEST_F(ChargesGridTest, EditsStartWithTheTypedKeyOrTheWholeTextSelected)
{
    // Row 0 has no account yet, so its concept and total are closed too; the name is closed with
    // or without one.
    EXPECT_FALSE(charges.beginEdit(0, column("NOMBRE")));
    EXPECT_FALSE(charges.beginEdit(0, column("CONCEPTO")));
    EXPECT_FALSE(charges.beginEdit(0, column("TOTAL")));

    charges.grid()->setCurrentCell(0, column("CUENTA"));
    QTest::keyClicks(charges.grid(), QStringLiteral("1"));
    ASSERT_TRUE(charges.editing());
    EXPECT_EQ(charges.editBox()->text(), QStringLiteral("1"));
    // The caret stands behind the typed key with nothing selected, so the next key adds to it
    // instead of replacing it.
    EXPECT_EQ(charges.editBox()->cursorPosition(), 1);
    EXPECT_FALSE(charges.editBox()->hasSelectedText());
    QTest::keyClick(charges.editBox(), Qt::Key_Escape);
    EXPECT_FALSE(charges.editing());
    EXPECT_EQ(cell(0, "CUENTA"), QString());

    // Sets the cell directly, without an edit; the account alone is enough to open CONCEPTO.
    charges.grid()->setCellText(0, QStringLiteral("CUENTA"), QStringLiteral("        B2"));
    ASSERT_TRUE(charges.beginEdit(0, column("CONCEPTO")));
    charges.cancelEdit();
    ASSERT_TRUE(charges.beginEdit(0, column("CUENTA")));
    // An edit opened without a key selects the whole text, padding included, so typing replaces
    // the old code.
    EXPECT_EQ(charges.editBox()->selectedText(), QStringLiteral("        B2"));
}

TEST_F(ChargesGridTest, AnUnknownAccountAsksAndStaysInEdit)
{
    // Yes calls the addAccount hook, which creates nothing here, so the edit stays open with the
    // padded code and the cell is still blank.
    prompts->thenAnswer(Answer::Yes);
    type(0, "CUENTA", QStringLiteral("77"));
    EXPECT_TRUE(charges.editing());
    EXPECT_EQ(charges.editBox()->text(), QStringLiteral("        77"));
    EXPECT_EQ(added, QStringList{QStringLiteral("        77")});
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_EQ(prompts->asked().front().text, QStringLiteral("El Codigo no existe, Desea Agregarlo"));
    EXPECT_EQ(cell(0, "CUENTA"), QString());

    // The same edit is still open. Correcting the code and pressing Enter fills in the account,
    // its name and the customer reference from the hooks.
    charges.editBox()->setText(QStringLiteral("123"));
    QTest::keyClick(charges.editBox(), Qt::Key_Return);
    EXPECT_FALSE(charges.editing());
    EXPECT_EQ(cell(0, "CUENTA"), QStringLiteral("       123"));
    EXPECT_EQ(cell(0, "NOMBRE"), QStringLiteral("Cuenta 123"));
    EXPECT_EQ(cell(0, "REFERENCIA"), QStringLiteral("1101"));
}

TEST_F(ChargesGridTest, AnAccountAlreadyBilledIsRefusedAndTheRowKeepsWhatItHeld)
{
    type(0, "CUENTA", QStringLiteral("123"));
    // From here B2 counts as billed in a stored document, while 123 is taken by row 0 of this
    // grid.
    storedTaken = QStringLiteral("        B2");
    struct Case { int row; const char* typed; QString told; };
    // Another row of this invoice: a receipt could reach one charge of the account only.
    const QString sameInvoice = QStringLiteral("Esta cuenta ya tiene un cargo en la fila 1: escriba el total de ambos en esa fila");
    // The two refusals have different texts. The first names the row counted from 1, so row 0 is
    // told as "fila 1".
    for (const Case& c : {Case{1, "123", sameInvoice}, Case{2, "B2", ChargesGrid::DuplicateText}}) {
        prompts->thenAnswer(Answer::Ok);
        type(c.row, "CUENTA", QString::fromLatin1(c.typed));
        EXPECT_EQ(prompts->asked().last().text, c.told);
        EXPECT_EQ(prompts->asked().last().icon, Prompter::Icon::Critical);
        EXPECT_EQ(cell(c.row, "CUENTA"), QString()) << c.typed;
        EXPECT_EQ(cell(c.row, "NOMBRE"), QString()) << "no name of the refused account";
        // Unlike a missing account, a duplicate closes the edit.
        EXPECT_FALSE(charges.editing());
    }
    // A charge already there keeps its account, name and amount: it is not deleted on the save.
    type(0, "TOTAL", QStringLiteral("40"));
    prompts->thenAnswer(Answer::Ok);
    // Row 0 is filled this time, so refusing the new code has to bring back the old account and
    // leave the 40.00 in the total.
    type(0, "CUENTA", QStringLiteral("B2"));
    EXPECT_EQ(cell(0, "CUENTA"), QStringLiteral("       123"));
    EXPECT_EQ(cell(0, "NOMBRE"), QStringLiteral("Cuenta 123"));
    EXPECT_EQ(cell(0, "TOTAL"), QStringLiteral("40.00"));
    EXPECT_EQ(charges.total(), Currency::fromInt(40));
}

// Tab walks the cells a charge is typed in, as in the sales lines: account,
// concept, total, then the next row; a row without an account lets the focus go on.
TEST_F(ChargesGridTest, TabWalksTheTypedCellsAndLeavesFromABlankRow)
{
    // Created after the grid, so it follows it in Qt's tab order and shows where the focus goes on
    // leaving.
    auto* after = new QPushButton(QStringLiteral("Imprimir"), &page);
    after->show();
    // A widget reports hasFocus only inside the active window, so the test activates the page
    // itself.
    QApplication::setActiveWindow(&page);
    // A failed ASSERT returns from the lambda alone, so the steps after the call still run.
    const auto typeThenTab = [&](const QString& text) {
        QTest::keyClicks(charges.grid(), text.left(1));
        ASSERT_TRUE(charges.editing()) << text.toStdString();
        QTest::keyClicks(charges.editBox(), text.mid(1));
        QTest::keyClick(charges.editBox(), Qt::Key_Tab);
    };
    const auto at = [&](int row, const char* key) {
        // The focus must be back on the grid after Tab, or the next typed key would not start an
        // edit in the new cell.
        EXPECT_TRUE(charges.grid()->hasFocus());
        EXPECT_EQ(charges.grid()->currentRow(), row);
        EXPECT_EQ(charges.grid()->currentColumn(), column(key));
    };
    charges.grid()->setCurrentCell(0, column("CUENTA"));
    charges.grid()->setFocus();
    typeThenTab(QStringLiteral("123"));
    at(0, "CONCEPTO");
    typeThenTab(QStringLiteral("Flete"));
    at(0, "TOTAL");
    typeThenTab(QStringLiteral("75"));
    // TOTAL is the last typed cell of a row, so Tab goes on to the account of the next one.
    at(1, "CUENTA");
    EXPECT_EQ(cell(0, "CONCEPTO"), QStringLiteral("Flete"));
    EXPECT_EQ(cell(0, "TOTAL"), QStringLiteral("75.00"));
    EXPECT_EQ(totals.last(), Currency::fromInt(75));

    // Shift+Tab walks back within the row; Tab without an edit walks on as well.
    charges.grid()->setCurrentCell(0, column("TOTAL"));
    QTest::keyClick(charges.grid(), Qt::Key_Backtab);
    at(0, "CONCEPTO");
    QTest::keyClick(charges.grid(), Qt::Key_Tab);
    at(0, "TOTAL");

    charges.grid()->setCurrentCell(1, column("CUENTA"));
    // Row 1 has no account, so its concept and total cannot be opened and Tab leaves the grid.
    QTest::keyClick(charges.grid(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus()) << "a blank row ends the charges";
}

TEST_F(ChargesGridTest, NoToAMissingAccountKeepsTheEditOpenWithThePaddedCode)
{
    QApplication::setActiveWindow(&page);
    charges.grid()->setCurrentCell(0, column("CUENTA"));
    charges.grid()->setFocus();
    QTest::keyClicks(charges.grid(), QStringLiteral("7"));
    QTest::keyClicks(charges.editBox(), QStringLiteral("7"));
    // The second pass starts from the padded text the first one left. The code is trimmed before
    // it is aligned, so it comes out the same and is asked about again.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        prompts->thenAnswer(Answer::No);
        QTest::keyClick(charges.editBox(), key);
        EXPECT_EQ(prompts->asked().last().text, ChargesGrid::MissingAccountText);
        EXPECT_TRUE(charges.editing());
        EXPECT_TRUE(charges.editBox()->hasFocus());
        EXPECT_EQ(charges.editBox()->text(), QStringLiteral("        77"));
    }
    // Answering No must not reach the addAccount hook.
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(cell(0, "CUENTA"), QString());
}

TEST_F(ChargesGridTest, AmountsAreShownPositiveAndSummed)
{
    type(0, "CUENTA", QStringLiteral("123"));
    type(0, "TOTAL", QStringLiteral("-7.25"));
    EXPECT_EQ(cell(0, "TOTAL"), QStringLiteral("7.25"));
    type(1, "CUENTA", QStringLiteral("B2"));
    type(1, "TOTAL", QStringLiteral("2500"));
    EXPECT_EQ(cell(1, "TOTAL"), QStringLiteral("2,500.00"));
    ASSERT_FALSE(totals.isEmpty());
    // 7.25 + 2,500.00: the minus typed in row 0 is dropped before the sum is taken.
    EXPECT_EQ(totals.last(), *Currency::parse(u"2507.25"));
    // A typed zero blanks the amount to a single space and takes row 1 out of the sum.
    type(1, "TOTAL", QStringLiteral("0"));
    EXPECT_EQ(cell(1, "TOTAL"), QStringLiteral(" "));
    EXPECT_EQ(totals.last(), *Currency::parse(u"7.25"));
}

TEST_F(ChargesGridTest, HeldChargesShowTheirPositionsAndEmptyingOneKeepsIt)
{
    clsTMTransaccion bundle;
    bundle.setDetTransacciones(std::make_shared<clsDetTMTransacciones>());
    // The invoice's link takes position 1, so the eleven charges added below get positions 2 to
    // 12, with link IDs 101 to 111.
    bundle.DetTransacciones()->add(std::make_shared<clsDetTMTransaccion>());
    for (int i = 1; i <= 11; ++i) {
        auto document = std::make_shared<clsTransaccion>();
        // All eleven charges share one account: showing held charges does not apply the duplicate
        // refusal that typing does.
        document->setCuenta(accounts.value(QStringLiteral("       123")));
        document->setValorBruto(Currency::fromInt(i));
        auto link = std::make_shared<clsDetTMTransaccion>();
        link->setID(100 + i);
        link->setCONTROL(document);
        bundle.DetTransacciones()->add(link);
    }
    charges.showCharges(bundle, QStringLiteral("2202"));
    ASSERT_EQ(charges.grid()->rowCount(), 11);  // more charges than the ten rows: none hidden
    EXPECT_EQ(cell(0, "INDEX"), QStringLiteral("2"));
    EXPECT_EQ(cell(10, "INDEX"), QStringLiteral("12"));
    EXPECT_EQ(cell(2, "TOTAL"), QStringLiteral("3.00"));
    // 1 + 2 + ... + 11 = 66.
    EXPECT_EQ(totals.last(), Currency::fromInt(66));

    charges.grid()->setCurrentCell(0, column("CUENTA"));
    ASSERT_TRUE(charges.beginEdit(0, column("CUENTA")));
    // Emptying the account blanks the total as well, but ID and INDEX stay, because ChargeBuilder
    // needs the position to tag the held charge for deletion on the save.
    charges.editBox()->clear();
    QTest::keyClick(charges.editBox(), Qt::Key_Return);
    EXPECT_EQ(cell(0, "CUENTA"), QString());
    EXPECT_EQ(cell(0, "TOTAL"), QString());
    EXPECT_EQ(cell(0, "INDEX"), QStringLiteral("2"));
    EXPECT_EQ(cell(0, "ID"), QStringLiteral("101"));
    EXPECT_EQ(cell(0, "REFERENCIA"), QStringLiteral("2202"));
    // The emptied charge was worth 1.00, so 66 becomes 65.
    EXPECT_EQ(totals.last(), Currency::fromInt(65));
}

TEST_F(ChargesGridTest, ReadOnlyRefusesEveryEdit)
{
    // The account cell of a blank row can otherwise be opened, so the refusal comes from the
    // read-only state.
    charges.setReadOnly(true);
    EXPECT_FALSE(charges.beginEdit(0, column("CUENTA")));
}

}  // namespace
}  // namespace nv
