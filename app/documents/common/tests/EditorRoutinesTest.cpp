/*
 * Checks the grid and combo routines the document editors share, then the keyboard and closing
 * behaviour of their window frame. The grid tests write texts into cells, run one routine and read
 * the texts back, so parsing, rounding and input masks are all in play. The frame tests drive a
 * small editor with key events and close calls; it records the modes passed to DocumentAction, and
 * two flags decide whether a field may be left and whether closing succeeds.
 */
#include "app/documents/common/DocumentEditorFrame.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/DocumentAmounts.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/UiErrors.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A grid as the document editors lay theirs out: code, quantity in 4, price in 6, total in 7.
std::unique_ptr<Grid> lineGrid()
{
    auto grid = std::make_unique<Grid>();
    grid->setBgColumnCount(8);
    grid->setBgRowCount(4);
    return grid;
}

TEST(EditorRoutinesTest, ClearGridEmptiesTheDataCellsOnly)
{
    auto grid = lineGrid();
    for (qint16 row = 0; row < 4; ++row)
        for (qint16 col = 0; col < 8; ++col)
            grid->setTextmatrix(row, col, QStringLiteral("x"));
    // From row 2, rows 0 and 1 keep their texts, and column 0 keeps its text in every row; without
    // a start, clearing begins at row 1.
    ClearGrid(*grid, 2);
    for (qint16 row = 0; row < 4; ++row)
        for (qint16 col = 0; col < 8; ++col)
            EXPECT_EQ(grid->textmatrix(row, col).isEmpty(), row > 1 && col > 0) << row << "," << col << " from row 2";
    ClearGrid(*grid);
    for (qint16 row = 0; row < 4; ++row)
        for (qint16 col = 0; col < 8; ++col)
            EXPECT_EQ(grid->textmatrix(row, col).isEmpty(), row > 0 && col > 0) << row << "," << col;
}

TEST(EditorRoutinesTest, RowTotalIsQuantityTimesPriceRoundedHalfAwayFromZero)
{
    struct Case {
        QString quantity;
        QString price;
        int decimals;
        QString total;
    };
    // Cells are read as the screen writes them: "(1)" is -1 and "1,000" is a thousand, while an
    // empty cell counts as 0. 2.5 x 0.3 is 0.75, which at no decimals becomes 1.
    const QList<Case> cases = {
        {u"2"_qs, u"13.50"_qs, 2, u"27"_qs},
        {u"3"_qs, u"1.115"_qs, 2, u"3.35"_qs},      // 3.345: a double would give 3.34
        {u"1"_qs, u"0.005"_qs, 2, u"0.01"_qs},
        {u"(1)"_qs, u"0.005"_qs, 2, u"-0.01"_qs},   // the screen's negative form
        {u"1,000"_qs, u"1,234.5"_qs, 0, u"1234500"_qs},
        {u"2.5"_qs, u"0.3"_qs, 0, u"1"_qs},
        {u"4"_qs, QString(), 2, u"0"_qs},
        {QString(), u"9.99"_qs, 2, u"0"_qs},
    };
    auto grid = lineGrid();
    for (const Case& c : cases) {
        grid->setTextmatrix(2, 4, c.quantity);
        grid->setTextmatrix(2, 6, c.price);
        RowTotal(*grid, 2, c.decimals);
        EXPECT_EQ(grid->textmatrix(2, 7), c.total) << c.quantity.toStdString() << " x " << c.price.toStdString();
    }
}

// The sales grid's masks: the cells hold grouped texts ("8,000.00", "123,456,789,000.00").
TEST(EditorRoutinesTest, RowTotalOfALineNoAmountHoldsIsToldByRowAndItsPriceTakenBack)
{
    struct Case {
        QString quantity;
        QString price;
        QString total;  // "0": refused
        QString priceLeft;
    };
    // A total of "0" marks a refusal, after which the price cell shows "0.00" through its mask.
    // The last row stays just under the limit and is accepted.
    const QList<Case> cases = {
        {u"8000"_qs, u"12345.6789"_qs, u"98765431.2"_qs, u"12,345.6789"_qs},
        // 987,654,312,000,000 is past the largest amount, 922,337,203,685,477.5807.
        {u"8000"_qs, u"123456789000"_qs, u"0"_qs, u"0.00"_qs},
        {u"9999999999999"_qs, u"99999999"_qs, u"0"_qs, u"0.00"_qs},
        {u"1"_qs, u"922337203685477"_qs, u"922337203685477"_qs, u"922,337,203,685,477.00"_qs},
    };
    for (const Case& c : cases) {
        // A fresh grid for each case, so that no total of an earlier one can pass for this one's.
        auto grid = lineGrid();
        grid->setColInputMask(4, u"###,##0.00"_qs);
        grid->setColInputMask(6, u"###,###,##0.00#############"_qs);
        grid->setTextmatrix(2, 4, c.quantity);
        grid->setTextmatrix(2, 6, c.price);
        const bool refused = c.total == u"0";
        auto prompts = std::make_shared<ScriptedPrompter>();
        if (refused)
            prompts->thenAnswer(Prompter::Answer::Ok);
        PrompterScope scope(prompts);
        QStringList failures;
        // A refusal must come as a prompt and not as an error, so whatever reaches this handler
        // fails the test.
        setUiErrorHandler([&](const NvError& error, const QString&) { failures << error.description(); });
        RowTotal(*grid, 2, 2);
        // The handler refers to `failures`, which ends with this pass of the loop, so it is taken
        // out first.
        setUiErrorHandler({});
        EXPECT_TRUE(failures.isEmpty()) << failures.join(u", "_qs).toStdString();
        EXPECT_EQ(grid->textmatrix(2, 7), c.total) << c.quantity.toStdString() << " x " << c.price.toStdString();
        EXPECT_EQ(grid->textmatrix(2, 6), c.priceLeft);
        ASSERT_EQ(prompts->asked().size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(prompts->asked().front().text, amounts::rowTooLargeText(2));
        }
    }
}

TEST(EditorRoutinesTest, ChangeCellKeepsNoCellOfARowWithoutCode)
{
    struct Case {
        QString code;
        qint16 col;
        bool kept;
    };
    const QList<Case> cases = {
        {QString(), 4, false},
        {u"   "_qs, 6, false},
        {u"A1"_qs, 4, true},
        {QString(), 1, true},
    };
    for (const Case& c : cases) {
        auto grid = lineGrid();
        grid->setTextmatrix(1, 1, c.code);
        // For column 1 this overwrites the code just set, so the row has the code "5" by the time
        // ChangeCell runs and the cell stays.
        grid->setTextmatrix(1, c.col, u"5"_qs);
        ChangeCell(*grid, 1, c.col);
        EXPECT_EQ(grid->textmatrix(1, c.col) == u"5", c.kept) << c.code.toStdString() << " col " << c.col;
    }
}

TEST(EditorRoutinesTest, FillCombosListsTheNamesAfresh)
{
    QComboBox vendedor;
    QComboBox formaPago;
    // Stands for an earlier fill: it must be gone afterwards, or the count would be 3.
    vendedor.addItem(u"viejo"_qs);
    FillCombos(vendedor, formaPago, {u"Ana"_qs, u"Luis"_qs}, {u"Contado"_qs});
    EXPECT_EQ(vendedor.count(), 2);
    EXPECT_EQ(vendedor.itemText(1), u"Luis"_qs);
    EXPECT_EQ(formaPago.itemText(0), u"Contado"_qs);
}

// An editor window with the header controls the editors share.
class TestEditor : public DocumentEditorFrame {
public:
    TestEditor()
    {
        auto* layout = new QVBoxLayout(this);
        // The order of the names matters: Qt's tab order follows creation, and the Enter test
        // expects a control to lead to the next in this list.
        for (const char* name : {"cmbVendedor", "txtCuenta", "txtConcepto", "chkAnexoSeries", "txtFecha", "cmbFormaPago"}) {
            QWidget* w = nullptr;
            const QString objectName = QString::fromLatin1(name);
            if (objectName.startsWith(u"cmb")) {
                auto* combo = new QComboBox(this);
                combo->addItems({u"a"_qs, u"b"_qs});
                w = combo;
            } else if (objectName.startsWith(u"chk")) {
                w = new QCheckBox(this);
            } else if (objectName == u"txtFecha") {
                w = new QDateEdit(this);
            } else {
                auto* box = new CheckedLineEdit(this);
                // The flag is read at each check, so a test can change it after the editor is
                // built.
                box->setDepartureCheck([this] { return allowLeaving; });
                w = box;
            }
            w->setObjectName(objectName);
            layout->addWidget(w);
        }
        // Only these two are registered; txtCuenta is left out to show that Enter stays in a plain
        // box. They are looked up by name, so this has to follow the loop.
        setEnterAsTab(findChild<QWidget*>(u"txtConcepto"_qs));
        setEnterAsTab(findChild<QWidget*>(u"txtFecha"_qs));
    }

    QList<qint16> actions;
    bool allowLeaving = true;
    bool closes = false;

protected:
    // Records the mode, and hides the window only when `closes` is set, as an editor whose user
    // agreed to close.
    void DocumentAction(qint16 mode) override
    {
        actions << mode;
        if (mode == CloseMode && closes)
            hideWindow();
    }
    bool save() override { return true; }
};

class DocumentEditorFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        editor.show();
        // Without an active window setFocus gives no widget the application's focus, and the key
        // events would have no target.
        QApplication::setActiveWindow(&editor);
    }

    QWidget* focusOn(const QString& name)
    {
        auto* w = editor.findChild<QWidget*>(name);
        w->setFocus();
        return QApplication::focusWidget();
    }

    TestEditor editor;
};

TEST_F(DocumentEditorFrameTest, EnterMovesOnOnlyFromListsChecksAndTheRegisteredBoxes)
{
    struct Case {
        QString from;
        QString to;  // empty: Enter is left to the control
    };
    const QList<Case> cases = {
        {u"cmbVendedor"_qs, u"txtCuenta"_qs},
        {u"chkAnexoSeries"_qs, u"txtFecha"_qs},
        {u"txtConcepto"_qs, u"chkAnexoSeries"_qs},
        {u"txtFecha"_qs, u"cmbFormaPago"_qs},
        {u"txtCuenta"_qs, QString()},
    };
    for (const Case& c : cases) {
        QWidget* focus = focusOn(c.from);
        QTest::keyClick(focus, Qt::Key_Return);
        QWidget* now = QApplication::focusWidget();
        // Inner widgets without a name count as the named control around them.
        while (now && now->objectName().isEmpty())
            now = now->parentWidget();
        EXPECT_EQ(now->objectName(), c.to.isEmpty() ? c.from : c.to) << c.from.toStdString();
    }
    EXPECT_TRUE(editor.actions.isEmpty());
}

TEST_F(DocumentEditorFrameTest, EscapeRunsTheCloseActionAfterTheFieldsCheck)
{
    QTest::keyClick(focusOn(u"txtConcepto"_qs), Qt::Key_Escape);
    EXPECT_EQ(editor.actions, QList<qint16>({DocumentEditorFrame::CloseMode}));
    EXPECT_TRUE(editor.isVisible());

    // Over typed work the field's refusal holds Esc; nothing typed, there is nothing to check.
    editor.allowLeaving = false;
    // Dirty and with leaving refused, Esc adds no action and the count stays at 1; once clean, the
    // same flag no longer holds it and the count rises to 2.
    editor.markDirty();
    QTest::keyClick(focusOn(u"txtCuenta"_qs), Qt::Key_Escape);
    EXPECT_EQ(editor.actions.size(), 1);
    editor.markClean();
    QTest::keyClick(focusOn(u"txtCuenta"_qs), Qt::Key_Escape);
    EXPECT_EQ(editor.actions.size(), 2);
}

TEST_F(DocumentEditorFrameTest, TheCloseBoxAsksAsCerrarDoes)
{
    // The close box goes through DocumentAction too: with `closes` false the window survives, and
    // with it true the action itself hides it.
    editor.close();
    EXPECT_EQ(editor.actions, QList<qint16>({DocumentEditorFrame::CloseMode}));
    EXPECT_TRUE(editor.isVisible());
    editor.closes = true;
    editor.close();
    EXPECT_FALSE(editor.isVisible());
}

}  // namespace
}  // namespace nv
