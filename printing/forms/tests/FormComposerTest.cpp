/*
 * Checks how composeForm turns layout rows and bags of values into pages of placed texts, with no
 * printer or database involved. Detail items of one top print one document line; when the detail
 * tops of a page run out, the next line opens a new page and the totals pass over to it.
 * SplitTextToWidth is tested by itself, since growing values rest on such splitting, and one
 * layout comes from CanvasModel to show that designed rows compose. Widths come from a fake
 * measure, so expected positions can be worked out by hand.
 */
#include "printing/forms/FormComposer.h"
#include "printing/forms/CanvasModel.h"
#include "printing/forms/tests/FormTestSupport.h"

#include "library/clsParameters.h"
#include "runtime/NvError.h"
#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

namespace nv::forms {
namespace {

using test::bag;

// 100 twips a character.
double fakeWidth(const ItemFont&, const QString& text)
{
    return 100.0 * text.size();
}

// Used for composing and splitting alike, so a width is a count of characters: 1,234.50 has eight
// and takes 800 twips.
const TextWidth Measure = fakeWidth;

LayoutRow item(qint32 kind, const QString& value, double top, double left, double width = 1000, bool grow = false)
{
    return test::layoutItem(kind, value, top, left, width, grow);
}

// Detail lines 1..count of `name`, text `prefix`<line> or the given amounts.
std::shared_ptr<clsParameters> details(int count, const QString& name = QStringLiteral("Descripcion"))
{
    // Rows holds the line count as text, and the names are numbered from 1: a count of 2 gives
    // Rows=2, Descripcion1=L1 and Descripcion2=L2. A count of 0 leaves Rows alone, a document with
    // no lines.
    std::vector<std::tuple<QString, QString, qint16>> entries{{QStringLiteral("Rows"), QString::number(count), 1}};
    for (int line = 1; line <= count; ++line)
        entries.emplace_back(name + QString::number(line), QStringLiteral("L%1").arg(line), 1);
    return bag(entries);
}

// The texts of a page, in order.
QStringList texts(const ComposedPage& page)
{
    QStringList shown;
    for (const PlacedText& text : page.texts)
        shown << text.text;
    return shown;
}

// A layout of `tops` detail rows of "Descripcion" at 1000, 1240, ...
std::vector<LayoutRow> detailRows(int tops, double width = 1000, bool grow = false)
{
    std::vector<LayoutRow> rows;
    for (int n = 0; n < tops; ++n)
        rows.push_back(item(KindDetail, QStringLiteral("Descripcion"), 1000 + 240 * n, 500, width, grow));
    return rows;
}

// Code, description and quantity laid out on the designer by keys, as a person does:
// each placed with Insert, then named. Every one prints on the document's line.
TEST(FormComposerTest, AFormLaidOutByKeysPrintsEveryItemItPlaced)
{
    CanvasModel canvas;
    canvas.setValues(bag({{QStringLiteral("CodigoArticulo"), QString(), 2}, {QStringLiteral("Descripcion"), QString(), 2},
                          {QStringLiteral("Cantidad"), QString(), 2}}));
    canvas.setStatus(KindDetail);
    for (const char* name : {"CodigoArticulo", "Descripcion", "Cantidad"}) {
        // A refused placing has to end the test, because the naming that follows works on whatever
        // item is current and would rename an earlier one.
        ASSERT_TRUE(canvas.placeBesideCurrent(KindDetail));
        canvas.applyProperties(canvas.currentItem(), QString::fromLatin1(name), false);
    }
    const auto lines = bag({{QStringLiteral("Rows"), QStringLiteral("1"), 1},
                            {QStringLiteral("CodigoArticulo1"), QStringLiteral("A001"), 1},
                            {QStringLiteral("Descripcion1"), QStringLiteral("Cuaderno"), 1},
                            {QStringLiteral("Cantidad1"), QStringLiteral("100.00"), 2}});
    const ComposedForm form = composeForm(canvas.rows(), {lines, nullptr, bag({})}, Measure);
    ASSERT_EQ(form.pages.size(), 1u);
    EXPECT_EQ(texts(form.pages[0]), (QStringList{u"A001"_qs, u"Cuaderno"_qs, u"100.00"_qs}));
}

TEST(FormComposerTest, TextsSplitAtWordsAndBars)
{
    // In the second case "uno dos" would take 700 twips of 500, so the words part, and a piece
    // keeps its trailing space. In "abc|def" the whole 600 would fit in 1000, so the bar alone
    // forces the break. A bar at the very end opens no empty line after it.
    const struct {
        const char* text;
        double width;
        QStringList lines;
    } cases[] = {
        {"word |second", 1000, {u"word "_qs, u"second"_qs}},
        {"uno dos tres", 500, {u"uno "_qs, u"dos "_qs, u"tres"_qs}},
        {"ab cdefgh", 500, {u"ab "_qs, u"cdefgh"_qs}},  // the last word wraps like the others
        {"abc |", 1000, {u"abc "_qs}},
        {"abc|def", 1000, {u"abc"_qs, u"def"_qs}},        // a bar glued to a word breaks after it
        {"abcdefgh ij", 300, {u"abcdefgh "_qs, u"ij"_qs}},  // a wide word keeps its own line
        {"corto", 1000, {u"corto"_qs}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTextToWidth(QString::fromLatin1(c.text), c.width, {}, Measure), c.lines) << c.text;
}

TEST(FormComposerTest, ASinglePagePlacesEachKindAsItShould)
{
    // Eight rows go in and four texts come out. Falta has no value in the bag, brought and carried
    // totals have no use on a single page, and the row of kind 9 is passed over without an error.
    std::vector<LayoutRow> rows{item(KindText, QStringLiteral("FACTURA larga"), 100, 100, 200),
                                item(KindHeader, QStringLiteral("NombreCliente"), 300, 100, 1000),
                                item(KindHeader, QStringLiteral("TotalGeneral"), 300, 2000, 1000),
                                item(KindHeader, QStringLiteral("SaldoCliente"), 300, 4000, 500),
                                item(KindHeader, QStringLiteral("Falta"), 300, 6000),
                                item(KindBrought, QStringLiteral("Vie_Cantidad"), 600, 100),
                                item(KindCarried, QStringLiteral("Pas_Cantidad"), 5000, 100),
                                item(9, QStringLiteral("Raro"), 700, 100)};
    // Names match whatever their case: this entry fills the item NombreCliente.
    const auto headers = bag({{QStringLiteral("nombrecliente"), QStringLiteral("Ana"), 1},
                              {QStringLiteral("TotalGeneral"), QStringLiteral("1,234.50"), 2},
                              {QStringLiteral("SaldoCliente"), QStringLiteral("1,234,567.89"), 2},
                              {QStringLiteral("Pagina"), QStringLiteral("1/1"), 1}});
    const ComposedForm form = composeForm(rows, {details(0), nullptr, headers}, Measure);
    ASSERT_EQ(form.pages.size(), 1u);
    EXPECT_EQ(form.pageWidth, 12240);
    EXPECT_EQ(form.pageHeight, 15819);
    // The two numbers at the end are the box size and the alignment; a size of 0 goes with a text
    // that is not cut. SaldoCliente needs 1200 twips in a box of 500, so it keeps its right edge
    // at 4500, starts at 3300, and gives up both the box and alignment 7.
    const std::vector<PlacedText> expected{
        {QStringLiteral("FACTURA larga"), 100, 100, {}, 0, 0},        // never cut
        {QStringLiteral("Ana"), 300, 100, {}, 1000, 0},                // text from the left
        {QStringLiteral("1,234.50"), 300, 2000, {}, 1000, 7},          // amount right-aligned
        {QStringLiteral("1,234,567.89"), 300, 4000 + 500 - 1200, {}, 0, 0},  // never cut: runs left
    };
    EXPECT_EQ(form.pages[0].texts, expected);
    // A single page leaves the page number as it was given.
    EXPECT_EQ(headers->Item(QStringLiteral("Pagina"))->Value().toString(), u"1/1");
}

TEST(FormComposerTest, DetailLinesFollowTheDetailRowsWhateverStandsBesideThem)
{
    // The star shares its top with the detail items and stands before them, yet it must neither
    // take a line nor shift the count.
    std::vector<LayoutRow> rows;
    for (int n = 0; n < 3; ++n) {
        const double top = 1000 + 240 * n;
        rows.push_back(item(KindText, QStringLiteral("*"), top, 100));  // left of the detail items
        rows.push_back(item(KindDetail, QStringLiteral("Cantidad"), top, 500));
        rows.push_back(item(KindDetail, QStringLiteral("Descripcion"), top, 1500));
    }
    auto values = details(3);
    // Item counts from 1; the small bag is built just to obtain an entry to add.
    values->add(bag({{QStringLiteral("Cantidad1"), QStringLiteral("7"), 2}})->Item(1));
    const ComposedForm form = composeForm(rows, {values, nullptr, nullptr}, Measure);
    ASSERT_EQ(form.pages.size(), 1u);
    // Line 2 and 3 have no quantity: their places stay empty and the lines keep their rows.
    EXPECT_EQ(texts(form.pages[0]), (QStringList{u"*"_qs, u"7"_qs, u"L1"_qs, u"*"_qs, u"L2"_qs, u"*"_qs, u"L3"_qs}));
    // Text 6 is L3 on the third row: 1000 + 2 * 240 = 1480.
    EXPECT_EQ(form.pages[0].texts[6].top, 1480);
}

TEST(FormComposerTest, LongDocumentsSpreadOverPagesWithTheirNumber)
{
    std::vector<LayoutRow> rows = detailRows(10);
    // Placed in front so that the page number is the first text of a page, where the checks look
    // for it.
    rows.insert(rows.begin(), item(KindHeader, QStringLiteral("Pagina"), 100, 100));
    const struct {
        int lines;
        QStringList pageTexts;
    } cases[] = {{10, {u"1/1"_qs}}, {11, {u"1/2"_qs, u"2/2"_qs}}, {25, {u"1/3"_qs, u"2/3"_qs, u"3/3"_qs}}};
    for (const auto& c : cases) {
        // A fresh bag for each case, so that no page number left by one reaches the next.
        const auto headers = bag({{QStringLiteral("Pagina"), QStringLiteral("1/1"), 1}});
        const ComposedForm form = composeForm(rows, {details(c.lines), nullptr, headers}, Measure);
        ASSERT_EQ(form.pages.size(), size_t(c.pageTexts.size())) << c.lines;
        for (qsizetype p = 0; p < c.pageTexts.size(); ++p)
            EXPECT_EQ(form.pages[size_t(p)].texts.front().text, c.pageTexts[p]) << c.lines;
        // Each page's first detail row takes the next line; the last page ends with the last line.
        EXPECT_EQ(form.pages.back().texts.back().text, QStringLiteral("L%1").arg(c.lines)) << c.lines;
        if (c.lines == 25) {
            EXPECT_EQ(form.pages[1].texts[1].text, u"L11");
            EXPECT_EQ(form.pages[2].texts.size(), 6u);
        }
    }
}

TEST(FormComposerTest, TotalsAreCarriedFromPageToPageOncePerLine)
{
    // Vie_Venta shows the total brought from the page before, and Pas_Venta below the one carried
    // on. XXXXNada and Pasan match no detail column, so they print as labels, on the same pages as
    // the totals of their kind.
    std::vector<LayoutRow> rows{item(KindBrought, QStringLiteral("Vie_Venta"), 500, 2000),
                                item(KindBrought, QStringLiteral("XXXXNada"), 600, 2000)};
    for (int n = 0; n < 2; ++n) {
        rows.push_back(item(KindDetail, QStringLiteral("Venta"), 1000 + 240 * n, 2000));
        // The copy prints as well but must not be summed again: page one carries 100.00 + 1,050.00
        // = 1,150.00, not 2,300.00.
        rows.push_back(item(KindDetail, QStringLiteral("Venta"), 1000 + 240 * n, 4000));  // a second copy
    }
    rows.push_back(item(KindCarried, QStringLiteral("Pas_Venta"), 2000, 2000));
    rows.push_back(item(KindCarried, QStringLiteral("Pas_Venta"), 2000, 4000));  // the same total again
    rows.push_back(item(KindCarried, QStringLiteral("Pasan"), 2100, 2000));
    // A text below the carried rows waits for the last page, so page one ends with Pasan.
    rows.push_back(item(KindText, QStringLiteral("Fin"), 3000, 100));
    // Amounts may hold a thousands comma or stand in parentheses, and they print just as given.
    const auto values = bag({{QStringLiteral("Rows"), QStringLiteral("3"), 1},
                             {QStringLiteral("Venta1"), QStringLiteral("100.00"), 2},
                             {QStringLiteral("Venta2"), QStringLiteral("1,050.00"), 2},
                             {QStringLiteral("Venta3"), QStringLiteral("(10.00)"), 2}});
    const ComposedForm form = composeForm(rows, {values, nullptr, bag({})}, Measure);
    ASSERT_EQ(form.pages.size(), 2u);
    EXPECT_EQ(texts(form.pages[0]), (QStringList{u"100.00"_qs, u"100.00"_qs, u"1,050.00"_qs, u"1,050.00"_qs,
                                                 u"1,150.00"_qs, u"1,150.00"_qs, u"Pasan"_qs}));
    EXPECT_EQ(texts(form.pages[1]), (QStringList{u"1,150.00"_qs, u"XXXXNada"_qs, u"(10.00)"_qs, u"(10.00)"_qs,
                                                 u"Fin"_qs}));
    // A total is right-aligned like an amount, while a label from the same kind of row stays at
    // the left.
    EXPECT_EQ(form.pages[0].texts[4].alignment, 7);
    EXPECT_EQ(form.pages[0].texts[6].alignment, 0);
}

TEST(FormComposerTest, PagesEndAfterTheirLastRowWhenNothingLiesBelowTheDetail)
{
    // Five lines on two rows make pages of 2, 2 and 1. No carried row marks the foot of the page
    // here, so running out of detail rows has to be enough to end it.
    const ComposedForm form = composeForm(detailRows(2), {details(5), nullptr, bag({})}, Measure);
    ASSERT_EQ(form.pages.size(), 3u);
    EXPECT_EQ(texts(form.pages[2]), QStringList{u"L5"_qs});
}

TEST(FormComposerTest, GrowingValuesContinueOnTheirNextRowsOnlyWhenEveryLineFits)
{
    std::vector<LayoutRow> rows = detailRows(4, 500, true);
    for (int n = 0; n < 4; ++n)
        rows.push_back(item(KindDetail, QStringLiteral("Cantidad"), 1000 + 240 * n, 3000));
    // The rows were added column by column. Sorting by top, then left, brings the two items of a
    // printed row together, in reading order.
    std::sort(rows.begin(), rows.end(), [](const LayoutRow& a, const LayoutRow& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    // At 500 twips the first description splits into three pieces; "cuatro" is 600 wide but a
    // single word, so it stays one. That makes 3 + 1 = 4 rows, exactly what the layout has.
    auto values = bag({{QStringLiteral("Rows"), QStringLiteral("2"), 1},
                       {QStringLiteral("Descripcion1"), QStringLiteral("uno dos tres"), 1},
                       {QStringLiteral("Cantidad1"), QStringLiteral("1"), 2},
                       {QStringLiteral("Descripcion2"), QStringLiteral("cuatro"), 1},
                       {QStringLiteral("Cantidad2"), QStringLiteral("2"), 2}});
    ComposedForm form = composeForm(rows, {values, nullptr, nullptr}, Measure);
    ASSERT_EQ(form.pages.size(), 1u);
    EXPECT_EQ(texts(form.pages[0]), (QStringList{u"uno "_qs, u"dos "_qs, u"tres"_qs, u"1"_qs, u"cuatro"_qs, u"2"_qs}));
    EXPECT_EQ(form.pages[0].texts[2].top, 1480);  // the rest of line 1 on the row of its last piece
    EXPECT_EQ(form.pages[0].texts[3].top, 1480);
    EXPECT_EQ(form.pages[0].texts[4].top, 1720);

    // Five rows would be needed on a layout of four: every value prints on one line.
    values->Item(QStringLiteral("Descripcion2"))->setValue(Value(QStringLiteral("cinco seis")));
    // "cinco seis" splits in two, so 3 + 2 rows pass the four there are. Growing is then dropped
    // for the first description too, although it would have fitted by itself.
    form = composeForm(rows, {values, nullptr, nullptr}, Measure);
    EXPECT_EQ(texts(form.pages[0]), (QStringList{u"uno dos tres"_qs, u"1"_qs, u"cinco seis"_qs, u"2"_qs}));
    // The whole text is kept together with its 500-twip box; composing does not shorten it.
    EXPECT_EQ(form.pages[0].texts[0].size, 500);
}

TEST(FormComposerTest, LandscapeLayoutsKeepTheirWholePage)
{
    std::vector<LayoutRow> rows{item(KindText, QStringLiteral("X"), 100, 15000)};
    // The page size is taken from the layout row. This one comes through unchanged, whereas the
    // portrait letter page in the single-page test goes in 12247 wide and comes out 12240.
    rows[0].page = {PageLetter, 15819, 12247, PageLandscape};
    const ComposedForm form = composeForm(rows, {details(0), nullptr, nullptr}, Measure);
    EXPECT_TRUE(form.landscape);
    EXPECT_EQ(form.pageWidth, 15819);
    EXPECT_EQ(form.pageHeight, 12247);
}

TEST(FormComposerTest, MissingOrUnreadableValuesComposeNothing)
{
    // With a single detail row, two lines already need two pages, which the case without header
    // values relies on.
    const std::vector<LayoutRow> rows{item(KindDetail, QStringLiteral("Venta"), 1000, 100),
                                      item(KindCarried, QStringLiteral("Pas_Venta"), 2000, 100)};
    EXPECT_EQ(nv::test::errorOf([&] { composeForm(rows, {nullptr, nullptr, bag({})}, Measure); }).number(),
              rt::ObjectNotSet);
    // A bag without Rows is refused, not taken for a document of no lines.
    EXPECT_EQ(nv::test::errorOf([&] { composeForm(rows, {bag({}), nullptr, bag({})}, Measure); }).number(),
              rt::InvalidArgument);
    // Venta feeds a carried total, so its value has to read as a number, and "diez" does not.
    const auto values = bag({{QStringLiteral("Rows"), QStringLiteral("2"), 1},
                             {QStringLiteral("Venta1"), QStringLiteral("diez"), 2}});
    EXPECT_EQ(nv::test::errorOf([&] { composeForm(rows, {values, nullptr, bag({})}, Measure); }).number(),
              rt::TypeMismatch);
    EXPECT_EQ(nv::test::errorOf([&] { composeForm(rows, {details(2, QStringLiteral("Venta")), nullptr, nullptr}, Measure); })
                  .number(),
              rt::ObjectNotSet);  // several pages need the header values
    // Without layout rows the result is empty even with null bags, which raise an error as soon as
    // there is a row to compose.
    EXPECT_TRUE(composeForm({}, {}, Measure).pages.empty());
}

}  // namespace
}  // namespace nv::forms
