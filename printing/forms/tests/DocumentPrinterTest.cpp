/*
 * Follows clsDEFPrintForms from a stored layout to a finished print job. The fixture stores an
 * invoice layout as form 01 in a test company; a test then takes a configured printer object,
 * gives it a bag of detail values and calls PrintForm. Most results are read back from a recording
 * backend, while the PDF test writes a real file and looks up its words. Errors and prompts land
 * in recorders held by the fixture, so a test can also count what the user was told.
 */
#include "printing/forms/clsDEFPrintForms.h"

#include "datalayer/company/clsEmpresa.h"
#include "library/clsParameters.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "printing/forms/LayoutStore.h"
#include "printing/forms/tests/FormTestSupport.h"
#include "printing/preview/tests/PdfProbe.h"
#include "printing/preview/tests/PrintRecorders.h"
#include "testsupport/DataFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv::forms {
namespace {

using test::bag;

// Fixes the box width at 1500 twips, on which the expected positions rest: at the fake 100 twips a
// character, a box holds 15 characters.
LayoutRow item(qint32 kind, const QString& value, double top, double left)
{
    return test::layoutItem(kind, value, top, left, 1500);
}

// An invoice of two detail rows, its page number and a carried total.
std::vector<LayoutRow> invoiceLayout()
{
    // The two detail tops, 1200 and 1440, give two lines to a page, so a third line opens page
    // two. The totals share left 6000 with the amounts they sum.
    return {item(KindText, QStringLiteral("FACTURA"), 300, 1000), item(KindHeader, QStringLiteral("Pagina"), 300, 8000),
            item(KindBrought, QStringLiteral("Vie_Venta"), 800, 6000),
            item(KindDetail, QStringLiteral("Descripcion"), 1200, 1000), item(KindDetail, QStringLiteral("Venta"), 1200, 6000),
            item(KindDetail, QStringLiteral("Descripcion"), 1440, 1000), item(KindDetail, QStringLiteral("Venta"), 1440, 6000),
            item(KindCarried, QStringLiteral("Pas_Venta"), 2000, 6000)};
}

// Members are built in the order declared and destroyed in reverse: the reporter and the prompter
// exist before the scopes that take them, and the installation before the company made on it. The
// constructor body runs after them, so it can already use the company's database.
class DocumentPrinterTest : public ::testing::Test {
protected:
    DocumentPrinterTest()
    {
        m_backend->installed = {QStringLiteral("Caja")};
        m_backend->standardPrinter = QStringLiteral("Caja");
        LayoutStore(m_company.company().Database()).replace(QStringLiteral("01"), invoiceLayout(), {true, true, true});
    }

    // Hands back a printer object that lacks only its detail lines. The header bag is shared with
    // the fixture, so what printing writes into it can be read from m_headers afterwards.
    clsDEFPrintForms printer(PrintServices services) const
    {
        clsDEFPrintForms forms(std::move(services));
        forms.setDatabase(m_company.company().Database());
        forms.setDesignForm(QStringLiteral("01"));
        forms.setListEncabezados(m_headers);
        return forms;
    }
    // The backend is shared too, which lets a test read the jobs from m_backend. Measuring is
    // fake, so positions do not depend on the installed fonts.
    PrintServices recorded() const { return {std::make_shared<nv::test::FakeMeasurer>(), m_backend, nullptr}; }

    std::shared_ptr<clsParameters> m_headers = bag({{QStringLiteral("Pagina"), QStringLiteral("1/1"), 1}});
    std::shared_ptr<nv::test::RecordingBackend> m_backend = std::make_shared<nv::test::RecordingBackend>();
    std::shared_ptr<RecordingErrorReporter> m_reports = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reports};
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
    nv::test::TestInstallation m_installation;
    nv::test::TestCompany m_company{m_installation};
};

TEST_F(DocumentPrinterTest, ADocumentOfSeveralPagesGoesAsOneJob)
{
    clsDEFPrintForms forms = printer(recorded());
    forms.setListDetalles(bag({{QStringLiteral("Rows"), QStringLiteral("3"), 1},
                               {QStringLiteral("Descripcion1"), QStringLiteral("Uno"), 1},
                               {QStringLiteral("Venta1"), QStringLiteral("100.00"), 2},
                               {QStringLiteral("Descripcion2"), QStringLiteral("Dos"), 1},
                               {QStringLiteral("Venta2"), QStringLiteral("50.00"), 2},
                               {QStringLiteral("Descripcion3"), QStringLiteral("Tres"), 1},
                               {QStringLiteral("Venta3"), QStringLiteral("1.00"), 2}}));
    forms.setDocumentName(QStringLiteral("CREDITO FISCAL 1"));
    forms.PrintForm();
    ASSERT_EQ(m_backend->jobs->size(), 1u);
    const nv::test::RecordedJob& job = m_backend->jobs->front();
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.target.documentName, u"CREDITO FISCAL 1") << "the job is titled by the document";
    // Page one shows no brought total and the last page no carried one. The carried 150.00 is
    // 100.00 + 50.00; its six characters start at 6000 + 1500 - 600 = 6900, and the five of 50.00
    // at 7000.
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].setup.pageWidth, 12240);
    EXPECT_EQ(job.pages[0].setup.pageHeight, 15819);
    // Fake widths: 100 twips a character; amounts right-aligned in 1500 twips.
    EXPECT_EQ(job.pages[0].ops, (QStringList{u"T 1000,300 FACTURA"_qs, u"T 8000,300 1/2"_qs, u"T 1000,1200 Uno"_qs,
                                             u"T 6900,1200 100.00"_qs, u"T 1000,1440 Dos"_qs, u"T 7000,1440 50.00"_qs,
                                             u"T 6900,2000 150.00"_qs}));
    EXPECT_EQ(job.pages[1].ops, (QStringList{u"T 1000,300 FACTURA"_qs, u"T 8000,300 2/2"_qs, u"T 6900,800 150.00"_qs,
                                             u"T 1000,1200 Tres"_qs, u"T 7100,1200 1.00"_qs}));
    // The page number is written into the caller's own bag, which began as 1/1 and is left at the
    // last page.
    EXPECT_EQ(m_headers->Item(QStringLiteral("Pagina"))->Value().toString(), u"2/2");
    EXPECT_TRUE(m_reports->reports().isEmpty());
}

// 10,000 rows of a value longer than a printed text holds: told once, and the page prints.
TEST_F(DocumentPrinterTest, AValueTooLongToPrintIsToldOnceAndTheDocumentPrints)
{
    std::vector<LayoutRow> rows;
    for (int n = 0; n < 10000; ++n)
        rows.push_back(item(KindHeader, QStringLiteral("Concepto"), 300 + 240 * n, 1000));
    LayoutStore(m_company.company().Database()).replace(QStringLiteral("02"), rows, {true, true, true});
    clsDEFPrintForms forms = printer(recorded());
    // Replaces the form 01 that printer() chose; the headers it set are replaced below.
    forms.setDesignForm(QStringLiteral("02"));
    forms.setListDetalles(bag({{QStringLiteral("Rows"), QStringLiteral("1"), 1}}));
    forms.setListEncabezados(bag({{QStringLiteral("Concepto"), QString(40000, u'x'), 1}}));
    forms.PrintForm();
    ASSERT_EQ(m_reports->reports().size(), 1);
    EXPECT_EQ(m_reports->reports().front().number, rt::Overflow);
    ASSERT_EQ(m_backend->jobs->size(), 1u);
    const nv::test::RecordedJob& job = m_backend->jobs->front();
    EXPECT_TRUE(job.ended);
    // The last row lies at 300 + 240 * 9999 = 2,400,060 twips, so the texts are summed over
    // whatever pages the job has.
    qsizetype printed = 0;
    for (const auto& page : job.pages)
        printed += page.ops.size();
    EXPECT_EQ(printed, 10000) << "every row prints, cut to its box";
    // Of the 40,000 characters, 1500 / 100 = 15 fit the box.
    EXPECT_EQ(job.pages.front().ops.front(), u"T 1000,300 "_qs + QString(15, u'x'));
}

TEST_F(DocumentPrinterTest, NothingIsSentWithoutALayoutOrWhenAValueDoesNotRead)
{
    // Form 01 has a layout, so the failure here comes from the amount: "cien" does not read as a
    // number, which gives one report and no job.
    clsDEFPrintForms forms = printer(recorded());
    forms.setListDetalles(bag({{QStringLiteral("Rows"), QStringLiteral("3"), 1},
                               {QStringLiteral("Venta1"), QStringLiteral("cien"), 2}}));
    forms.PrintForm();
    EXPECT_TRUE(m_backend->jobs->empty());
    ASSERT_EQ(m_reports->reports().size(), 1);
    EXPECT_EQ(m_reports->reports().front().procedure, u"clsDEFPrintForms");

    // A form with no layout is told, not passed over in silence, with where it is designed:
    // a document type's form, or a cash box's ("00" and the box's code).
    const std::pair<QString, QString> missing[] = {
        {u"99"_qs, u"El documento no tiene un formato de impresión diseñado (formulario \"99\").\nDiséñelo en "
                   u"Catalogos > Opciones (F8) > Transacciones > el tipo 99 > Editar > Formulario."_qs},
        {u"0005"_qs, u"El documento no tiene un formato de impresión diseñado (formulario \"0005\").\nDiséñelo en "
                     u"Catalogos > Opciones (F8) > Efectivos > la caja 05 > Editar > Formulario."_qs},
    };
    // The bag still holds the unreadable amount, yet the report count stays at one: a missing
    // layout goes to the prompter, not to the error reporter.
    for (const auto& [form, text] : missing) {
        forms.setDesignForm(form);
        m_prompter->thenAnswer(Prompter::Answer::Ok);
        forms.PrintForm();
        // Must stop the test when nothing was asked, since back() on an empty list is undefined.
        ASSERT_FALSE(m_prompter->asked().isEmpty());
        EXPECT_EQ(m_prompter->asked().back().text, text);
    }
    EXPECT_EQ(m_prompter->asked().size(), 2);
    // Without a database the call starts no job and adds no report, although form 01 is stored.
    forms.setDatabase(nullptr);
    forms.setDesignForm(QStringLiteral("01"));
    forms.PrintForm();
    EXPECT_TRUE(m_backend->jobs->empty());
    EXPECT_EQ(m_reports->reports().size(), 1);
}

TEST_F(DocumentPrinterTest, ADocumentPrintsToPdf)
{
    if (!nv::test::pdfToolsPresent())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir folder(nv::test::temporaryTemplate());
    const QString file = folder.filePath(QStringLiteral("factura.pdf"));
    const PrintServices standard = PrintServices::standard();
    // This test uses the standard measurer, so positions depend on real fonts and are checked
    // within a margin.
    clsDEFPrintForms forms = printer({standard.measurer, std::make_shared<test::PdfFileBackend>(file), nullptr});
    forms.setListDetalles(bag({{QStringLiteral("Rows"), QStringLiteral("3"), 1},
                               {QStringLiteral("Descripcion1"), QStringLiteral("Tornillos"), 1},
                               {QStringLiteral("Venta1"), QStringLiteral("1,100.00"), 2},
                               {QStringLiteral("Descripcion3"), QStringLiteral("Tuercas"), 1},
                               {QStringLiteral("Venta3"), QStringLiteral("2.00"), 2}}));
    forms.PrintForm();
    const nv::test::PdfContent pdf = nv::test::readPdf(file);
    ASSERT_TRUE(pdf.read);
    ASSERT_EQ(pdf.pages.size(), 2);
    // PDF sizes are in points of 20 twips: 612 * 20 = 12240.
    EXPECT_NEAR(pdf.pages[0].width(), 612, 1);
    const nv::test::PdfWord* carried = pdf.word(QStringLiteral("1,100.00"));
    ASSERT_NE(carried, nullptr);
    // The pages of a word count from 1, while the pages list is indexed from 0.
    EXPECT_EQ(carried->page, 1);
    // The amount is right-aligned in its 1500-twip box, hence the wide margin for its left edge.
    // The carried total shows the same text at top 2000, so a top near 1200 tells that this is the
    // detail line.
    EXPECT_NEAR(carried->left * 20, 6000, 1500);
    EXPECT_NEAR(carried->top * 20, 1200, 80);
    ASSERT_NE(pdf.word(QStringLiteral("Tuercas")), nullptr);
    EXPECT_EQ(pdf.word(QStringLiteral("Tuercas"))->page, 2);
    ASSERT_NE(pdf.word(QStringLiteral("2/2")), nullptr);
}

}  // namespace
}  // namespace nv::forms
