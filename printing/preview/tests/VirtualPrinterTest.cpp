#include "printing/preview/tests/PreviewFixture.h"

#include "runtime/NvError.h"
#include "testsupport/QtPrinters.h"

namespace nv::test {
namespace {

using VirtualPrinterModel = PreviewFixture;

TEST_F(VirtualPrinterModel, StartValuesWithAndWithoutPrinters)
{
    auto bare = makePrinter();
    EXPECT_EQ(bare->TopMargin(), 720);
    EXPECT_EQ(bare->BottomMargin(), 720);
    EXPECT_EQ(bare->LeftMargin(), 720);
    EXPECT_EQ(bare->Height(), 15840);
    EXPECT_EQ(bare->Orientation(), 0);
    EXPECT_EQ(bare->PageSize(), 0);
    EXPECT_EQ(bare->ScaleMode(), 0);
    EXPECT_EQ(bare->HeightRow(), 0);
    EXPECT_EQ(bare->Font(), bare->defaultFont());
    EXPECT_EQ(bare->defaultFont()->Name, QStringLiteral("Arial"));
    EXPECT_EQ(bare->defaultFont()->Size, 8);
    EXPECT_FALSE(bare->defaultFont()->Bold);

    installPrinters();
    backend->standardPrinter = QStringLiteral("Bodega");
    backend->margins = {180, 240, 300};
    auto withPrinter = makePrinter();
    EXPECT_EQ(withPrinter->LeftMargin(), 180);
    EXPECT_EQ(withPrinter->TopMargin(), 240);
    EXPECT_EQ(withPrinter->BottomMargin(), 300);
    EXPECT_EQ(withPrinter->Height(), 15840);
}

TEST_F(VirtualPrinterModel, HeightRowKeepsSixteenBits)
{
    auto printer = makePrinter();
    printer->setHeightRow(-32768);
    EXPECT_THROW(printer->setHeightRow(32768), NvError);
    EXPECT_EQ(printer->HeightRow(), -32768);
}

struct DisplayCase {
    const char* name;
    QString text;
    qint32 size;
    qint16 alignment;
    QHash<QString, double> widths;
    QString kept;
    qint32 y;
    qint32 textWidth;
};

TEST_F(VirtualPrinterModel, DisplayCutsAndAligns)
{
    const QList<DisplayCase> cases{
        {"no size keeps all", QStringLiteral("Hola mundo"), 0, 7, {}, QStringLiteral("Hola mundo"), 1000, 1000},
        {"width equal to size", QStringLiteral("Hola"), 400, 0, {}, QStringLiteral("Hola"), 1000, 400},
        {"one twip wider is cut", QStringLiteral("Hola"), 400, 0, {{QStringLiteral("Hola"), 401}},
         QStringLiteral("Hol"), 1000, 401},
        {"leading spaces count in the cut", QStringLiteral("  abcdef"), 300, 0, {}, QStringLiteral("  a"), 1000, 600},
        {"everything cut", QStringLiteral("ab"), 1, 0, {}, QString(), 1000, 200},
        {"centre", QStringLiteral("abc"), 1000, 4, {{QStringLiteral("abc"), 301}}, QStringLiteral("abc"), 1349, 301},
        {"centre of a negative half", QStringLiteral("wide text"), 1000, 4,
         {{QStringLiteral("wide text"), 1001}, {QStringLiteral("wide tex"), 1001}}, QStringLiteral("wide tex"), 999,
         1001},
        {"right, wider than the size", QStringLiteral("abcdefghij"), 500, 7, {{QStringLiteral("abcde"), 700}},
         QStringLiteral("abcde"), 800, 1000},
        {"right", QStringLiteral("abc"), 1000, 7, {}, QStringLiteral("abc"), 1700, 300},
        {"left code", QStringLiteral("abc"), 1000, 1, {}, QStringLiteral("abc"), 1000, 300},
        {"declared right leaves Y", QStringLiteral("abc"), 1000, VPRigthAlignment, {}, QStringLiteral("abc"), 1000, 300},
        {"declared centre leaves Y", QStringLiteral("abc"), 1000, VPCenterAlignment, {}, QStringLiteral("abc"), 1000,
         300},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        measurer->widths = c.widths;
        auto printer = makePrinter();
        const ItemRef item = printer->Display(c.text, 500, 1000, {}, c.size, c.alignment);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text, c.kept);
        EXPECT_EQ(item->Y, c.y);
        EXPECT_EQ(item->X, 500);
        EXPECT_EQ(item->TextWidth, c.textWidth);
        EXPECT_EQ(item->TextHeight, 240);
        EXPECT_EQ(item->TypeLine, 0);
        EXPECT_EQ(printer->items().size(), 1u);
    }
}

TEST_F(VirtualPrinterModel, MeasuredWidthsRoundHalfToEven)
{
    measurer->widths = {{QStringLiteral("a"), 100.5}, {QStringLiteral("b"), 101.5}};
    auto printer = makePrinter();
    EXPECT_EQ(printer->Display(QStringLiteral("a"), 0, 0)->TextWidth, 100);
    EXPECT_EQ(printer->Display(QStringLiteral("b"), 0, 0)->TextWidth, 102);
}

TEST_F(VirtualPrinterModel, TextsWithoutFontShareTheDefaultFontAndAreMeasuredInIt)
{
    auto printer = makePrinter();
    printer->defaultFont()->Size = 12;
    const ItemRef first = printer->Display(QStringLiteral("uno"), 0, 0);
    const ItemRef second = printer->Display(QStringLiteral("dos"), 240, 0);
    EXPECT_EQ(first->Font, printer->defaultFont());
    EXPECT_EQ(second->Font, first->Font);
    EXPECT_EQ(measurer->measured.first(), QStringLiteral("uno@12"));
    printer->Font()->Size = 10;
    EXPECT_EQ(first->Font->Size, 10);

    auto own = std::make_shared<StdFont>();
    own->Name = QStringLiteral("Courier");
    own->Size = 14;
    own->Bold = true;
    own->Weight = 700;
    const ItemRef third = printer->Display(QStringLiteral("tres"), 480, 0, own);
    EXPECT_NE(third->Font, own);
    EXPECT_EQ(*third->Font, *own);
    EXPECT_TRUE(measurer->measured.contains(QStringLiteral("tres@14")));
    own->Size = 20;
    EXPECT_EQ(third->Font->Size, 14);
}

TEST_F(VirtualPrinterModel, ContentTopFollowsTextsOnly)
{
    auto printer = makePrinter();
    printer->Display(QStringLiteral("a"), 900, 0);
    printer->DrawLine(100, 0, 1000, 20);
    printer->Display(QStringLiteral("b"), 700, 0);
    EXPECT_EQ(printer->minTop(), 700);
    const ItemRef rule = printer->items()[1];
    EXPECT_EQ(rule->TypeLine, 1);
    EXPECT_EQ(rule->LineCols, 1000);
    EXPECT_EQ(rule->LinePen, 20);
    EXPECT_TRUE(rule->text.isEmpty());

    printer->Clear();
    EXPECT_TRUE(printer->items().empty());
    printer->Display(QStringLiteral("c"), 5000, 0);
    EXPECT_EQ(printer->minTop(), 700);
}

TEST_F(VirtualPrinterModel, PageGeometry)
{
    struct Case {
        qint32 pageSize, orientation, width, height;
    };
    const QList<Case> cases{
        {VPLetterSize, 1, 12240, 15840}, {VPLetterSize, 2, 15840, 12240}, {VPLetterSize, 0, 15840, 12240},
        {VPOfficeSize, 1, 12240, 18720}, {VPOfficeSize, 2, 18720, 12240}, {VPUserSize, 1, 12240, 20000},
        {5, 1, 12240, 20000},            {5, 0, 20000, 12240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pageSize << "/" << c.orientation);
        auto printer = makePrinter();
        printer->setHeight(20000);
        printer->setPageSize(c.pageSize);
        printer->setOrientation(c.orientation);
        printer->setScaleMode(VPScaleCols);
        printer->setHeightRow(999);
        printer->setTopMargin(500);
        printer->setBottomMargin(300);
        printer->computeGeometry();
        EXPECT_EQ(printer->pageWidth(), c.width);
        EXPECT_EQ(printer->pageHeight(), c.height);
        EXPECT_EQ(printer->bodyHeight(), c.height - 800);
    }
}

TEST_F(VirtualPrinterModel, OverlongTextIsReportedAndAddsNothing)
{
    auto printer = makePrinter();
    EXPECT_FALSE(printer->Display(QString(32768, QLatin1Char('x')), 0, 0));
    EXPECT_TRUE(printer->items().empty());
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_EQ(reporter->reports().first().number, rt::Overflow);
    EXPECT_EQ(reporter->reports().first().procedure, QStringLiteral("clsVirtualPrinter.Display"));
}

}  // namespace
}  // namespace nv::test
