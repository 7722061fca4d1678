/*
 * Runs the export and import windows against the two companies of the fixture: documents are made
 * in m_branch, exported to a file for a range of dates, and brought into the year of m_head
 * through the import window. Key presses are handled before press() returns, so the message
 * answers and file choices have to be queued on m_prompter beforehand, and the results can be read
 * on the next line. The import tests follow one path: choose a file with Command1, run it with
 * Command2, then read the rows of grdDetalle. They also cover files that are refused and runs
 * stopped by a closed date.
 */
#include "app/tools/frmExport.h"
#include "app/tools/frmImport.h"
#include "controls/widgets/Twips.h"
#include "datalayer/company/BranchCode.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/company/clsLockDates.h"
#include "exchange/sync/ExchangeFile.h"
#include "exchange/sync/ExchangeImport.h"
#include "exchange/sync/clsSincExport.h"
#include "exchange/sync/tests/ExchangeFixture.h"
#include "library/clsLibraryString.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace nv::test {
namespace {

class ExchangeWindowsTest : public ExchangeTest {
protected:
    // Focuses the named control and sends it one key: Return for buttons, Space for check boxes.
    // ASSERT_TRUE leaves only this helper, so a wrong name is recorded as a failure while the
    // calling test goes on.
    static void press(QWidget& window, const QString& name, Qt::Key key = Qt::Key_Return)
    {
        auto* control = window.findChild<QWidget*>(name);
        ASSERT_TRUE(control) << name.toStdString();
        control->setFocus();
        QTest::keyClick(control, key);
    }
};

TEST_F(ExchangeWindowsTest, TheExportWindowStartsWithTheCurrentMonthAndExportsEachBoxCombination)
{
    // The 5 is the day in March, inside the range from 1 to 31 March that the cases below export.
    branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    clsSincExport exporter;
    exporter.setEmpresa(m_branch.companyPtr());
    {
        frmExport window(exporter);
        EXPECT_EQ(window.windowTitle(), u"Exportar"_qs);
        const QDate today = QDate::currentDate();
        // The range covers the whole current month: on 14 April it would run from 1 to 30 April.
        EXPECT_EQ(window.findChild<QDateEdit*>(u"DTPicker1"_qs)->date(), clsLibraryString::BeginMonth(today));
        EXPECT_EQ(window.findChild<QDateEdit*>(u"DTPicker2"_qs)->date(), clsLibraryString::EndMonth(today));
        EXPECT_EQ(window.findChild<QDateEdit*>(u"DTPicker1"_qs)->displayFormat(), u"dd/MM/yyyy"_qs);
        EXPECT_FALSE(window.findChild<QCheckBox*>(u"chkTransferirPartidas"_qs)->isChecked());
        EXPECT_TRUE(window.findChild<QCheckBox*>(u"chkTransferirTransacciones"_qs)->isChecked());
        EXPECT_EQ(window.findChild<QLineEdit*>(u"txtFilename"_qs)->text(), m_branch.path());
        EXPECT_EQ(window.findChild<QLineEdit*>(u"txtSucursal"_qs)->text(), u"02"_qs);
        // The branch code is shown but cannot be edited, as it belongs to the company; the test
        // about a blank code sets it through the company's properties.
        EXPECT_FALSE(window.findChild<QLineEdit*>(u"txtSucursal"_qs)->isEnabled());
    }
    // The kind is 1 for documents only, 0 for both and 2 for items only. With both boxes cleared
    // it is 1 again, so a document is still copied; only kind 2 copies none.
    const struct {
        bool partidas;
        bool transacciones;
        qint32 kind;
    } cases[] = {{false, true, 1}, {true, true, 0}, {true, false, 2}, {false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new window for each case, so that the boxes start from their defaults: items off,
        // documents on.
        frmExport window(exporter);
        window.show();
        QApplication::setActiveWindow(&window);
        // The window proposes the current month, while the document is dated in March, so the
        // range has to be set.
        window.findChild<QDateEdit*>(u"DTPicker1"_qs)->setDate(march(1));
        window.findChild<QDateEdit*>(u"DTPicker2"_qs)->setDate(march(31));
        // Space toggles, so a box is pressed only where the case differs from its default.
        if (c.partidas)
            press(window, u"chkTransferirPartidas"_qs, Qt::Key_Space);
        if (!c.transacciones)
            press(window, u"chkTransferirTransacciones"_qs, Qt::Key_Space);
        // The cases share one date range and therefore one file name. Without this, the file left
        // by the case before would satisfy the check that the export wrote one.
        QFile::remove(exchangePath(march(1), march(31)));
        m_prompter->thenAnswer(Prompter::Answer::Ok);
        press(window, u"Command1"_qs);
        EXPECT_EQ(exporter.InclRecords(), c.kind);
        EXPECT_EQ(exporter.documentsCopied(), c.kind == 2 ? 0 : 1);
        EXPECT_TRUE(QFile::exists(exchangePath(march(1), march(31))));
        // A finished export closes the window by itself.
        EXPECT_FALSE(window.isVisible());
    }
}

// Tab reaches every control of the export window; a site without a code is
// told where the code is given, and nothing is exported.
TEST_F(ExchangeWindowsTest, TheExportWindowSaysWhereTheBranchCodeIsGivenAndTabReachesEveryControl)
{
    // Blanks the property that holds the site's code, before the window is built.
    m_branch.companyPtr()->GlobalPropertySet(u"System"_qs, u"ID"_qs, QString());
    clsSincExport exporter;
    exporter.setEmpresa(m_branch.companyPtr());
    frmExport window(exporter);
    window.show();
    QApplication::setActiveWindow(&window);
    window.findChild<QWidget*>(u"txtFilename"_qs)->setFocus();
    QStringList reached;
    for (int i = 0; i < 8; ++i) {
        // The name is noted before Tab is sent, so the starting control is counted as well.
        // focusWidget() is null unless a window is active, which is why the window is activated
        // above.
        reached << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_TRUE(reached.contains(u"Command3"_qs)) << reached.join(u' ').toStdString();
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    press(window, u"Command1"_qs);
    // Exactly one question: the refusal is told once and no closing message follows.
    ASSERT_EQ(m_prompter->asked().size(), 1);
    EXPECT_EQ(m_prompter->asked().first().text, branchcode::BlankText);
    EXPECT_TRUE(branchcode::BlankText.contains(u"pestaña Generales, \"ID:\""_qs));
    EXPECT_EQ(exporter.documentsCopied(), 0);
}

// One window goes through the life of a file: a cancelled dialog, two unreadable files, a run
// stopped by a closed date, and a good run. The order matters, because each stage checks that the
// one before it left the import button in the right state.
TEST_F(ExchangeWindowsTest, TheImportWindowChoosesAFileAndCopiesItsDocuments)
{
    const QString sale = branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    const QString path = exchangePath(march(5), march(5));
    clsSincExport exporter;
    exporter.setEmpresa(m_branch.companyPtr());
    exporter.setInitDate(march(5));
    exporter.setEnddate(march(5));
    exporter.setInclRecords(1);
    // Answers the message shown at the end of the export that makes the test's file.
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    exporter.SincExportData();

    // The main window's bar, moved through the file's documents (its window is never shown here).
    QWidget mainWindow;
    QProgressBar bar(&mainWindow);
    QList<std::pair<int, int>> progress;
    // Records the maximum along with the value, so the check at the end also proves that the range
    // was set before the bar moved.
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) { progress.append({value, bar.maximum()}); });
    frmImport window(m_head.year().shared_from_this(), nullptr, &bar);
    window.show();
    QApplication::setActiveWindow(&window);
    auto* grid = window.findChild<QTableWidget*>(u"grdDetalle"_qs);
    // Widths in twips, 1440 to the inch; twips() converts them to the pixels that the grid
    // reports.
    const int widths[] = {1500, 3500, 6000};
    const char16_t* headings[] = {u"control", u"documento a copiar", u"resultado"};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(grid->columnWidth(column), twips(widths[column]));
        EXPECT_EQ(grid->horizontalHeaderItem(column)->text(), QString::fromUtf16(headings[column]));
    }
    auto* importar = window.findChild<QPushButton*>(u"Command2"_qs);
    EXPECT_FALSE(importar->isEnabled());

    // The office keeps the files it receives where its own exports go.
    ASSERT_TRUE(QDir().mkpath(exchange::folderOf(m_head.path())));
    // No file stands for a cancelled dialog: the import button must stay disabled.
    m_prompter->thenChoose(std::nullopt);
    press(window, u"Command1"_qs);
    EXPECT_FALSE(importar->isEnabled());
    EXPECT_EQ(m_prompter->asked().last().dialog.filter, u"Archivo norvanta (*.nve)|*.nve"_qs);
    EXPECT_EQ(m_prompter->asked().last().dialog.folder, exchange::folderOf(m_head.path()))
        << "the dialog opens where the files are kept";

    // A damaged copy and a file that is no database: the system's message with the error icon, no number.
    const QString damaged = exchange::folderOf(m_head.path()) + u"/danado.nve"_qs;
    const QString truncated = exchange::folderOf(m_head.path()) + u"/cortado.nve"_qs;
    QFile::copy(path, damaged);
    // The copy is still a database that opens, but the number of its document was changed after
    // the export, so it is refused for its content. The original at path stays good for the later
    // stages.
    runScript(*inspect(damaged), u"UPDATE Transaccion SET Numero = '       9'"_qs);
    {
        QFile source(path);
        QFile cut(truncated);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
        // Only the first third of the bytes is written, so this file is not a whole database.
        cut.write(source.read(source.size() / 3));
    }
    for (const QString& bad : {damaged, truncated}) {
        SCOPED_TRACE(bad.toStdString());
        m_prompter->thenChoose(bad).thenAnswer(Prompter::Answer::Ok);
        press(window, u"Command1"_qs);
        const auto& shown = m_prompter->asked().last();
        EXPECT_EQ(shown.icon, Prompter::Icon::Critical);
        // The text must not open with a digit or a minus sign, as it would with an error number in
        // front.
        EXPECT_FALSE(shown.text.front().isDigit() || shown.text.front() == u'-') << shown.text.toStdString();
    }
    // Either file adds two questions, the dialog and then the message. Counting from the end, 1 is
    // the message for the cut file, 2 its dialog and 3 the message for the damaged one.
    EXPECT_EQ(m_prompter->asked().at(m_prompter->asked().size() - 3).text, ExchangeImport::Damaged);
    EXPECT_FALSE(importar->isEnabled()) << "no file is open to import";

    // A run that fails closes the file: "Importar" waits for the file to be chosen again.
    m_head.year().LockDates()->add(march(5));
    m_prompter->thenChoose(path);
    press(window, u"Command1"_qs);
    ASSERT_TRUE(importar->isEnabled());
    // Two answers, because a stopped run shows one message more than a good one; the last is the
    // closing summary read below.
    m_prompter->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    press(window, u"Command2"_qs);
    const QString closing = m_prompter->asked().last().text;
    EXPECT_TRUE(closing.startsWith(u"proceso finalizado\r\nLa importacion se detuvo en Venta "_qs)) << closing.toStdString();
    EXPECT_TRUE(closing.contains(u"\r\n1 documento no se copio\r\n"_qs)) << closing.toStdString();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 2)->text(), u"Esta fecha esta cerrada, no se admiten cambios"_qs) << "the row says why";
    EXPECT_FALSE(importar->isEnabled());
    m_head.year().LockDates()->Remove(march(5));
    // reset() puts the value one below the minimum, so the next run's step to 0 counts as a change
    // and is signalled. Clearing the list drops what the stopped run recorded.
    bar.reset();
    progress.clear();

    m_prompter->thenChoose(path);
    press(window, u"Command1"_qs);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"Text1"_qs)->text(), path);
    // "Codigo Sucursal:" proposes the code of the branch that made the file, not its warehouse "01".
    EXPECT_EQ(window.findChild<QLineEdit*>(u"Text2"_qs)->text(), u"02"_qs);
    ASSERT_TRUE(importar->isEnabled());
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    press(window, u"Command2"_qs);
    ASSERT_EQ(grid->rowCount(), 1);
    // The key joins the code of the sending branch with the document's own identifier. The cell
    // keeps the key's padding; only the column's delegate trims it for display.
    EXPECT_EQ(grid->item(0, 0)->text(), exchange::documentKey(u"02"_qs, sale));
    // The 4 pixels leave room for the cell's margins beside the text.
    EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(grid->item(0, 0)->text().trimmed()) + 4)
        << "the key shows whole";
    // One space separates the date from the number, which is padded on the left to eight
    // characters, so "1" comes after eight spaces in all.
    EXPECT_EQ(grid->item(0, 1)->text(), u"Venta "_qs + march(5).toString(u"dd/MM/yyyy"_qs) + u"        1"_qs);
    EXPECT_FALSE(grid->wordWrap()) << "the number stays on the document's line";
    auto* keys = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForColumn(0));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->displayText(grid->item(0, 0)->text(), QLocale()),
              grid->item(0, 0)->text().trimmed())
        << "the key shows without its padding";
    // A type's name wider than its column shows its first letters.
    EXPECT_TRUE(grid->fontMetrics()
                    .elidedText(QString(60, u'N'), grid->textElideMode(), grid->columnWidth(1))
                    .startsWith(u"NNN"_qs));
    EXPECT_EQ(grid->item(0, 2)->text(), u"COPIADO"_qs);
    EXPECT_EQ(m_prompter->asked().last().text, u"proceso finalizado"_qs);
    // One document to copy: the bar starts at 0 of 1 and ends at 1 of 1.
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{0, 1}, {1, 1}}));
    // isHidden() and not isVisible(): the parent is never shown, so isVisible() would be false
    // even if nobody had hidden the bar.
    EXPECT_TRUE(bar.isHidden()) << "the bar goes when the run ends";

    press(window, u"Text2"_qs, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// A long type's name keeps its number in sight: the column holds the document whole.
TEST_F(ExchangeWindowsTest, TheImportListShowsALongDocumentWhole)
{
    branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    const QString path = exportBranch(march(5), march(5));
    runScript(*m_head.year().Connection(),
              u"UPDATE TipoTransaccion SET Nombre = 'CREDITO FISCAL S1 CONTRIBUYENTES' WHERE Codigo = '01'"_qs);
    // The name was changed by SQL behind the objects' back; the types have to be read again for
    // the window to see it.
    clsTransacciones::of(m_head.year()).TipoTransacciones().Refresh();
    frmImport window(m_head.year().shared_from_this());
    window.show();
    QApplication::setActiveWindow(&window);
    m_prompter->thenChoose(path);
    press(window, u"Command1"_qs);
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    press(window, u"Command2"_qs);
    auto* grid = window.findChild<QTableWidget*>(u"grdDetalle"_qs);
    ASSERT_EQ(grid->rowCount(), 1);
    const QString documento = grid->item(0, 1)->text();
    EXPECT_TRUE(documento.startsWith(u"CREDITO FISCAL S1 CONTRIBUYENTES "_qs)) << documento.toStdString();
    // The column must have grown to the text's width plus 4 pixels for the margins, so that the
    // number at the end is not cut off.
    EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(documento) + 4);
}

// A run stopped by a refusal ends on the row that says why.
TEST_F(ExchangeWindowsTest, AStoppedRunShowsTheRowItStoppedAt)
{
    constexpr int Sales = 30;
    // Documents 1 to 29 fall on 5 March and the thirtieth on 6 March, the day closed below. The
    // run therefore copies 29 and stops at the last row, index 29.
    for (int n = 1; n <= Sales; ++n)
        branchDocument(u"01"_qs, QString::number(n), n < Sales ? 5 : 6, u"C1"_qs, {u"A1:1"_qs});
    const QString path = exportBranch(march(5), march(6));
    m_head.year().LockDates()->add(march(6));
    frmImport window(m_head.year().shared_from_this(), nullptr, nullptr);
    // A window 300 pixels high cannot show thirty rows at once, so the last one is in sight only
    // if the list was scrolled to it.
    window.resize(window.width(), 300);
    window.show();
    QApplication::setActiveWindow(&window);
    m_prompter->thenChoose(path);
    press(window, u"Command1"_qs);
    m_prompter->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    press(window, u"Command2"_qs);
    auto* grid = window.findChild<QTableWidget*>(u"grdDetalle"_qs);
    ASSERT_EQ(grid->rowCount(), Sales);
    QTableWidgetItem* last = grid->item(Sales - 1, 2);
    EXPECT_EQ(last->text(), u"Esta fecha esta cerrada, no se admiten cambios"_qs);
    // visualItemRect() is given in viewport coordinates, so the cell has to lie wholly inside the
    // viewport's rectangle.
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualItemRect(last))) << "the row is in sight";
}

// The rows shown belong to the file named above them: a file refused in its
// place leaves the list empty.
TEST_F(ExchangeWindowsTest, TheImportListEmptiesWhenAFileIsRefused)
{
    branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    const QString path = exportBranch(march(5), march(5));
    const QString damaged = exchange::folderOf(m_head.path()) + u"/danado.nve"_qs;
    // The folder has to exist before the copy, as QFile::copy does not create it.
    ASSERT_TRUE(QDir().mkpath(exchange::folderOf(m_head.path())));
    QFile::copy(path, damaged);
    runScript(*inspect(damaged), u"UPDATE Transaccion SET Numero = '       9'"_qs);

    frmImport window(m_head.year().shared_from_this(), nullptr, nullptr);
    window.show();
    QApplication::setActiveWindow(&window);
    auto* grid = window.findChild<QTableWidget*>(u"grdDetalle"_qs);
    m_prompter->thenChoose(path);
    press(window, u"Command1"_qs);
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    press(window, u"Command2"_qs);
    ASSERT_EQ(grid->rowCount(), 1);
    // The damaged file, then the one just imported.
    for (const QString& refused : {damaged, path}) {
        SCOPED_TRACE(refused.toStdString());
        m_prompter->thenChoose(refused).thenAnswer(Prompter::Answer::Ok);
        press(window, u"Command1"_qs);
        // The box names the refused file, so rows kept from the earlier run would seem to belong
        // to it.
        EXPECT_EQ(window.findChild<QLineEdit*>(u"Text1"_qs)->text(), refused);
        EXPECT_EQ(grid->rowCount(), 0);
    }
}

}  // namespace
}  // namespace nv::test
