/*
 * Checks the settlement page at two levels: the item list from layOutSettlement, compared as text
 * by position, and the page model that placeSettlement fills. Most cases start from header(), a
 * day with no lines, receipts or amounts, and add just what they examine. Expected positions
 * follow the layout's two anchors, called P and D here: P is the first row after the products, and
 * D, at P + 2640, is the first receipt row. A change to the vertical spacing therefore shifts
 * expectations in several tests at once.
 */
#include "app/documents/settlement/print/SettlementPrintLayout.h"

#include "app/documents/settlement/print/tests/PageDump.h"
#include "printing/preview/clsVirtualPrinter.h"
#include "printing/preview/tests/PrintRecorders.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// Meant for literals that parse, since the result is dereferenced unchecked.
Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// "X Y text" per item, "X Y ----" for a rule.
QStringList dump(const std::vector<SettlementPrintItem>& items)
{
    QStringList out;
    for (const SettlementPrintItem& item : items)
        out << QStringLiteral("%1 %2 %3")
                   .arg(item.x)
                   .arg(item.y)
                   .arg(item.kind == SettlementPrintItem::Rule ? QStringLiteral("----") : item.text);
    return out;
}

// The dumped items at X.
QStringList row(const std::vector<SettlementPrintItem>& items, qint32 x)
{
    // The space after the number keeps 480 from also matching 4800. Matches stay in layout order,
    // so a test can pick a column by index: in a receipt row, [3] is the amount.
    QStringList out;
    for (const QString& line : dump(items))
        if (line.startsWith(QString::number(x) + QLatin1Char(' ')))
            out << line;
    return out;
}

// The amounts keep their defaults and both lists stay empty, which is how a day without a
// settlement or receipts reaches the layout.
SettlementPrintSource header()
{
    SettlementPrintSource source;
    source.companyName = QStringLiteral("Mi Tienda");
    source.warehouseName = QStringLiteral("Ruta Norte");
    source.date = QDate(2026, 3, 5);
    return source;
}

// Exempt, tax and discount default to zero, so a receipt given only a gross amount is worth
// exactly that.
SettlementPrintReceipt receipt(const char* number, const char* gross, const char* exempt = "0",
                               const char* tax = "0", const char* discount = "0")
{
    return {QStringLiteral("Caja General"), QString::fromLatin1(number), QStringLiteral("Cobro a clientes"),
            money(gross), money(exempt), money(tax), money(discount), QStringLiteral("Ruta")};
}

// Test doubles take the place of the measurer and the backend, so the page tests need no installed
// printer.
PrintServices recordedServices()
{
    return {std::make_shared<test::FakeMeasurer>(), std::make_shared<test::RecordingBackend>(), nullptr};
}

TEST(SettlementPrintLayoutTest, AnEmptyDayPrintsEveryHeadingWithZeroTotals)
{
    // Without lines P stays at 2880: the rules fall at P + 240 = 3120 and P + 1440 = 4320, and D
    // is 5520 with the deposit total one blank row below. Comparing the whole list also catches an
    // extra or reordered item.
    const QStringList expected = {
        "720 500 Mi Tienda",
        "960 500 LIQUIDACION POR VENDEDOR",
        "1200 500 VENDEDOR:Ruta Norte",
        "1440 500 FECHA:05/03/2026",
        "1920 500 ----",
        "2160 500 DETALLE DE PRODUCTOS",
        "2400 500 DESCRIPCION DEL ARTICULO    CANTIDAD   DESC  PRECIO     TOTAL",
        "3120 500 ----",
        "3360 4000 TOTAL GRAVADO: ",
        "3360 6500 0.00",
        "3600 4000 TOTAL DESCUENTO: ",
        "3600 6500 0.00",
        "3840 4000 IVA: ",
        "3840 6500 0.00",
        "4080 4000 TOTAL: ",
        "4080 6500 0.00",
        "4320 500 ----",
        "4800 500 DETALLE DE DEPOSITOS",
        "5040 500 CUENTA            DOCUMENTO ",
        "5040 5300 VALOR         CONCEPTO",
        "5760 2500 TOTAL DEPOSITOS",
        "5760 5500 0.00",
    };
    EXPECT_EQ(dump(layOutSettlement(header())), expected);
}

TEST(SettlementPrintLayoutTest, ProductRowsFormatEachColumn)
{
    struct Case {
        const char* quantity;
        const char* discount;
        double price;
        QStringList texts;  // quantity, discount, price, total
    };
    // Halves round away from zero here: 2.335 shows as 2.34, and 3 x 2.335 = 7.005 as 7.01. The
    // second case gives 1234.5 x 10 = 12,345.00 despite its 12.5% discount, which fixes that a row
    // total is before discount. In the fourth, 0.25 x 1000000.125 = 250000.03125 comes from the
    // full price.
    const Case cases[] = {
        {"3", "5", 2.335, {"3.00", "5%", "2.34", "7.01"}},  // the total is worked exactly
        {"1234.5", "12.5", 10, {"1,234.50", "12.5%", "10.00", "12,345.00"}},
        {"3", "0", 2.3333, {"3.00", "0%", "2.33", "7.00"}},
        {"0.25", "0", 1000000.125, {"0.25", "0%", "1,000,000.13", "250,000.03"}},
        {"-2", "0", 1.5, {"-2.00", "0%", "1.50", "-3.00"}},
    };
    for (const Case& c : cases) {
        SettlementPrintSource source = header();
        // The code as stored, padded to its width: it prints from the column's left edge.
        source.lines = {{QStringLiteral("            A1"), QStringLiteral("Tornillo"), money(c.quantity),
                         money(c.discount), c.price}};
        // A single line sits at 2880 and the next item is the rule at 3120, so this row holds
        // nothing but the product's six texts.
        const QStringList got = row(layOutSettlement(source), 2880);
        const QStringList expected = {"2880 500 A1", "2880 1500 Tornillo", "2880 3500 " + c.texts[0],
                                      "2880 4500 " + c.texts[1], "2880 5500 " + c.texts[2], "2880 6500 " + c.texts[3]};
        EXPECT_EQ(got, expected) << c.quantity << " x " << c.price;
    }
}

TEST(SettlementPrintLayoutTest, RowsPushTotalsAndDepositsDown)
{
    SettlementPrintSource source = header();
    // The three lines take 2880, 3120 and 3360, six texts each, and push the first rule from 3120
    // down to 3840.
    for (int i = 1; i <= 3; ++i)
        source.lines.append({QStringLiteral("A%1").arg(i), QStringLiteral("Articulo"), money("1"), {}, 1.0});
    // These amounts are unrelated to the three lines of 1.00, so the checks also prove that the
    // layout prints the stored figures and does not sum the rows.
    source.gross = money("100");
    source.discount = money("10.5");
    source.exempt = money("20");
    source.tax = money("13");
    source.perception = money("1");
    source.receipts = {receipt("1", "100"), receipt("2", "50.25", "10", "6.5", "0.75")};
    const std::vector<SettlementPrintItem> items = layOutSettlement(source);

    // P = 2880 + 3 x 240 = 3600.
    EXPECT_EQ(row(items, 3360).size(), 6);
    EXPECT_EQ(row(items, 3840), QStringList({"3840 500 ----"}));
    EXPECT_EQ(row(items, 4080), QStringList({"4080 4000 TOTAL GRAVADO: ", "4080 6500 100.00"}));
    EXPECT_EQ(row(items, 4320), QStringList({"4320 4000 TOTAL DESCUENTO: ", "4320 6500 10.50"}));
    EXPECT_EQ(row(items, 4560), QStringList({"4560 4000 IVA: ", "4560 6500 13.00"}));
    // The exempt amount and the perception have no line of their own but count in the total.
    EXPECT_EQ(row(items, 4800), QStringList({"4800 4000 TOTAL: ", "4800 6500 123.50"}));
    EXPECT_EQ(row(items, 5040), QStringList({"5040 500 ----"}));
    EXPECT_EQ(row(items, 5520), QStringList({"5520 500 DETALLE DE DEPOSITOS"}));
    // D = P + 2640 = 6240; a receipt is worth gross + exempt + tax - discount, no perception.
    EXPECT_EQ(row(items, 6240), QStringList({"6240 500 Caja General", "6240 2500 1", "6240 3500 Cobro a clientes",
                                             "6240 5500 100.00", "6240 6500 Ruta"}));
    // 50.25 + 10 + 6.5 - 0.75 = 66.00.
    EXPECT_EQ(row(items, 6480)[3], "6480 5500 66.00");
    // Two receipts end at 6480, the next row stays blank, and the total is 100 + 66.
    EXPECT_EQ(row(items, 6960), QStringList({"6960 2500 TOTAL DEPOSITOS", "6960 5500 166.00"}));
}

TEST(SettlementPrintLayoutTest, TheDepositTotalShowsItsCentsAsTheRowsDo)
{
    struct Case {
        QList<SettlementPrintReceipt> receipts;
        const char* value;
        const char* total;
    };
    // The cases cover a padded cent, a sum that carries into the whole part (1234567.5 + 0.5), and
    // a discount larger than the gross, which must keep its minus sign in row and total.
    const Case cases[] = {
        {{receipt("1", "124.1")}, "124.10", "124.10"},
        {{receipt("1", "1234567.5"), receipt("2", "0.5")}, "1,234,567.50", "1,234,568.00"},
        {{receipt("1", "10", "0", "0", "12.25")}, "-2.25", "-2.25"},
    };
    for (const Case& c : cases) {
        SettlementPrintSource source = header();
        source.receipts = c.receipts;
        const std::vector<SettlementPrintItem> items = layOutSettlement(source);
        // No rows: D = 5520.
        EXPECT_EQ(row(items, 5520)[3], QStringLiteral("5520 5500 ") + QLatin1String(c.value)) << c.total;
        // One step for each receipt plus one blank: two receipts put the total at 5520 + 480 + 240
        // = 6240.
        const qint32 total = 5520 + 240 * qint32(c.receipts.size()) + 240;
        // value(1) gives an empty string when the row is missing, so a misplaced total fails the
        // comparison instead of indexing past the end.
        EXPECT_EQ(row(items, total).value(1),
                  QString::number(total) + QStringLiteral(" 5500 ") + QLatin1String(c.total));
    }
}

TEST(SettlementPrintLayoutTest, ThePageCarriesFontsMarginsAndRules)
{
    clsVirtualPrinter pages(recordedServices());
    SettlementPrintSource source = header();
    source.lines = {{QStringLiteral("A1"), QStringLiteral("Tornillo"), money("1"), {}, 1.0}};
    // The two margins differ so that swapping them would show.
    placeSettlement(pages, layOutSettlement(source), 1000, 900);
    EXPECT_EQ(pages.TopMargin(), 1000);
    EXPECT_EQ(pages.BottomMargin(), 900);
    EXPECT_EQ(pages.PageSize(), VPLetterSize);
    EXPECT_EQ(pages.Orientation(), VPOrientationPortrait);
    // The page's own font is the body font; headings carry theirs item by item, as the dump below
    // shows.
    EXPECT_EQ(pages.Font()->Name, QStringLiteral("Times New Roman"));
    const QStringList lines = test::pageDump(pages);
    EXPECT_EQ(lines.first(), "720 500 [Times New Roman 12 bold] Mi Tienda");
    EXPECT_TRUE(lines.contains("1920 500 [rule 10800 pen 10]"));
    EXPECT_TRUE(lines.contains("2160 500 [Times New Roman 10 bold] DETALLE DE PRODUCTOS"));
    EXPECT_TRUE(lines.contains("2880 1500 [Times New Roman 10] Tornillo"));
    // One line makes P 3120 and D 5760; with no receipts the total stands at 6000.
    EXPECT_EQ(lines.last(), "6000 5500 [Times New Roman 10 bold] 0.00");
}

TEST(SettlementPrintLayoutTest, ALongDayRunsOntoFurtherPages)
{
    clsVirtualPrinter pages(recordedServices());
    SettlementPrintSource source = header();
    // A80 lands at 2880 + 79 x 240 = 21840 and the deposit total at 25200. A letter page is 15840
    // twips tall, so margins of 720 leave 14400 a page and the strip needs two.
    for (int i = 1; i <= 80; ++i)
        source.lines.append({QStringLiteral("A%1").arg(i), QStringLiteral("Articulo"), money("1"), {}, 1.0});
    source.receipts = {receipt("1", "5")};
    placeSettlement(pages, layOutSettlement(source), 720, 720);
    pages.computeGeometry();
    const PagePlan plan = pages.paginate();
    // An assertion that stops the test, as the lookups below rely on this plan.
    ASSERT_EQ(plan.pageCount(), 2);
    // Finds the first item whose whole text matches, so A1 is not confused with A10, and reads its
    // place at the same index. Text that was never placed gives 0, which matches no expected page.
    const auto pageOf = [&](const QString& text) {
        for (size_t i = 0; i < pages.items().size(); ++i)
            if (pages.items()[i]->text == text)
                return plan.places()[i].page;
        return 0;
    };
    EXPECT_EQ(pageOf(QStringLiteral("Mi Tienda")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("A1")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("A80")), 2);
    EXPECT_EQ(pageOf(QStringLiteral("TOTAL DEPOSITOS")), 2);
}

}  // namespace
}  // namespace nv
