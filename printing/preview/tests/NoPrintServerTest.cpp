// Printing when the print server does not answer: the program's own printers
// and preview, pointed at a server socket nobody listens on.
#include "platform/prompts/ScriptedPrompter.h"
#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"
#include "printing/preview/tests/PdfProbe.h"
#include "printing/preview/tests/PreviewFixture.h"

#include "testsupport/QtPrinters.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace nv::test {
namespace {

TEST(NoPrintServer, ADocumentPrintSaysSoAndItsPreviewStillPrintsToAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Nothing in this program has asked the print server anything before: its client reads this once.
    qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("nadie.sock")).toLocal8Bit());
    auto backend = std::make_shared<QtPrinterBackend>();
    ASSERT_TRUE(backend->printers().isEmpty());

    auto prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope promptScope{prompts};
    auto reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope reporterScope{reporter};
    auto host = std::make_shared<ScriptedPreviewHost>();
    const QString file = dir.filePath(QStringLiteral("factura.pdf"));
    host->script = [&](PreviewPages& pages) {
        EXPECT_EQ(pages.pageCount(), 2);
        pages.sendPrint(PrintTarget{{}, file, 1});
    };
    clsVirtualPrinter printer({std::make_shared<QtTextMeasurer>(), backend, host});
    printer.setPageSize(VPLetterSize);
    printer.setOrientation(VPOrientationPortrait);
    printer.setTopMargin(720);
    printer.setBottomMargin(720);
    printer.setLeftMargin(720);
    printer.Display(QStringLiteral("Primera"), 720, 1000);
    printer.Display(QStringLiteral("Segunda"), 14280, 1000);
    prompts->thenAnswer(Prompter::Answer::Ok);
    printer.SendToPrinterA1();

    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_TRUE(prompts->asked().first().text.startsWith(QStringLiteral("No hay una impresora disponible")));
    EXPECT_EQ(host->shown, 1);
    EXPECT_TRUE(reporter->reports().isEmpty());
    ASSERT_GT(QFileInfo(file).size(), 0);
    if (!pdfToolsPresent())
        return;
    const PdfContent pdf = readPdf(file);
    ASSERT_TRUE(pdf.read);
    EXPECT_EQ(pdf.pages.size(), 2);
    ASSERT_NE(pdf.word(QStringLiteral("Segunda")), nullptr);
    EXPECT_EQ(pdf.word(QStringLiteral("Segunda"))->page, 2);
}

}  // namespace
}  // namespace nv::test
