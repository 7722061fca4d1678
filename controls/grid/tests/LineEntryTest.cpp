// A document window as the editors build it, driven by the keyboard alone:
// a date, the lines (code, quantity, amount) and the button that saves.
#include "controls/grid/Grid.h"
#include "controls/grid/GridErrors.h"
#include "runtime/Currency.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Stands in for an editor's document window. The grid raises ValidCell, ChangeCell and KeyExit,
// and the window's handlers decide on codes, totals and where the focus goes. The members are
// public so that the test can reach each control, and Qt's parent ownership deletes them.
class frmLineas : public QWidget {
public:
    frmLineas()
    {
        auto* layout = new QVBoxLayout(this);
        txtFecha = new QLineEdit(this);
        txtFecha->setObjectName(QStringLiteral("txtFecha"));
        grdLineas = new Grid(this);
        grdLineas->setObjectName(QStringLiteral("grdLineas"));
        lblTotal = new QLabel(this);
        lblTotal->setObjectName(QStringLiteral("lblTotal"));
        cmdGuardar = new QPushButton(QStringLiteral("&Guardar"), this);
        cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
        // Qt's default tab order follows creation, which here matches the layout: Tab leaves the
        // date for the grid.
        for (QWidget* w : std::initializer_list<QWidget*>{txtFecha, grdLineas, lblTotal, cmdGuardar})
            layout->addWidget(w);

        // Typing covers columns 1 to 3 and sum() reads from row 1, so six rows leave five lines, 1
        // to 5.
        grdLineas->setBgColumnCount(4);
        grdLineas->setBgRowCount(6);
        grdLineas->setColHeader(1, QStringLiteral("Código"));
        grdLineas->setColHeader(2, QStringLiteral("Cantidad"));
        grdLineas->setColHeader(3, QStringLiteral("Importe"));
        grdLineas->setColInputMask(2, QStringLiteral("###,##0.00"));
        grdLineas->setColInputMask(3, QStringLiteral("###,###,##0.00"));
        grdLineas->setColAling(2, 1);
        grdLineas->setColAling(3, 1);

        // The verdict is written at each call: columns other than 1 pass, and so does an empty
        // code, which lets Enter leave the lines. The comparison minds case, so the cell must read
        // "A1", not "a1".
        connect(grdLineas, &Grid::ValidCell, this, [this](qint16& row, qint16& col, bool& cancel) {
            const QString code = grdLineas->textmatrix(row, 1);
            cancel = col == 1 && !code.isEmpty() && code != u"A1" && code != u"B2";
        });
        // The total is summed afresh from the cells, so a cell typed over is not counted twice.
        connect(grdLineas, &Grid::ChangeCell, this, [this](qint16&, qint16&) { total = sum(); });
        connect(grdLineas, &Grid::KeyExit, this, [this](qint16&, qint16&) { cmdGuardar->setFocus(); });
    }

    Currency sum() const
    {
        Currency result;
        for (qint16 row = 1; row < grdLineas->bgRowCount(); ++row) {
            const auto quantity = grdLineas->amount(row, 2);
            const auto price = grdLineas->amount(row, 3);
            // A row adds to the total only when both amounts have a value; a line without one of
            // them is passed over.
            if (quantity && price)
                result += *quantity * *price;
        }
        return result;
    }

    QLineEdit* txtFecha;
    Grid* grdLineas;
    QLabel* lblTotal;
    QPushButton* cmdGuardar;
    Currency total;
};

// The focus is looked up again for the release because a press of Tab or Return may move it, as on
// a real keyboard. Some widget must hold the focus.
void key(Qt::Key k)
{
    QTest::keyPress(QApplication::focusWidget(), k);
    QTest::keyRelease(QApplication::focusWidget(), k);
}

// Plain ASCII only, since each character is cut to a char. asciiToKey gives the same key for "a"
// and "A", so the case of the text is lost.
void type(const QString& text)
{
    for (QChar c : text) {
        QTest::keyPress(QApplication::focusWidget(), QTest::asciiToKey(static_cast<char>(c.unicode())));
        QTest::keyRelease(QApplication::focusWidget(), QTest::asciiToKey(static_cast<char>(c.unicode())));
    }
}

TEST(LineEntryTest, ABookkeeperTypesTheLinesWithoutTheMouse)
{
    QTemporaryDir dir;
    griderrors::setLogFile(dir.filePath(QStringLiteral("Celdoran.log")));
    frmLineas window;
    window.resize(480, 320);
    window.show();
    window.activateWindow();
    // Until the window is active there is no focus widget for key() and type() to send to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.txtFecha->setFocus();

    type(QStringLiteral("15/12/2026"));
    key(Qt::Key_Tab);
    // The focus lands in the editor of column 1, not on the grid itself; all the typing below
    // depends on it.
    ASSERT_EQ(QApplication::focusWidget(), window.grdLineas->editor(1));

    type(QStringLiteral("a1"));
    key(Qt::Key_Return);
    type(QStringLiteral("2"));
    key(Qt::Key_Return);
    type(QStringLiteral("10.5"));
    key(Qt::Key_Return);
    // Three Returns went from code to quantity to amount, then to the code of the next row.
    EXPECT_EQ(window.grdLineas->Row(), 2);
    EXPECT_EQ(window.grdLineas->Col(), 1);

    // An unknown code keeps the cell until it is mended.
    type(QStringLiteral("zz"));
    key(Qt::Key_Return);
    EXPECT_EQ(window.grdLineas->Col(), 1);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    type(QStringLiteral("b2"));
    // Tab moves on from a cell just as Return did in the first line.
    key(Qt::Key_Tab);
    type(QStringLiteral("1.5"));
    key(Qt::Key_Tab);
    type(QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_EQ(window.grdLineas->Row(), 3);

    // Enter on the empty code of the next line leaves the lines.
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.cmdGuardar);

    // The codes come back in capitals and the numbers as their column's mask writes them: "10.5"
    // reads "10.50".
    const QStringList expected = {"A1", "2.00", "10.50", "B2", "1.50", "3.00"};
    QStringList cells;
    for (qint16 row : {1, 2})
        for (qint16 col : {1, 2, 3})
            cells << window.grdLineas->textmatrix(row, col);
    EXPECT_EQ(cells, expected);
    // 2 × 10.50 is 21 and 1.50 × 3 is 4.50, together 25.50.
    EXPECT_EQ(window.total, Currency::parse(u"25.5"));
    griderrors::setLogFile({});
}

}  // namespace
}  // namespace nv
