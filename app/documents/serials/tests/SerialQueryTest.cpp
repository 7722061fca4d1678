/*
 * Drives the serial list window as a user would: query choices, the grid of serials and movements,
 * correcting and deleting, the printed report and the editor of a serial's remarks. Most cases run
 * inside withWindow(), while the query and caption cases call their code directly. Controls are
 * found by object name and cells by column key, so renaming one in the window breaks these cases.
 * They start from one posted sale of S1. The prompter plays the user: a case queues typed texts
 * and answers, presses a button, then collects what was asked.
 */
#include "app/documents/serials/frmLISTSeries.h"
#include "app/documents/serials/frmOpenSerie.h"
#include "app/documents/serials/tests/SerialsFixture.h"
#include "controls/lists/KeyedColumnGrid.h"
#include "controls/lists/SelectedRow.h"
#include "datalayer/stock/SerialListings.h"
#include "testsupport/WindowLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>

namespace nv::test {
namespace {

// A year with the sale of S1 posted on 05/03/2024 and S4 in stock, unused.
class SerialQueryTest : public SerialsTest {
protected:
    SerialQueryTest()
    {
        // S4 is a serial the sale can be corrected to: in stock, in the sale's warehouse and
        // without movements.
        exec(u"INSERT INTO Series (ID_SERIE, CodigoArticulo, Serie, Existe, Bodega) VALUES (4, 'SER', 'S4', 1, '01')"_qs);
        m_sale = document(u"01"_qs, u"       1"_qs, {u"SER:1:0:300:S1"_qs});
        // Adding the sale takes S1 out of stock and gives it its one movement. The document is
        // kept in m_sale so that a case can compare its CONTROL with the grid.
        m_documents.add(m_sale);
    }

    // Opens the window, acts on it while it is shown, and closes it.
    void withWindow(const std::function<void(frmLISTSeries& window, KeyedColumnGrid& grid)>& act)
    {
        frmLISTSeries window(services());
        // ListSeries() returns only once the window is closed, so the work is queued first and
        // runs when the event loop turns. References suffice, as act and window outlive that loop.
        // A failed ASSERT inside act returns from act alone, so reject() still closes the window.
        QTimer::singleShot(0, [&] {
            act(window, *window.findChild<KeyedColumnGrid*>(u"grdListSeries"_qs));
            window.reject();
        });
        window.ListSeries(series());
    }
    static void press(QWidget& window, const char16_t* name)
    {
        // The name must belong to a button of this window: findChild() gives null for an unknown
        // name, and the result is used directly. On a disabled button click() does nothing.
        window.findChild<QPushButton*>(QString::fromUtf16(name))->click();
    }
    static QString rows(const KeyedColumnGrid& grid)
    {
        QStringList shown;
        for (int row = 0; row < grid.rowCount(); ++row) {
            QStringList cells;
            // A movement shares the serial row's columns: in the sale's row SERIE holds the kind,
            // "Venta", and CODIGOARTICULO the date. TYPE tells the rows apart, 0 for a serial and
            // -1 for a movement.
            for (const char16_t* k : {u"TYPE", u"ID_SERIE", u"SERIE", u"CODIGOARTICULO", u"EXISTE", u"BODEGA",
                                      u"DOCUMENTO", u"BODEGASALIDA"})
                cells << grid.cellText(row, QString::fromUtf16(k));
            shown << cells.join(u'|');
        }
        return shown.join(u'\n');
    }
    static QString serialsOf(const QList<SerialQueryRow>& result)
    {
        QStringList texts;
        // The plus sign marks a row that carries a movement's control number: "S1+" is a serial
        // with a movement, "S2" one without.
        for (const SerialQueryRow& row : result)
            texts << row.serie + (row.control.isEmpty() ? QString() : u"+"_qs);
        return texts.join(u',');
    }

    TransaccionPtr m_sale;
};

TEST_F(SerialQueryTest, EachOptionSetsItsInputs)
{
    withWindow([](frmLISTSeries& window, KeyedColumnGrid&) {
        EXPECT_TRUE(layoutFaults(window, QSize(1366, 768)).isEmpty())
            << layoutFaults(window, QSize(1366, 768)).join(u'\n').toStdString();
#ifdef NV_SCREENS_DIR
        saveScreenshot(window, QStringLiteral(NV_SCREENS_DIR), u"frmLISTSeries"_qs);
#endif
        struct Case {
            const char16_t* option;
            const char* enabled;  // dates, serial, phone, line, contract; then the check box: value, enabled
        };
        // In "10011 11" the date, line and contract inputs are open, the serial and telephone
        // boxes are closed, and the check box is on and can be changed. In "01000 10" it is on but
        // fixed.
        const Case cases[] = {
            {u"optPeriodo", "10011 11"},          {u"OptSerie", "01000 10"},
            {u"optPhone", "00100 10"},            {u"optSeriesSinMovimiento", "00010 00"},
            {u"optSeriesConExistencia", "00010 00"}, {u"optSeriesErroneas", "00010 00"},
        };
        // The choices follow one another in the same window, so a string also shows that inputs
        // opened by an earlier choice were closed again.
        for (const Case& c : cases) {
            window.findChild<QRadioButton*>(QString::fromUtf16(c.option))->click();
            QString states;
            for (const char16_t* name : {u"dtpFechaInicial", u"txtSerie", u"txtPhone", u"cmbLineas", u"cmbFilterAttrib1"})
                states += window.findChild<QWidget*>(QString::fromUtf16(name))->isEnabled() ? u'1' : u'0';
            const auto* check = window.findChild<QCheckBox*>(u"chkListFormat1"_qs);
            states += u' ';
            states += check->isChecked() ? u'1' : u'0';
            states += check->isEnabled() ? u'1' : u'0';
            EXPECT_EQ(states, QString::fromLatin1(c.enabled)) << QString::fromUtf16(c.option).toStdString();
        }
        // The serial and the telephone choices hand the typing to their box.
        QApplication::setActiveWindow(&window);
        for (const auto& [option, box] : {std::pair{u"OptSerie", u"txtSerie"}, std::pair{u"optPhone", u"txtPhone"}}) {
            auto* choice = window.findChild<QRadioButton*>(QString::fromUtf16(option));
            choice->setFocus();
            // The choice is made by keyboard, with the focus on the radio button first, so that
            // its move to the box can be seen. This needs the window made active above: without an
            // active window focusWidget() can be null.
            QTest::keyClick(choice, Qt::Key_Space);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf16(box));
        }
    });
}

TEST_F(SerialQueryTest, ThePeriodListsSerialsWithTheirMovements)
{
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        // The period offered on opening starts on the day of the sale, so the list can be filled
        // without setting a date.
        EXPECT_EQ(window.findChild<QDateEdit*>(u"dtpFechaInicial"_qs)->date(), QDate(2024, 3, 5));
        press(window, u"cmdActualizarLista");
        EXPECT_EQ(rows(grid), u"0|1|S1|SER|0|01||\n-1|1|Venta|05/03/2024|||       1|01");
        EXPECT_EQ(grid.cellText(1, u"CONTROL"_qs), m_sale->CONTROL());
        // The indent is kept apart from the text: the cell's text is plain "Venta", without
        // leading blanks.
        EXPECT_EQ(grid.cellIndent(1, 1), 16);
        // The box is on for the period choice, so this click turns it off and the movement row
        // drops out: two rows become one.
        window.findChild<QCheckBox*>(u"chkListFormat1"_qs)->click();
        press(window, u"cmdActualizarLista");
        EXPECT_EQ(grid.rowCount(), 1) << "serial rows only";
        window.findChild<QComboBox*>(u"cmbFilterAttrib1"_qs)->setCurrentIndex(1);
        press(window, u"cmdActualizarLista");
        EXPECT_EQ(grid.rowCount(), 0) << "no delivered contract";
    });
}

// A movement's kind stands indented in the serial's column: the column holds the longest kind whole.
TEST_F(SerialQueryTest, TheSerialColumnHoldsAMovementsKindWhole)
{
    // Renamed before the window opens, so the listing reads the long name.
    exec(u"UPDATE TipoTransaccion SET Nombre = 'CREDITO FISCAL CONTRIBUYENTE' WHERE Codigo = '01'"_qs);
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        // Measured before the first listing, while the column still has its designed width; the
        // last check compares with it.
        const int designed = grid.columnWidth(grid.columnOf(u"SERIE"_qs));
        press(window, u"cmdActualizarLista");
        ASSERT_EQ(grid.rowCount(), 2);
        ASSERT_EQ(grid.cellText(1, u"SERIE"_qs), u"CREDITO FISCAL CONTRIBUYENTE"_qs);
        const int column = grid.columnOf(u"SERIE"_qs);
        // The indent takes room inside the cell, so a column as wide as the text alone would cut
        // off the end of the name.
        EXPECT_GE(grid.columnWidth(column),
                  grid.fontMetrics().horizontalAdvance(u"CREDITO FISCAL CONTRIBUYENTE"_qs) + grid.cellIndent(1, column));
        window.findChild<QCheckBox*>(u"chkListFormat1"_qs)->click();
        press(window, u"cmdActualizarLista");
        EXPECT_GE(grid.columnWidth(column), designed) << "never narrower than designed";
    });
}

TEST_F(SerialQueryTest, TheQueriesSelectWhatTheirOptionsName)
{
    // S_5 and S%6 hold the two SQL wildcard characters as plain text. S_5 lies in the other
    // warehouse and has a telephone; S%6 has an Existe of 2.
    exec(u"INSERT INTO Series (ID_SERIE, CodigoArticulo, Serie, Existe, Bodega, Remark2) VALUES"
         " (5, 'SER', 'S_5', 1, '02', '555'), (6, 'SER', 'S%6', 2, '01', '')"_qs);
    // One set of values serves the whole test and keeps what earlier steps put in it, so a query
    // must use only the fields of its own option. SinMovimiento, for example, lists four serials
    // while serie is still "S_" and phone "555".
    SerialQueryValues all;
    all.from = QDate(2024, 3, 1);
    all.to = QDate(2024, 3, 31);
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::Periodo, all)), u"S1+");
    // The sale was made in '01', so filtering by '02' leaves nothing; "%" below lets every
    // warehouse through again.
    all.bodega = u"02"_qs;
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::Periodo, all)), u"");
    all.bodega = u"%"_qs;
    all.serie = u"s1"_qs;
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::Serie, all)), u"S1+");
    all.serie = u"S_"_qs;  // no wildcards in a typed serial
    // As a LIKE pattern "S_" would match S1, S2 and S4, and as a prefix it would match S_5. The
    // empty result rules out both.
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::Serie, all)), u"");
    all.phone = u"555"_qs;
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::Telefono, all)), u"S_5") << "a serial without movements";
    // The order follows the character codes: '%' comes before the digits and '_' after them. S1 is
    // absent because of its sale.
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::SinMovimiento, all)), u"S%6,S2,S4,S_5");
    // S%6 is left out: in stock means an Existe of exactly 1, not merely above 0.
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::ConExistencia, all)), u"S4,S_5");
    all.bodega = u"01"_qs;
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::ConExistencia, all)), u"S4");
    // Wrong stock: a presence outside 0..1, or one its last movement does not give.
    all.bodega = u"%"_qs;
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::ExistenciaErronea, all)), u"S%6");
    // The last movement of S1 is a sale, which leaves 0. A presence of 1 set by hand contradicts
    // it, so S1 joins the wrong ones although 1 is within range.
    exec(u"UPDATE Series SET Existe = 1 WHERE ID_SERIE = 1"_qs);
    EXPECT_EQ(serialsOf(serialQueryRows(series(), SerialQuery::ExistenciaErronea, all)), u"S%6,S1");
}

TEST_F(SerialQueryTest, AMovementsSerialIsCorrectedAndAnUnusedSerialDeleted)
{
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        press(window, u"cmdActualizarLista");
        // Row 0 is the serial itself. A correction changes the serial in a document, so it needs
        // the movement row.
        grid.setCurrentCell(0, 1);
        press(window, u"Command1");
        EXPECT_EQ(takeAsked(), QStringList{u"Seleccione un registro de movimiento"_qs});
        grid.setCurrentCell(1, 1);
        const QString sale = grid.cellText(1, u"SERIE"_qs).trimmed() + u" 1"_qs;
        m_prompter->typed = {u"S4"_qs};
        press(window, u"Command1");
        EXPECT_EQ(takeAsked(), (QStringList{u"Ingrese la serie correcta\nSerie: S1\nDocumento: "_qs + sale,
                                            u"se completo exitosamente\nSerie S1 cambiada por S4 en el documento "_qs + sale}));
        // Each item is a serial followed by its Existe: S1 is back at 1, S2 is untouched at 0, and
        // S4 has been taken and stands at 0. One correction moves both stocks.
        EXPECT_EQ(text(u"SELECT group_concat(Serie || Existe, ',') FROM (SELECT * FROM Series ORDER BY ID_SERIE)"_qs),
                  u"S11,S20,S40");
        // The list still shows the old serial: correcting it again is refused before anything is
        // asked, and the list shows the movement as it is now.
        m_prompter->typed = {u"S4"_qs};
        press(window, u"Command1");
        EXPECT_EQ(takeAsked(), QStringList{SelectedRow::ChangedText});
        EXPECT_TRUE(rows(grid).contains(u"|S4|"_qs)) << rows(grid).toStdString();
        EXPECT_TRUE(reports().isEmpty()) << "a refusal is no program fault";
        // The refusal came before the prompt, so the queued "S4" was not used up; left there, it
        // would answer a later prompt.
        m_prompter->typed.clear();
        // The refusal read the grid again, so the movement row is chosen anew.
        grid.setCurrentCell(1, 1);

        press(window, u"Command3");
        EXPECT_EQ(takeAsked(), QStringList{u"No puede eliminar un registro de movimiento"_qs});
        window.findChild<QRadioButton*>(u"optSeriesSinMovimiento"_qs)->click();
        press(window, u"cmdActualizarLista");
        // The sale now belongs to S4. S1 has no movement left and appears among the unused
        // serials, while S4 does not.
        EXPECT_EQ(rows(grid), u"0|1|S1|SER|1|01||\n0|2|S2|SER|0|01||");
        grid.setCurrentCell(1, 1);
        // No answer is queued here, and the deletion still goes ahead: the prompter's reply to an
        // unprepared question lets it.
        press(window, u"Command3");
        EXPECT_EQ(takeAsked(), QStringList{u"esta seguro de eliminar el registro\nSerie: S2"_qs});
        EXPECT_EQ(rows(grid), u"0|1|S1|SER|1|01||");
        EXPECT_EQ(text(u"SELECT COUNT(*) FROM Series WHERE ID_SERIE = 2"_qs), u"0");
    });
}

// A serial's remark (nothing the grid shows) changes after the grid listed it: "Eliminar Serie" is refused with the list's
// message, the grid is read again and the serial stays; asked again, the
// question comes.
TEST_F(SerialQueryTest, ADeleteIsRefusedOverASerialChangedSinceTheGridListedIt)
{
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        window.findChild<QRadioButton*>(u"optSeriesSinMovimiento"_qs)->click();
        press(window, u"cmdActualizarLista");
        ASSERT_EQ(rows(grid), u"0|2|S2|SER|0|01||\n0|4|S4|SER|1|01||");
        grid.setCurrentCell(1, 1);
        exec(u"UPDATE Series SET Remark1 = 'OTRA ESTACION' WHERE ID_SERIE = 4"_qs);
        press(window, u"Command3");
        EXPECT_EQ(takeAsked(), QStringList{SelectedRow::ChangedText});
        EXPECT_EQ(text(u"SELECT Remark1 FROM Series WHERE ID_SERIE = 4"_qs), u"OTRA ESTACION");
        // The rows read just as before, so the refusal cannot rest on the shown cells: the stored
        // serial is compared in more than the grid displays.
        ASSERT_EQ(rows(grid), u"0|2|S2|SER|0|01||\n0|4|S4|SER|1|01||");
        grid.setCurrentCell(1, 1);
        // The grid has now read the changed remark, so the press gets as far as the question. No
        // is queued because an unprepared question would let the deletion through.
        m_prompter->answers = {Prompter::Answer::No};
        press(window, u"Command3");
        EXPECT_EQ(takeAsked(), QStringList{u"esta seguro de eliminar el registro\nSerie: S4"_qs});
        EXPECT_EQ(text(u"SELECT COUNT(*) FROM Series WHERE ID_SERIE = 4"_qs), u"1") << "answered No";
    });
}

TEST_F(SerialQueryTest, ASaleIsCorrectedToANewSerialAndAUsedSerialIsRefusedBeforeTheQuestion)
{
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        press(window, u"cmdActualizarLista");
        const QString sale = grid.cellText(1, u"SERIE"_qs).trimmed() + u" 1"_qs;
        // S2 is out of stock: the sale cannot have taken it.
        grid.setCurrentCell(1, 1);
        m_prompter->typed = {u"S2"_qs};
        press(window, u"Command1");
        QStringList asked = takeAsked();
        // The serial is asked for first and checked afterwards: entry 0 is the prompt, entry 1 the
        // refusal. The size is asserted because the next lines index entry 1.
        ASSERT_EQ(asked.size(), 2);
        EXPECT_TRUE(asked[1].startsWith(u"El saldo de la serie debe estar entre (1,0)"_qs)) << asked[1].toStdString();
        EXPECT_TRUE(asked[1].endsWith(u"\nSerie: S2\nDocumento: "_qs + sale)) << asked[1].toStdString();

        m_prompter->typed = {u"SN900"_qs};
        // The refusal left the movement row current, so the button is pressed again without
        // choosing a row. SN900 is unknown, so three messages follow: the prompt, the offer to
        // create it and the confirmation.
        press(window, u"Command1");
        EXPECT_EQ(takeAsked(),
                  (QStringList{u"Ingrese la serie correcta\nSerie: S1\nDocumento: "_qs + sale,
                               u"la serie ingresada no existe, desea crearla?\nSerie: SN900\nDocumento: "_qs + sale,
                               u"se completo exitosamente\nSerie S1 cambiada por SN900 en el documento "_qs + sale}));
        EXPECT_EQ(serialRow(u"SN900"_qs), u"SN900:0:01::") << "the sale took the new serial out of stock";
        // Five characters cover the serial and its Existe, "S1:1:"; warehouse and remarks are left
        // out of the comparison.
        EXPECT_EQ(serialRow(u"S1"_qs).left(5), u"S1:1:") << "the old one is back";

        // The new serial is the sale's now: deleting it is refused before the question.
        press(window, u"cmdActualizarLista");
        // The row is found by its text instead of a fixed position. A movement row holds its kind
        // in SERIE and so does not match. A result of -1 means not found and ends the case before
        // a row is selected.
        int serialRowOfNew = -1;
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.cellText(row, u"SERIE"_qs) == u"SN900"_qs)
                serialRowOfNew = row;
        ASSERT_GE(serialRowOfNew, 0);
        grid.setCurrentCell(serialRowOfNew, 1);
        press(window, u"Command3");
        EXPECT_EQ(takeAsked(),
                  QStringList{u"El registro esta relacionado con otros registros\nSerie: SN900\nDocumento: "_qs + sale});
        EXPECT_FALSE(serialRow(u"SN900"_qs).isEmpty());
    });
    EXPECT_TRUE(reports().isEmpty());
}

// By keys: the list opens on a selected row, Tab reaches it and leaves it, the
// arrows move over every row, and each command acts on the row shown selected
// or says which kind of row it needs.
TEST_F(SerialQueryTest, TheListIsWorkedByKeys)
{
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        const struct {
            const char16_t* command;
            QStringList told;
        } empty[] = {{u"Command1", {u"Seleccione un registro de movimiento"_qs}},
                     {u"Command3", {u"Seleccione un registro de serie"_qs}}};
        for (const auto& c : empty) {
            press(window, c.command);
            EXPECT_EQ(takeAsked(), c.told) << "no row yet";
        }
        QApplication::setActiveWindow(&window);
        auto* update = window.findChild<QPushButton*>(u"cmdActualizarLista"_qs);
        update->setFocus();
        // Enter on the focused button fills the list without the mouse. The first row has to be
        // selected at once, since the arrow steps below count from row 0.
        QTest::keyClick(update, Qt::Key_Return);
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.currentRow(), 0) << "the first row is selected";
        EXPECT_TRUE(grid.selectionModel()->isRowSelected(0, {}));
        ASSERT_TRUE(window.currentSerie());
        EXPECT_EQ(window.currentSerie()->ID_SERIE(), 1);
        QTest::keyClick(update, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &grid) << "Tab goes on to the list";

        const QString sale = u"\nSerie: S1\nDocumento: "_qs + grid.cellText(1, u"SERIE"_qs).trimmed() + u" 1"_qs;
        // Two rows are enough to meet both ends: from row 0, Down goes to 1, a second Down stays
        // on 1, Up returns to 0 and a second Up stays there. Each command is thus tried on both
        // kinds of row. A correction gets no further than its prompt, as no typed text is queued.
        const struct {
            Qt::Key key;
            int row;
            const char16_t* command;
            QStringList told;
        } steps[] = {
            {Qt::Key_Down, 1, u"Command3", {u"No puede eliminar un registro de movimiento"_qs}},
            {Qt::Key_Down, 1, u"Command1", {u"Ingrese la serie correcta"_qs + sale}},
            {Qt::Key_Up, 0, u"Command1", {u"Seleccione un registro de movimiento"_qs}},
            {Qt::Key_Up, 0, u"Command3", {u"El registro esta relacionado con otros registros"_qs + sale}},
        };
        for (const auto& step : steps) {
            QTest::keyClick(&grid, step.key);
            EXPECT_EQ(grid.currentRow(), step.row);
            EXPECT_TRUE(grid.selectionModel()->isRowSelected(step.row, {}));
            // Qt keeps the current row and the selected rows as separate states. With exactly one
            // row selected, and that one current, the highlighted row is the one a command acts
            // on.
            EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
            press(window, step.command);
            EXPECT_EQ(takeAsked(), step.told) << "on row " << step.row;
        }
        // A padded code shows from its column's left edge.
        const int document = grid.columnOf(u"DOCUMENTO"_qs);
        // The item keeps the code padded to eight characters and the delegate drops the blanks for
        // display only, so code that reads the cell still gets the padded form.
        ASSERT_EQ(grid.item(1, document)->text(), u"       1"_qs);
        EXPECT_EQ(static_cast<QStyledItemDelegate*>(grid.itemDelegate())->displayText(
                      grid.item(1, document)->data(Qt::DisplayRole), QLocale()),
                  u"1"_qs);

        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), &grid) << "Tab leaves the list";
    });
    // Command3 was also pressed on S1's own row; the serial must have outlived it.
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM Series WHERE ID_SERIE = 1"_qs), u"1");
}

TEST_F(SerialQueryTest, TheReportPrintsTheVisibleColumnsAtTheirWidths)
{
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        press(window, u"cmdActualizarLista");
        clsVirtualPrinter printer(PrintServices::standard());
        buildSeriesReport(printer, grid, u"Mi Tienda"_qs, 0, 0);
        const auto& items = printer.items();
        ASSERT_GE(items.size(), 4u);
        EXPECT_EQ(items[0]->text, u"Mi Tienda");
        EXPECT_EQ(items[1]->text, u"REPORTE DE MOVIMIENTO DE SERIES");
        EXPECT_EQ(std::make_pair(items[1]->X, items[1]->Y), std::make_pair(960, 500));
        QStringList headers;
        QList<qint32> lefts;
        // X counts down the page and Y across it: the headers share X 1440, and their Y is the
        // left edge of the column.
        for (const auto& item : items)
            if (item->X == 1440) {
                headers << item->text;
                lefts << item->Y;
            }
        EXPECT_EQ(headers, (QStringList{u"Serie"_qs, u"Articulo"_qs, u"Descripcion articulo"_qs, u"Existencia"_qs,
                                        u"Actual Bodega"_qs, u"#Telefono"_qs, u"# DOC."_qs, u"Bodega Mov."_qs}));
        qint32 left = 500;
        for (qsizetype i = 0; i < lefts.size(); ++i) {
            EXPECT_EQ(lefts.at(i), left);
            // One pixel of column width is 15 report units. A first column of 100 pixels, for
            // example, would put the second header at 500 + 1500 = 2000.
            left += 15 * grid.columnWidth(int(i) + 1);  // columns 1 to 8 are the visible ones
        }
        QStringList bold;
        // The two data rows lie at X 2160 and 2400. The first is the serial, in bold; the second
        // is its movement, in plain type.
        for (const auto& item : items)
            if (item->X == 2160 || item->X == 2400)
                bold << QString::number(item->X) + (item->Font->Bold ? u"b"_qs : u""_qs);
        EXPECT_EQ(bold.size(), 16) << "eight visible columns on each of the two rows";
        EXPECT_TRUE(bold.first() == u"2160b" && bold.last() == u"2400");
    });
}

TEST_F(SerialQueryTest, SerieInfoEditsOnlyTheRemarks)
{
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        // No timer is queued for this press, so an editor that did open would wait for input and
        // hold up the case.
        press(window, u"Command2");  // no current serial yet: nothing opens
        press(window, u"cmdActualizarLista");
        // A movement row serves as well: the editor opens on the serial it belongs to, here S1.
        grid.setCurrentCell(1, 1);
        QTest::keyClick(&grid, Qt::Key_Return);
        ASSERT_TRUE(window.currentSerie());
        exec(u"UPDATE Series SET Existe = 1, Bodega = '02' WHERE ID_SERIE = 1"_qs);  // moved meanwhile
        // Queued before the press, because Command2 opens a modal editor and control returns only
        // when that is closed.
        QTimer::singleShot(0, [] {
            QWidget* editor = QApplication::activeModalWidget();
            ASSERT_EQ(editor->windowTitle(), u"Editar Serie");
            editor->findChild<QLineEdit*>(u"txtRemark2"_qs)->setText(u"2222"_qs);
            editor->findChild<QCheckBox*>(u"chkAttrib1"_qs)->setChecked(true);
            editor->findChild<QPushButton*>(u"cmdSave"_qs)->click();
        });
        press(window, u"Command2");
    });
    // The expected text reads 1, 02, 2222, 1. Existe and Bodega keep the values set behind the
    // window, so saving wrote the remark and the check box but not the stock data listed earlier.
    EXPECT_EQ(text(u"SELECT Existe || Bodega || Remark2 || Attrib1 FROM Series WHERE ID_SERIE = 1"_qs), u"1022222" u"1");
}

// Esc over a typed remark asks first: Cancelar keeps it on screen, No leaves
// without storing it.
TEST_F(SerialQueryTest, EscOverATypedRemarkAsksBeforeItIsLost)
{
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        press(window, u"cmdActualizarLista");
        grid.setCurrentCell(0, 1);
        QTest::keyClick(&grid, Qt::Key_Return);
        QTimer::singleShot(0, [&] {
            QWidget* editor = QApplication::activeModalWidget();
            ASSERT_EQ(editor->windowTitle(), u"Editar Serie");
            auto* remark = editor->findChild<QLineEdit*>(u"txtRemark2"_qs);
            remark->setFocus();
            // With the content selected, the typed 9 replaces whatever the field held, so the text
            // can be compared exactly.
            remark->selectAll();
            QTest::keyClicks(remark, u"9"_qs);
            m_prompter->answers = {Prompter::Answer::Cancel};
            QTest::keyClick(remark, Qt::Key_Escape);
            EXPECT_EQ(takeAsked().size(), 1);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(remark->text(), u"9");
            m_prompter->answers = {Prompter::Answer::No};
            QTest::keyClick(remark, Qt::Key_Escape);
            EXPECT_EQ(takeAsked().size(), 1);
            EXPECT_FALSE(editor->isVisible()) << "No leaves the editor";
            // Reached only when the check before it failed: closing the modal editor here lets the
            // press of Command2 return.
            if (editor->isVisible())
                static_cast<QDialog*>(editor)->done(QDialog::Rejected);
        });
        press(window, u"Command2");
    });
    EXPECT_EQ(text(u"SELECT trim(Remark2) FROM Series WHERE ID_SERIE = 1"_qs), u"") << "nothing stored";
}

// Esc over a typed remark asks first and keeps it (Enter keeps what was typed);
// with the remarks as shown it closes at once, and nothing is stored.
TEST_F(SerialQueryTest, SerieInfoAsksBeforeDroppingATypedRemark)
{
    // Read before the window opens, so the final check compares with what was there and assumes no
    // particular remark.
    const QString stored = text(u"SELECT Remark1 FROM Series WHERE ID_SERIE = 1"_qs);
    withWindow([&](frmLISTSeries& window, KeyedColumnGrid& grid) {
        press(window, u"cmdActualizarLista");
        grid.setCurrentCell(1, 1);
        // A failed ASSERT returns early from the timer's function and leaves this false, so the
        // case can tell whether the function ran to its end.
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QWidget* editor = QApplication::activeModalWidget();
            ASSERT_EQ(editor->windowTitle(), u"Editar Serie");
            auto* iccid = editor->findChild<QLineEdit*>(u"txtRemark1"_qs);
            const QString shown = iccid->text();
            QApplication::setActiveWindow(editor);
            iccid->setFocus();
            // Taken from the prompter's own list, which is not emptied in this case. A size of
            // before + 1 at the end therefore shows that the second Esc asked nothing.
            const qsizetype before = m_prompter->asked.size();
            QTest::keyClicks(iccid, u"8950"_qs);
            const QString typed = iccid->text();
            EXPECT_NE(typed, shown);
            // The question's Enter keeps editing.
            m_prompter->answers = {Prompter::Answer::Cancel};
            QTest::keyClick(iccid, Qt::Key_Escape);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(iccid->text(), typed);
            EXPECT_EQ(m_prompter->asked.mid(before), QStringList{u"¿Desea guardar los cambios?"_qs});
            // Putting the shown text back leaves nothing to save: what counts is the content of
            // the field, not that keys were pressed.
            iccid->setText(shown);
            QTest::keyClick(iccid, Qt::Key_Escape);
            EXPECT_FALSE(editor->isVisible());
            EXPECT_EQ(m_prompter->asked.size(), before + 1);
            checked = true;
        });
        press(window, u"Command2");
        EXPECT_TRUE(checked);
    });
    EXPECT_EQ(text(u"SELECT Remark1 FROM Series WHERE ID_SERIE = 1"_qs), stored);
}

TEST_F(SerialQueryTest, TheRemarkCaptionsComeFromCustomIni)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(u"Custom.ini"_qs);
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This covers the three states of a caption: Remark1 has a key without a value, Remark3 has
    // one with a value, and Remark2, 4 and 5 have no key.
    file.write("[frmOpenSerie.label.caption]\r\nRemark1=\r\nRemark3=Cliente\r\n");
    // Closing writes the buffered text to disk before an editor reads the file.
    file.close();
    const auto captions = [](const QString& path) {
        // A new editor is built for each path, since the file's path is handed over on
        // construction.
        frmOpenSerie editor(path);
        QStringList texts;
        for (int i = 1; i <= 5; ++i)
            texts << editor.findChild<QLabel*>(QStringLiteral("lblRemark%1").arg(i))->text();
        return texts.join(u',');
    };
    EXPECT_EQ(captions(ini), u",TELEFONO,Cliente,CONTRATO,DUI") << "an empty value is an empty caption";
    // No file of this name was written to the folder, so the five default captions appear.
    EXPECT_EQ(captions(folder.filePath(u"none.ini"_qs)), u"ICCID,TELEFONO,USUARIO,CONTRATO,DUI");
}

}  // namespace
}  // namespace nv::test
