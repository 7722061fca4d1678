#include "printing/preview/tests/PreviewFixture.h"

#include "platform/prompts/ScriptedPrompter.h"
#include "runtime/NvError.h"
#include "testsupport/QtPrinters.h"

namespace nv::test {
namespace {

class Printing : public PreviewFixture {
protected:
    // Two texts on page 1 and one pushed onto page 2.
    std::unique_ptr<clsVirtualPrinter> twoPageModel() const
    {
        auto printer = letterPrinter();
        printer->Display(QStringLiteral("uno"), 720, 1000);
        printer->DrawLine(960, 0, 5000, 20);
        printer->Display(QStringLiteral("dos"), 14280, 1000);
        return printer;
    }
    size_t jobCount() const { return backend->jobs->size(); }
    const RecordedJob& job(size_t i) const { return (*backend->jobs)[i]; }
};

// With no printer (no print server, or none installed) nothing fails in
// silence: a document print says so and shows its pages in the preview, whose
// print request still writes a PDF file; a print request from the preview to
// a printer says so and sends nothing.
TEST_F(Printing, WithoutPrintersThePersonIsToldAndSeesThePages)
{
    auto prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope promptScope{prompts};
    auto first = twoPageModel();
    auto second = letterPrinter();
    second->Display(QStringLiteral("tres"), 720, 1000);
    QStringList shown;
    host->script = [&](PreviewPages& pages) {
        EXPECT_EQ(pages.pageCount(), 3);
        for (qint32 code : {0, 2, 2}) {
            pages.loadPage(code);
            RecordingSurface surface;
            pages.drawCurrentPage(surface);
            shown << surface.ops.filter(QStringLiteral("T ")).join(QLatin1Char(';'));
        }
        EXPECT_FALSE(pages.loadPage(2));
        prompts->thenAnswer(Prompter::Answer::Ok);
        pages.sendPrint(PrintTarget{QStringLiteral("Oficina"), {}, 1});
        pages.sendPrint(PrintTarget{{}, QStringLiteral("/tmp/documento.pdf"), 1});
    };
    prompts->thenAnswer(Prompter::Answer::Ok);
    clsVirtualPrinter::SendToPrinterA1(QList<clsVirtualPrinter*>{first.get(), second.get()});

    EXPECT_EQ(host->shown, 1);
    EXPECT_EQ(first->paginated(), 2);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("T 1000,720 uno"), QStringLiteral("T 1000,720 dos"),
                                  QStringLiteral("T 1000,720 tres")}));
    ASSERT_EQ(prompts->asked().size(), 2);
    for (const auto& question : prompts->asked())
        EXPECT_TRUE(question.text.startsWith(QStringLiteral("No hay una impresora disponible"))) << question.text.toStdString();
    EXPECT_TRUE(prompts->asked().first().text.contains(QStringLiteral("PDF")));
    ASSERT_EQ(jobCount(), 1u);
    EXPECT_EQ(job(0).target.outputFile, QStringLiteral("/tmp/documento.pdf"));
    EXPECT_EQ(job(0).pages.size(), 3u);
    EXPECT_TRUE(job(0).ended);

    prompts->thenAnswer(Prompter::Answer::Ok);
    first->SendToPrinterA(PrintTarget{});
    EXPECT_EQ(prompts->asked().size(), 3);
    EXPECT_EQ(jobCount(), 1u);
    EXPECT_TRUE(reporter->reports().isEmpty());
}

TEST_F(Printing, PrinterChosenByExactName)
{
    installPrinters();
    const QList<std::pair<QString, QString>> cases{
        {QString(), QStringLiteral("Oficina")},
        {QStringLiteral("Oficina"), QStringLiteral("Oficina")},
        {QStringLiteral("Bodega"), QStringLiteral("Bodega")},
        {QStringLiteral("bodega"), QStringLiteral("Oficina")},
        {QStringLiteral("Nadie"), QStringLiteral("Oficina")},
    };
    for (const auto& [asked, used] : cases) {
        SCOPED_TRACE(asked.toStdString());
        backend->jobs->clear();
        auto printer = twoPageModel();
        printer->SendToPrinterA1(asked);
        printer->SendToPrinterA(PrintTarget{asked, {}, 1});
        printer->SendToPrinter(PrintTarget{asked, {}, 1});
        ASSERT_EQ(jobCount(), 3u);
        for (const RecordedJob& done : *backend->jobs) {
            EXPECT_EQ(done.target.printerName, used);
            EXPECT_TRUE(done.ended);
        }
    }
}

TEST_F(Printing, PaginatedPagesAreDrawnFromTheMarginsAndEnded)
{
    installPrinters();
    auto printer = twoPageModel();
    printer->setFont(nullptr);
    printer->SendToPrinterA1();
    EXPECT_EQ(printer->Font(), printer->defaultFont());
    ASSERT_EQ(jobCount(), 1u);
    EXPECT_EQ(backend->pagesOf(0),
              (QStringList{"T 1000,720 uno", "R 0,960 5000x20", "--", "T 1000,720 dos"}));
    const PageSetup setup = job(0).pages.front().setup;
    EXPECT_EQ(setup, (PageSetup{1, 12240, 15840, 720, 720}));
    EXPECT_EQ(printer->pageCount(), 2);
    EXPECT_EQ(printer->items()[2]->X, 14280);

    // The same model prints the same pages again, on either road.
    printer->SendToPrinterA1();
    printer->SendToPrinter(PrintTarget{});
    printer->SendToPrinter(PrintTarget{});
    ASSERT_EQ(jobCount(), 4u);
    EXPECT_EQ(backend->pagesOf(1), backend->pagesOf(0));
    EXPECT_EQ(backend->pagesOf(2), backend->pagesOf(0));
    EXPECT_EQ(backend->pagesOf(3), backend->pagesOf(0));
}

TEST_F(Printing, RefusedOrientation)
{
    installPrinters();
    auto printer = twoPageModel();
    printer->setOrientation(0);
    try {
        printer->SendToPrinterA1();
        ADD_FAILURE() << "no error";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), 10001);
        EXPECT_EQ(error.description(), QStringLiteral("Printer Error"));
        EXPECT_EQ(error.source(), QStringLiteral("clsVirtualPrinter.SendToPrinterA1"));
    }
    EXPECT_EQ(printer->paginated(), 2);
    EXPECT_EQ(jobCount(), 0u);
    EXPECT_TRUE(reporter->reports().isEmpty());

    printer->SendToPrinter(PrintTarget{});
    EXPECT_EQ(jobCount(), 0u);
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_EQ(reporter->reports().first().number, 10001);

    // The paginated print request prints in the printer's own orientation.
    printer->SendToPrinterA(PrintTarget{});
    ASSERT_EQ(jobCount(), 1u);
    EXPECT_EQ(job(0).pages.front().setup, (PageSetup{0, 15840, 12240, 720, 720}));
}

TEST_F(Printing, LandscapeLetterBody)
{
    installPrinters();
    auto printer = letterPrinter();
    printer->setOrientation(VPOrientationLandscape);
    printer->Display(QStringLiteral("uno"), 720, 0);
    printer->Display(QStringLiteral("dos"), 10600, 0);
    printer->SendToPrinterA1();
    EXPECT_EQ(printer->bodyHeight(), 10800);
    ASSERT_EQ(jobCount(), 1u);
    EXPECT_EQ(job(0).pages.size(), 2u);
    EXPECT_EQ(job(0).pages.front().setup, (PageSetup{2, 15840, 12240, 720, 720}));
}

TEST_F(Printing, StripPrintTakesTheBodyFromTheHeightThePrinterTook)
{
    installPrinters();
    backend->adjustedPageHeight = 15000;
    auto printer = letterPrinter();
    printer->Display(QStringLiteral("uno"), 720, 0);
    printer->Display(QStringLiteral("dos"), 13500, 0);
    printer->SendToPrinter(PrintTarget{});
    EXPECT_EQ(printer->bodyHeight(), 13560);
    printer->SendToPrinterA(PrintTarget{});
    EXPECT_EQ(printer->bodyHeight(), 14400);
    ASSERT_EQ(jobCount(), 2u);
    EXPECT_EQ(job(0).pages.size(), 2u);
    EXPECT_EQ(job(1).pages.size(), 1u);
}

TEST_F(Printing, EmptyModelStartsNoJob)
{
    installPrinters();
    auto printer = letterPrinter();
    printer->SendToPrinterA1();
    printer->SendToPrinterA(PrintTarget{});
    printer->SendToPrinter(PrintTarget{});
    EXPECT_EQ(jobCount(), 0u);
    EXPECT_TRUE(reporter->reports().isEmpty());
}

TEST_F(Printing, FailedJobIsAbandonedAndReported)
{
    installPrinters();
    backend->failOnPage = 2;
    auto printer = twoPageModel();
    printer->SendToPrinterA1();
    ASSERT_EQ(jobCount(), 1u);
    EXPECT_FALSE(job(0).ended);
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_EQ(reporter->reports().first().procedure, QStringLiteral("clsVirtualPrinter.SendToPrinterA1"));

    // A retry answer prints the whole job anew.
    reporter->thenAnswer(ErrorReporter::Retry);
    backend->failOnPage = 2;
    printer->SendToPrinter(PrintTarget{});
    EXPECT_EQ(reporter->reports().size(), 3);
}

TEST_F(Printing, SeveralModelsGoAsOneJob)
{
    installPrinters();
    auto first = twoPageModel();
    auto second = letterPrinter();
    second->setOrientation(VPOrientationLandscape);
    second->Display(QStringLiteral("tres"), 720, 0);
    clsVirtualPrinter::SendToPrinterA1({first.get(), second.get()}, QStringLiteral("Bodega"));
    ASSERT_EQ(jobCount(), 1u);
    EXPECT_EQ(job(0).target.printerName, QStringLiteral("Bodega"));
    ASSERT_EQ(job(0).pages.size(), 3u);
    EXPECT_EQ(job(0).pages[2].ops, QStringList{"T 0,720 tres"});
    EXPECT_EQ(job(0).pages[2].setup.orientation, 2);
    EXPECT_EQ(first->paginated(), 2);
    EXPECT_EQ(second->paginated(), 2);
}

TEST_F(Printing, FileTargetPrintsWithoutPrinters)
{
    auto printer = twoPageModel();
    printer->SendToPrinterA(PrintTarget{{}, QStringLiteral("/tmp/salida.pdf"), 1});
    ASSERT_EQ(jobCount(), 1u);
    EXPECT_EQ(job(0).target.outputFile, QStringLiteral("/tmp/salida.pdf"));
}

}  // namespace
}  // namespace nv::test
