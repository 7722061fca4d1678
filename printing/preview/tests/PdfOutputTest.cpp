#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"
#include "printing/preview/tests/PdfProbe.h"
#include "printing/preview/tests/PreviewFixture.h"

#include "testsupport/QtPrinters.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

namespace nv::test {
namespace {

TEST(QtMeasuring, TwipsOfTheLiberationFonts)
{
    const QList<std::pair<QString, QString>> families{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier"), QStringLiteral("Liberation Mono")},
    };
    for (const auto& [asked, drawn] : families) {
        StdFont font;
        font.Name = asked;
        EXPECT_EQ(QFontInfo(qtFont(font)).family(), drawn);
    }

    QtTextMeasurer measurer;
    StdFont arial;
    arial.Size = 10;
    // Liberation Sans advances: H .722, o .556, l .222, a .556 of the em.
    EXPECT_NEAR(measurer.width(arial, QStringLiteral("Hola")), 411.2, 2);
    EXPECT_GT(measurer.width(arial, QStringLiteral("WWWW")), measurer.width(arial, QStringLiteral("iiii")));
    EXPECT_NEAR(measurer.height(arial, QString()), 230, 15);
    StdFont bigger = arial;
    bigger.Size = 20;
    EXPECT_NEAR(measurer.width(bigger, QStringLiteral("Hola")), 2 * measurer.width(arial, QStringLiteral("Hola")), 1);
}

class PdfOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pdfToolsPresent())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    QTemporaryDir dir;
    std::shared_ptr<ScriptedPreviewHost> host = std::make_shared<ScriptedPreviewHost>();
    PrintServices services{std::make_shared<QtTextMeasurer>(), std::make_shared<QtPrinterBackend>(), host};
};

TEST_F(PdfOutput, PagesSizesAndTextPositions)
{
    clsVirtualPrinter printer(services);
    printer.setPageSize(VPLetterSize);
    printer.setOrientation(VPOrientationPortrait);
    printer.setTopMargin(720);
    printer.setBottomMargin(720);
    printer.setLeftMargin(1080);
    auto big = std::make_shared<StdFont>();
    big->Size = 14;
    big->Bold = true;
    printer.Display(QStringLiteral("Primera"), 720, 1000, big);
    printer.DrawLine(1200, 0, 9000, 20);
    printer.Display(QStringLiteral("Derecha"), 1440, 0, {}, 6000, 7);
    printer.Display(QStringLiteral("Segunda"), 14280, 2000);
    printer.Display(QStringLiteral("Tercera"), 30000, 0);
    const QString file = dir.filePath(QStringLiteral("modelo.pdf"));
    printer.SendToPrinterA(PrintTarget{{}, file, 1});

    const PdfContent pdf = readPdf(file);
    ASSERT_TRUE(pdf.read);
    ASSERT_EQ(pdf.pages.size(), 3);
    for (const QSizeF& size : pdf.pages)
        EXPECT_EQ(size, QSizeF(612, 792));
    struct Expected {
        QString text;
        int page;
        double left, top;  // twips from the page corner
    };
    const qint32 rightEdge = printer.items()[2]->Y;
    const QList<Expected> expected{
        {QStringLiteral("Primera"), 1, 1080 + 1000, 720 + 720},
        {QStringLiteral("Derecha"), 1, 1080.0 + rightEdge, 720 + 1440},
        {QStringLiteral("Segunda"), 2, 1080 + 2000, 720 + 720},
        // Moved down with "Segunda" by 840 twips.
        {QStringLiteral("Tercera"), 3, 1080, 720 + 30000 + 840 - 28800},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const PdfWord* word = pdf.word(e.text);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->page, e.page);
        EXPECT_NEAR(word->left * 20, e.left, 40);
        EXPECT_NEAR(word->top * 20, e.top, 40);
    }
    EXPECT_GT(rightEdge, 5000);
}

TEST_F(PdfOutput, AbandonedFileJobLeavesNoFile)
{
    const QString file = dir.filePath(QStringLiteral("abandonado.pdf"));
    {
        QtPrinterBackend backend;
        std::unique_ptr<PrintJob> job = backend.begin(PrintTarget{{}, file, 1}, PageSetup{});
        job->surface().text(0, 0, QStringLiteral("a medias"));
    }
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace nv::test
