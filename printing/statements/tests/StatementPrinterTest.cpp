/*
 * Lays out small designs against fixed balances and checks where the texts land, then prints a
 * stored design through the preview to a recorded job and to a real PDF. X runs down the page and
 * Y across it. The layout tests reach compose directly, most of them through laidOut; the stored
 * ones save a design in SetUp and call PrintPreview. The host's script takes the place of the
 * person at the preview, so it has to be set before PrintPreview is called.
 */
#include "printing/statements/clsDEEFPrintEF.h"

#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"
#include "printing/preview/tests/PdfProbe.h"
#include "printing/preview/tests/PreviewFixture.h"
#include "printing/statements/tests/StatementTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nv::statements {
namespace {

using test::put;

// Codes are padded to twelve characters while the cells' formulas name them unpadded, so =1101 has
// to find 1101 followed by eight blanks. Bancos is the zero that prints blank, and Grande is wide
// enough to overflow a narrow column.
Balances balances()
{
    const auto row = [](const char* code, const char* name, const char* balance) {
        return BalanceRow{QString::fromLatin1(code).leftJustified(12), QString::fromLatin1(name),
                          *Currency::parse(QString::fromLatin1(balance)), {}};
    };
    return Balances({row("1101", "Caja", "100"), row("1102", "Bancos", "0"), row("1103", "Clientes", "250"),
                     row("8", "Grande", "1234567.89")});
}

// Column n starts at (n - 1) * 1000 across, so column 3 is at 2000; the expected Y values rest on
// this.
StoredCell cell(qint32 row, qint32 column, const char* text, qint32 staticFlag = 0)
{
    StoredCell stored;
    stored.row = row;
    stored.column = column;
    stored.columnWidth = 1000;
    stored.currentY = (column - 1) * 1000;
    stored.staticFlag = staticFlag;
    stored.valuecell = QString::fromUtf8(text);
    return stored;
}

class StatementPrinterTest : public nv::test::PreviewFixture {
protected:
    // "X,Y text" of every item after the heading, in display order; without
    // a heading the lines start at the page's top.
    QStringList laidOut(const std::vector<StoredCell>& cells, qint16 clearEmptyRows, const QString& heading = {}) const
    {
        clsDEEFPrintEF printer(services());
        printer.setCLEAR_EMPTY_ROW(clearEmptyRows);
        clsVirtualPrinter page(services());
        printer.compose(page, cells, balances(), heading, VPOrientationLandscape);
        QStringList items;
        // Item 0 belongs to the heading and is there even when the heading is empty, so the lines
        // start at 1.
        for (size_t i = 1; i < page.items().size(); ++i) {
            const ItemRef& item = page.items()[i];
            items << QStringLiteral("%1,%2 %3").arg(item->X).arg(item->Y).arg(item->text);
        }
        return items;
    }
};

// A line is 240 high. With the option set, the first line prints at 240 and a row whose stored
// cells all come out empty gives up its line, judged by blocks of adjoining columns. In the first
// case row 3 is the zero of 1102, so row 4 moves up to 720. In the second, columns 1, 3 and 5 are
// separate blocks: A and C rise to 240 while B stays at 480 under Caja.
TEST_F(StatementPrinterTest, EmptyLinesCloseUpByBlocksAndStaticRowsKeepTheirDistances)
{
    const struct {
        const char* what;
        std::vector<StoredCell> cells;
        qint16 clear;
        QStringList expected;
    } cases[] = {
        {"an empty row closes up",
         {cell(1, 1, "=1101"), cell(2, 1, "=1103"), cell(3, 1, "=1102"), cell(4, 1, "=1101"), cell(5, 1, "Fin")},
         1,
         {"240,0 100.00", "480,0 250.00", "720,0 100.00", "960,0 Fin"}},
        {"separate blocks close up on their own",
         {cell(1, 1, "=1102"), cell(1, 3, "Caja"), cell(1, 5, "=1102"), cell(2, 1, "A"), cell(2, 3, "B"),
          cell(2, 5, "C")},
         1,
         {"240,2000 Caja", "240,0 A", "480,2000 B", "240,4000 C"}},
        {"a zero beside a caption moves nothing",
         {cell(1, 1, "Bancos"), cell(1, 2, "=1102"), cell(2, 1, "Caja"), cell(2, 2, "=1101")},
         1,
         {"240,0 Bancos", "240,1000 ", "480,0 Caja", "480,1000 100.00"}},
        {"a static row prints on the next line, then at design distances",
         {cell(1, 1, "=1101"), cell(2, 1, "=1103"), cell(3, 1, "=1102"), cell(8, 1, "=1102"),
          cell(10, 1, "Total", 1), cell(11, 1, "=1102"), cell(12, 1, "Fin")},
         1,
         {"240,0 100.00", "480,0 250.00", "720,0 Total", "960,0 ", "1200,0 Fin"}},
        {"without the option the first row prints at 0",
         {cell(4, 1, "Uno"), cell(6, 1, "=1102"), cell(6, 2, "Dos")},
         0,
         {"0,0 Uno", "480,0 ", "480,1000 Dos"}},
    };
    // In the static case Total takes the next line, 720, and rows 11 and 12 follow at 960 and
    // 1200, so the zero in row 11 keeps its line as a blank item. Without the option, distances
    // count from the first stored row: row 6 is two below row 4, hence 480.
    for (const auto& c : cases)
        EXPECT_EQ(laidOut(c.cells, c.clear), c.expected) << c.what;
}

// The heading prints first: the statement's lines follow under it, a line
// apart, in either layout.
TEST_F(StatementPrinterTest, TheLinesFollowTheHeading)
{
    // Row 2 has no stored cell, and its gap stays even with the option set: Fin prints at three
    // lines, not two.
    const std::vector<StoredCell> cells{cell(1, 1, "ACTIVO"), cell(1, 2, "=1101"), cell(3, 1, "Fin")};
    const QString heading = QStringLiteral("Balance General al 31 de diciembre del 2026");
    clsVirtualPrinter page(services());
    // Composing without cells gives the heading's own position and height, so the expected lines
    // do not assume a font height.
    clsDEEFPrintEF(services()).compose(page, {}, balances(), heading, VPOrientationLandscape);
    const qint32 below = page.items()[0]->X + std::max(clsDEEFPrintEF::LineHeight, page.items()[0]->TextHeight);
    const QString line = QString::number(below + clsDEEFPrintEF::LineHeight);
    const QString third = QString::number(below + 3 * clsDEEFPrintEF::LineHeight);
    const QStringList expected{line + u",0 ACTIVO"_qs, line + u",1000 100.00"_qs, third + u",0 Fin"_qs};
    EXPECT_EQ(laidOut(cells, 1, heading), expected);
    EXPECT_EQ(laidOut(cells, 0, heading), expected);
}

// A character measures 100. The amount ends at its column's right edge, 1000 + 600 = 1600, and its
// twelve characters need 1200, so it starts at 400, outside its column. The text keeps its start
// at 1000 and is cut to five characters; a sixth would use the full 600. The @DIRECT text starts
// 250 past the column's 1000.
TEST_F(StatementPrinterTest, AmountsGrowLeftWhereTextsAreCut)
{
    StoredCell amount = cell(1, 2, "=8");
    amount.columnWidth = 600;
    amount.format.alignment = AlignRight;
    StoredCell text = cell(2, 2, "Descripcion larga");
    text.columnWidth = 600;
    StoredCell direct = cell(3, 2, "@DIRECT(Activo|3000|250)");
    EXPECT_EQ(laidOut({amount, text, direct}, 1),
              (QStringList{"240,400 1,234,567.89", "480,1000 Descr", "720,1250 Activo"}));
}

TEST_F(StatementPrinterTest, TheHeadingIsCentredInTheBoxOfTheOrientation)
{
    // The blanks around the heading must not count: Balance measures 700, giving 7150 in the
    // landscape box and 4650 in the portrait one, where the untrimmed text would measure 1100.
    for (const auto& [orientation, pageOrientation, centred] :
         {std::tuple{VPOrientationLandscape, VPOrientationLandscape, (15000 - 700) / 2},
          std::tuple{VPOrientationPortrait, VPOrientationPortrait, (10000 - 700) / 2}}) {
        clsDEEFPrintEF printer(services());
        clsVirtualPrinter page(services());
        printer.compose(page, {}, balances(), QStringLiteral("  Balance  "), orientation);
        EXPECT_EQ(page.Orientation(), pageOrientation);
        EXPECT_EQ(page.HeightRow(), 240);
        ASSERT_EQ(page.items().size(), 1u);
        EXPECT_EQ(page.items()[0]->X, 600);
        EXPECT_EQ(page.items()[0]->Y, centred);
        EXPECT_EQ(page.items()[0]->Font->Name, QStringLiteral("Courier"));
        EXPECT_TRUE(page.items()[0]->Font->Italic);
    }
}

class StoredStatementTest : public StatementPrinterTest {
protected:
    void SetUp() override
    {
        DesignGrid grid;
        put(grid, 1, 1, QStringLiteral("Caja"));
        put(grid, 1, 2, QStringLiteral("=1101"), AlignRight);
        // Both cells depend on 1102, which has no balance, so the whole row vanishes with the
        // option set; a typed caption would have held it.
        put(grid, 2, 1, QStringLiteral("=NOMBRE(1102)"));
        put(grid, 2, 2, QStringLiteral("=1102"), AlignRight);
        put(grid, 3, 1, QStringLiteral("Total"));
        put(grid, 3, 2, QStringLiteral("=1101+1103"), AlignRight);
        DesignStore(m_company.company().Connection()).save(QStringLiteral("Balance"), grid);
    }

    // The balances as the stored query gives them: amounts in ten-thousandths.
    db::Recordset balancesSet() const
    {
        // 1000000 is 100.00. The NULL balance of Bancos has to count as zero, and the 5 in its
        // salant must not bring the row back.
        db::Command select(*m_company.company().Connection(),
                           QStringLiteral("SELECT '1101        ' AS CodigoCuenta, 'Caja' AS NombreCuenta, 1000000 AS Saldos, "
                                          "NULL AS salant UNION ALL SELECT '1102        ', 'Bancos', NULL, 5 UNION ALL "
                                          "SELECT '1103        ', 'Clientes', 2500000, 0"));
        db::Recordset rows;
        rows.openStatic(select);
        return rows;
    }

    nv::test::TestInstallation m_installation;
    nv::test::TestCompany m_company{m_installation};
};

TEST_F(StoredStatementTest, PrintsTheStoredDesignFromThePreview)
{
    installPrinters();
    host->script = [](PreviewPages& pages) { pages.sendPrint(PrintTarget{QStringLiteral("Oficina"), {}, 1}); };
    clsDEEFPrintEF printer(services());
    printer.setCLEAR_EMPTY_ROW(1);
    db::Recordset rows = balancesSet();
    printer.PrintPreview(QStringLiteral("Balance"), m_company.company().Connection(), rows, QStringLiteral("Diciembre"),
                         VPOrientationLandscape);
    ASSERT_EQ(host->shown, 1);
    ASSERT_EQ(backend->jobs->size(), 1u);
    const QStringList ops = backend->pagesOf(0);
    const auto printed = [&](const QString& text) {
        // The leading blank stops the tail of a longer number from matching: 1100.00 does not pass
        // as 100.00.
        return std::any_of(ops.begin(), ops.end(), [&](const QString& op) { return op.endsWith(u' ' + text); });
    };
    for (const char* text : {"Diciembre", "Caja", "100.00", "Total", "350.00"})
        EXPECT_TRUE(printed(QString::fromLatin1(text))) << text << "\n" << ops.join(u'\n').toStdString();
    EXPECT_FALSE(printed(QStringLiteral("Bancos")));
    EXPECT_EQ(backend->jobs->front().pages.front().setup.orientation, VPOrientationLandscape);
    EXPECT_TRUE(reporter->reports().isEmpty());
}

TEST_F(StoredStatementTest, ADesignThatCannotBeReadIsReportedOnceAndNotShown)
{
    // The table is dropped after SetUp has stored the design, so it is the reading inside
    // PrintPreview that fails.
    auto connection = nv::test::inspect(m_company.path());
    db::Command(*connection, QStringLiteral("DROP TABLE frmEstados")).execute();
    connection->close();
    clsDEEFPrintEF printer(services());
    db::Recordset rows = balancesSet();
    printer.PrintPreview(QStringLiteral("Balance"), m_company.company().Connection(), rows, {}, VPOrientationPortrait);
    EXPECT_EQ(host->shown, 0);
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_FALSE(reporter->reports().first().fromDataLayer);
}

TEST_F(StoredStatementTest, PrintsToPdf)
{
    if (!nv::test::pdfToolsPresent())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir folder(nv::test::temporaryTemplate());
    const QString file = folder.filePath(QStringLiteral("balance.pdf"));
    // The standard measurer and the Qt backend produce a real file to read back; the host stays
    // the fixture's, so that the script still runs.
    PrintServices standard = PrintServices::standard();
    host->script = [&](PreviewPages& pages) { pages.sendPrint(PrintTarget{{}, file, 1}); };
    clsDEEFPrintEF printer({standard.measurer, std::make_shared<QtPrinterBackend>(), host});
    printer.setCLEAR_EMPTY_ROW(1);
    db::Recordset rows = balancesSet();
    printer.PrintPreview(QStringLiteral("Balance"), m_company.company().Connection(), rows, QStringLiteral("Diciembre"),
                         VPOrientationLandscape);
    const nv::test::PdfContent pdf = nv::test::readPdf(file);
    ASSERT_TRUE(pdf.read);
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_GT(pdf.pages[0].width(), pdf.pages[0].height());
    ASSERT_NE(pdf.word(QStringLiteral("Caja")), nullptr);
    ASSERT_NE(pdf.word(QStringLiteral("350.00")), nullptr);
    ASSERT_NE(pdf.word(QStringLiteral("100.00")), nullptr);
    // Right-aligned amounts end together.
    EXPECT_LT(pdf.word(QStringLiteral("350.00"))->left, pdf.word(QStringLiteral("100.00"))->left + 1);
    EXPECT_EQ(pdf.word(QStringLiteral("Bancos")), nullptr);
}

}  // namespace
}  // namespace nv::statements
