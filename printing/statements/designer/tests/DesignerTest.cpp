/*
 * Drives the design window the way a person does, by keys, toolbar actions and closing, then
 * compares its grid with the rows that reached the company's database. The fixture puts a
 * recording reporter, a scripted prompter and a scripted font chooser in the place of real
 * dialogs, so nothing waits for a person. An answer has to be queued with thenAnswer() before the
 * step that asks. window->grid() gives the edited state, the editor's pending text included, while
 * stored() gives only what a save wrote; the tests lean on that difference.
 */
#include "printing/statements/designer/clsDEEFDesignEF.h"
#include "printing/statements/designer/StatementComponents.h"
#include "printing/statements/designer/frmDesignReport.h"

#include "platform/components/ComponentRegistry.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "printing/statements/DesignStore.h"
#include "printing/statements/clsDEEFPrintEF.h"
#include "printing/statements/tests/StatementTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace nv::statements {
namespace {

using test::storedRows;

// Answers at once in place of a font dialog; an empty answer, the state until a test sets one,
// stands for a cancelled choice.
class ScriptedFonts : public FontChooser {
public:
    std::optional<CellFormat> answer;
    int asked = 0;
    std::optional<CellFormat> choose(const CellFormat&, QWidget*) override
    {
        ++asked;
        return answer;
    }
};

// Members are built in the order declared and destroyed in reverse. The scopes come before the
// installation and the company, so reports and prompts are still caught while those two are set up
// and torn down; the company comes last because it is built from the installation.
class DesignerTest : public ::testing::Test {
protected:
    // Uses open() and show() rather than LoadFile(), whose modal loop would keep the test from
    // going on. The window is made active because the focus checks and QApplication::focusWidget()
    // depend on it.
    std::unique_ptr<frmDesignReport> openWindow(const QString& design = QStringLiteral("Balance"))
    {
        auto window = std::make_unique<frmDesignReport>(nullptr, m_fonts);
        EXPECT_TRUE(window->open(design, m_company.company().Connection()));
        window->show();
        QApplication::setActiveWindow(window.get());
        return window;
    }
    static QTableView* grid(frmDesignReport& window) { return window.findChild<QTableView*>(QStringLiteral("MSFlexGrid1")); }
    static QLineEdit* editor(frmDesignReport& window) { return window.findChild<QLineEdit*>(QStringLiteral("Text1")); }
    static QAction* action(frmDesignReport& window, const char* name)
    {
        auto* found = window.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The keys go to the table, not to the editor over the cell, and add to the text the cell
    // already holds: " y despues" typed on "Antes" makes "Antes y despues".
    static void typeInto(frmDesignReport& window, int row, int column, const QString& text)
    {
        window.setCurrentCell(row, column);
        QTest::keyClicks(grid(window), text);
    }
    QStringList stored() const { return storedRows(m_company.path(), QStringLiteral("Balance")); }

    std::shared_ptr<RecordingErrorReporter> m_reports = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reports};
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
    std::shared_ptr<ScriptedFonts> m_fonts = std::make_shared<ScriptedFonts>();
    nv::test::TestInstallation m_installation;
    nv::test::TestCompany m_company{m_installation};
};

TEST_F(DesignerTest, ADesignTypedAlignedMarkedAndSavedReopensIdentical)
{
    auto window = openWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Diseño de reportes"));
    EXPECT_EQ(grid(*window)->model()->rowCount(), DesignRows);
    // Sections count from 0 and the window's rows and columns from 1, so section 98 is row 99 and
    // section 23 is column 24.
    EXPECT_EQ(grid(*window)->model()->headerData(98, Qt::Vertical).toString(), QStringLiteral("99"));
    EXPECT_EQ(grid(*window)->model()->headerData(23, Qt::Horizontal).toString(), QStringLiteral("24"));
    EXPECT_FALSE(action(*window, "btnPrint")->isEnabled());
    EXPECT_FALSE(action(*window, "NewColumn")->isEnabled());

    typeInto(*window, 1, 1, QStringLiteral("ACTIVO"));
    QTest::keyClick(editor(*window), Qt::Key_Return);  // commits and moves right
    EXPECT_EQ(window->currentColumn(), 2);
    QTest::keyClicks(grid(*window), QStringLiteral("=(1101+1102)"));
    EXPECT_EQ(editor(*window)->text(), QStringLiteral("=(1101+1102)"));
    QTest::keyClick(editor(*window), Qt::Key_Down);
    QTest::keyClicks(grid(*window), QStringLiteral("=SM(11)"));
    typeInto(*window, 3, 1, QStringLiteral("Total"));

    // A block from (2,2) up to (1,1) centred; the current cell stays.
    window->setCurrentCell(2, 2);
    auto* selection = grid(*window)->selectionModel();
    // Model indexes 0 to 1 are cells 1 to 2. Selecting through the selection model leaves the
    // current cell at (2,2), which the bold step below needs, since bold goes to the current cell
    // alone.
    selection->select(QItemSelection(grid(*window)->model()->index(0, 0), grid(*window)->model()->index(1, 1)),
                      QItemSelectionModel::ClearAndSelect);
    action(*window, "btnCenter")->trigger();
    for (const auto& [row, column] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
        EXPECT_EQ(window->grid().cell(row, column).format.alignment, AlignCenter) << row << "," << column;
    EXPECT_EQ(window->grid().cell(3, 1).format.alignment, AlignLeft);
    EXPECT_EQ(window->currentRow(), 2);
    EXPECT_TRUE(action(*window, "btnCenter")->isChecked());
    EXPECT_FALSE(action(*window, "btnLeft")->isChecked());
    action(*window, "btnCenter")->trigger();  // a pressed button changes nothing
    EXPECT_EQ(window->grid().cell(2, 2).format.alignment, AlignCenter);
    action(*window, "btnBold")->trigger();  // only the current cell
    EXPECT_TRUE(window->grid().cell(2, 2).format.bold);
    EXPECT_FALSE(window->grid().cell(1, 1).format.bold);

    window->setCurrentCell(3, 1);
    action(*window, "SetStaticRow")->trigger();
    EXPECT_EQ(window->grid().staticFlag(3), 1);
    action(*window, "SetStaticRow")->trigger();  // a second use clears the mark
    EXPECT_EQ(window->grid().staticFlag(3), 0);
    EXPECT_FALSE(window->grid().cell(3, 1).marked);
    action(*window, "SetStaticRow")->trigger();
    EXPECT_TRUE(window->grid().cell(3, 1).marked);
    window->setCurrentCell(80, 1);
    action(*window, "SetStaticRow")->trigger();  // a blank cell changes nothing
    EXPECT_EQ(window->grid().staticFlag(5), 0);

    // Rows move with their texts, formats and marks.
    window->setCurrentCell(1, 1);
    // The new row goes in at the current row 1, so "ACTIVO" moves from row 1 to 2 and the mark
    // from row 3 to 4; the editor now stands on a blank cell and must be empty.
    action(*window, "Newrow")->trigger();
    EXPECT_EQ(window->grid().cell(2, 1).text, QStringLiteral("ACTIVO"));
    EXPECT_EQ(window->grid().staticFlag(4), 1);
    EXPECT_EQ(editor(*window)->text(), QString());
    action(*window, "DelRow")->trigger();
    // A deletion does not refill the grid at the bottom: 98 rows remain until the design is opened
    // again.
    EXPECT_EQ(grid(*window)->model()->rowCount(), DesignRows - 1);
    EXPECT_EQ(editor(*window)->text(), QStringLiteral("ACTIVO"));
    EXPECT_EQ(window->grid().staticFlag(3), 1);

    QTest::keyClicks(grid(*window), QStringLiteral(" GENERAL"));
    QTest::keyClick(grid(*window), Qt::Key_G, Qt::ControlModifier);  // saves without leaving the cell
    // 24 width rows plus the four cells with text, (1,1), (1,2), (2,2) and (3,1), make 28.
    EXPECT_EQ(stored().size(), DesignColumns + 4);
    // " GENERAL" was typed but its cell not yet left, so the save has to commit the editor first.
    // The 4 after the style digits is the centring given to the block.
    EXPECT_TRUE(stored().contains(QStringLiteral("1,1,1200,0,MS Sans Serif,9.75,000,4,0,[ACTIVO GENERAL]")));
    const DesignGrid saved = window->grid();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(m_prompter->asked().isEmpty());

    auto again = openWindow();
    DesignGrid expected = saved;
    expected.insertRow(DesignRows - 1);  // the reopened grid has all 99 rows again
    // (2,1) is the one blank cell in the centred block, so its centring is in the saved copy but
    // not in the reopened grid.
    expected.cell(2, 1).format = CellFormat();  // a blank cell's format is not stored
    EXPECT_TRUE(again->grid() == expected);
    EXPECT_EQ(again->grid().cell(3, 1).marked, true);
    // The person goes on at the last cell of the design.
    EXPECT_EQ(again->currentRow(), 3);
    EXPECT_EQ(again->currentColumn(), 1);
    EXPECT_EQ(editor(*again)->text(), QStringLiteral("Total"));
}

TEST_F(DesignerTest, ItReopensOnTheLastCellShowingItsTextFromTheStartAndNamesItsKeysAndItsSave)
{
    {
        DesignGrid grid;
        test::put(grid, 1, 1, QStringLiteral("ESTADO DE RESULTADOS"));
        test::put(grid, 4, 2, QStringLiteral("BALANCE GENERAL AL CIERRE DEL EJERCICIO"));
        DesignStore(m_company.company().Connection()).save(QStringLiteral("Balance"), grid);
    }
    auto window = openWindow();
    QLineEdit* text = editor(*window);
    EXPECT_EQ(window->currentRow(), 4);
    EXPECT_EQ(window->currentColumn(), 2);
    EXPECT_EQ(text->text(), QStringLiteral("BALANCE GENERAL AL CIERRE DEL EJERCICIO"));
    EXPECT_EQ(text->cursorPosition(), 0) << "a text wider than its cell shows its start";
    auto* keys = window->findChild<QLabel*>(QStringLiteral("lblTeclas"));
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->isVisible());
    for (const char* named : {"Alt+→", "Ctrl+G", "Tecla de menú"})
        EXPECT_TRUE(keys->text().contains(QString::fromUtf8(named))) << named;

    // The width keys, from the grid and from the cell's editor; never below the grid's narrowest column.
    const qint32 before = window->grid().columnWidth(2);
    // One press is worth 120 twips: two from the table give +240, and one back from the editor
    // leaves +120. The editor must hand the key on instead of moving its text cursor.
    QTest::keyClick(grid(*window), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(grid(*window), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window->grid().columnWidth(2), before + 240);
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window->grid().columnWidth(2), before + 120);
    EXPECT_EQ(text->text(), QStringLiteral("BALANCE GENERAL AL CIERRE DEL EJERCICIO")) << "the keys type nothing";
    // The column stands at 1320 twips, so 40 presses of 120 would go far past the floor. The floor
    // is the header's minimum section in pixels, at 15 twips to a pixel.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(grid(*window), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window->grid().columnWidth(2), grid(*window)->horizontalHeader()->minimumSectionSize() * 15);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(grid(*window), Qt::Key_Right, Qt::AltModifier);
    const qint32 widened = window->grid().columnWidth(2);

    QTest::keyClick(grid(*window), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(keys->text().contains(u"Diseño Balance guardado."_qs)) << keys->text().toStdString();
    // Although the text is shown from its start, a character typed on the table goes to its end.
    QTest::keyClicks(grid(*window), QStringLiteral("!"));
    EXPECT_FALSE(keys->text().contains(u"guardado"_qs)) << "a change takes the note away";
    EXPECT_EQ(text->text(), QStringLiteral("BALANCE GENERAL AL CIERRE DEL EJERCICIO!")) << "typing adds to the text";
    // The "!" came after the save, so closing asks; No drops it and keeps the width already saved.
    m_prompter->thenAnswer(Prompter::Answer::No);
    window->close();
    EXPECT_EQ(openWindow()->grid().columnWidth(2), widened) << "the saved width";
}

TEST_F(DesignerTest, ClosingWithChangesAsksAndASaveThatFailsKeepsTheOldDesign)
{
    {
        auto window = openWindow();
        typeInto(*window, 1, 1, QStringLiteral("Antes"));
        action(*window, "btnSave")->trigger();
        window->close();
    }
    const QStringList before = stored();
    test::failOnCell(m_company.path(), QStringLiteral("Roto"));

    auto window = openWindow();
    typeInto(*window, 1, 1, QStringLiteral(" y despues"));
    m_prompter->thenAnswer(Prompter::Answer::Cancel);
    window->close();
    EXPECT_TRUE(window->isVisible());
    typeInto(*window, 2, 1, QStringLiteral("Roto"));
    m_prompter->thenAnswer(Prompter::Answer::Yes);  // the save fails: the window stays
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stored(), before);
    // Reports from the data layer are left out of the count; the one that remains is the failed
    // save as told above that layer.
    int shown = 0;
    for (const auto& report : m_reports->reports())
        shown += report.fromDataLayer ? 0 : 1;
    EXPECT_EQ(shown, 1);
    m_prompter->thenAnswer(Prompter::Answer::No);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(), before);
    // Cancel, the failed Yes and No were each asked once; the first window had saved and did not
    // ask.
    EXPECT_EQ(m_prompter->asked().size(), 3);
    EXPECT_EQ(m_prompter->asked().first().text, QStringLiteral("¿Desea guardar los cambios?"));

    auto third = openWindow();
    typeInto(*third, 1, 2, QStringLiteral("Otro"));
    m_prompter->thenAnswer(Prompter::Answer::Yes);
    third->close();
    EXPECT_FALSE(third->isVisible());
    EXPECT_EQ(stored().size(), before.size() + 1);
}

TEST_F(DesignerTest, KeysMoveAtTheEdgesNowhereAndTypedCharactersArriveLiterally)
{
    auto window = openWindow();
    QLineEdit* text = editor(*window);
    typeInto(*window, 1, DesignColumns, QStringLiteral("+^%~{}()"));
    EXPECT_EQ(text->text(), QStringLiteral("+^%~{}()"));
    // Column 24 has nothing to its right and row 1 nothing above, so Return and Up leave the cell
    // and its text as they are.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Up);
    EXPECT_EQ(window->currentRow(), 1);
    EXPECT_EQ(window->currentColumn(), DesignColumns);
    EXPECT_EQ(text->text(), QStringLiteral("+^%~{}()"));
    typeInto(*window, DesignRows, 1, QStringLiteral("abajo"));
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(window->currentRow(), DesignRows);
    QTest::keyClick(grid(*window), Qt::Key_Tab);
    EXPECT_EQ(window->currentColumn(), 2);
    EXPECT_EQ(window->grid().cell(DesignRows, 1).text, QStringLiteral("abajo"));
    EXPECT_EQ(window->grid().cell(1, DesignColumns).text, QStringLiteral("+^%~{}()"));
    QTest::keyClick(grid(*window), Qt::Key_Insert);
    EXPECT_TRUE(text->hasFocus());

    // The signal is emitted directly in place of a right click. The menu has to open without
    // blocking, or the check on its visibility would not be reached while it is open.
    emit grid(*window)->customContextMenuRequested(QPoint(5, 5));
    auto* menu = window->findChild<QMenu*>(QStringLiteral("ReportOptions"));
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // A full grid refuses an insertion and keeps row 99.
    window->setCurrentCell(1, 1);
    // The refusal is a prompt too, so its answer is queued before the insertion. A row put in at
    // row 1 would push "abajo" out of row 99.
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    action(*window, "Newrow")->trigger();
    EXPECT_EQ(window->grid().cell(DesignRows, 1).text, QStringLiteral("abajo"));
    ASSERT_EQ(m_prompter->asked().size(), 1);
    EXPECT_EQ(m_prompter->asked().first().text, QStringLiteral("No se puede insertar: la fila 99 no esta vacia"));
    m_prompter->thenAnswer(Prompter::Answer::No);
    window->close();
}

// While typing, Tab and Enter go on to the cell at the right and Shift+Tab
// back to the left one, each cell keeping what was typed in it.
TEST_F(DesignerTest, TabAndEnterGoOnToTheNextCellWhileTyping)
{
    auto window = openWindow();
    window->setCurrentCell(80, 1);
    // Keys go to whatever widget has the focus, not to a named one, so the test also fails when a
    // move leaves the focus in the wrong place.
    const auto type = [](const QString& keys) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    grid(*window)->setFocus();
    type(QStringLiteral("ACTIVO"));
    press(Qt::Key_Tab);
    type(QStringLiteral("=1"));
    press(Qt::Key_Return);
    type(QStringLiteral("x"));
    // Leaves "x" in column 3 and returns to column 2, where "0" is added to "=1" and makes "=10";
    // the next Tab comes back to column 3.
    press(Qt::Key_Backtab);
    EXPECT_EQ(window->currentColumn(), 2);
    type(QStringLiteral("0"));
    press(Qt::Key_Tab);
    EXPECT_EQ(window->grid().cell(80, 1).text, QStringLiteral("ACTIVO"));
    EXPECT_EQ(window->grid().cell(80, 2).text, QStringLiteral("=10"));
    EXPECT_EQ(window->grid().cell(80, 3).text, QStringLiteral("x"));
    EXPECT_EQ(window->currentColumn(), 3);
    m_prompter->thenAnswer(Prompter::Answer::No);
    window->close();
}

TEST_F(DesignerTest, FontsAndWidthsAreStoredAsRequested)
{
    {
        DesignGrid grid;
        // Widths of 1001 to 1024 twips: those that are no multiple of 15 cannot survive a trip
        // through whole pixels, as 1001 would come back as 990 or 1005.
        for (int c = 1; c <= DesignColumns; ++c)
            grid.setColumnWidth(c, 1000 + c);
        test::put(grid, 1, 1, QStringLiteral("Caja"));
        DesignStore(m_company.company().Connection()).save(QStringLiteral("Balance"), grid);
    }
    const QStringList before = stored();
    auto window = openWindow();
    action(*window, "btnFont")->trigger();  // cancelled
    EXPECT_EQ(m_fonts->asked, 1);
    EXPECT_TRUE(window->grid().cell(1, 1).format == CellFormat());
    action(*window, "btnSave")->trigger();
    EXPECT_EQ(stored(), before);  // widths in twips do not drift through pixels

    m_fonts->answer = CellFormat{QStringLiteral("Courier"), 12, true, false, false, AlignLeft};
    // "Properties" asks the same chooser as btnFont, so the answer set above reaches the current
    // cell (1,1).
    window->findChild<QAction*>(QStringLiteral("Properties"))->trigger();
    EXPECT_EQ(window->grid().cell(1, 1).format.fontName, QStringLiteral("Courier"));
    EXPECT_TRUE(window->grid().cell(1, 1).format.bold);
    // Section 0 is column 1, and 100 pixels at 15 twips each give 1500.
    grid(*window)->horizontalHeader()->resizeSection(0, 100);  // the person's drag
    EXPECT_EQ(window->grid().columnWidth(1), 1500);
    m_prompter->thenAnswer(Prompter::Answer::No);
    window->close();
    EXPECT_EQ(stored(), before);
}

TEST_F(DesignerTest, TheComponentsOpenOnlyWithAnOpenConnectionAndADesign)
{
    installStatementComponents();
    installStatementComponents();
    std::unique_ptr<QObject> created = componentRegistry().create(clsDEEFDesignEF::ComponentName);
    auto* designer = qobject_cast<clsDEEFDesignEF*>(created.get());
    ASSERT_NE(designer, nullptr);
    EXPECT_NE(qobject_cast<clsDEEFPrintEF*>(componentRegistry().create(QStringLiteral("velordesignef.CLSDEEFPRINTEF")).get()),
              nullptr);
    designer->setFontChooser(m_fonts);

    int opened = 0;
    // OpenDesignEF() can run a modal loop that returns only after the window closes, so the
    // closing is scheduled first and runs inside that loop. When no window opens, processEvents()
    // lets the timer fire, find no such window and leave the count alone.
    const auto openAndClose = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* modal = qobject_cast<frmDesignReport*>(QApplication::activeModalWidget())) {
                ++opened;
                modal->close();
            }
        });
        designer->OpenDesignEF();
        QApplication::processEvents();
    };
    openAndClose();  // no connection
    designer->setdeCompany(m_company.companyPtr());
    openAndClose();  // no design name
    EXPECT_EQ(opened, 0);
    // Set by property name, so deFileDesign must stay a declared property for the design name to
    // arrive.
    designer->setProperty("deFileDesign", QStringLiteral("Resultado"));
    openAndClose();
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace nv::statements
