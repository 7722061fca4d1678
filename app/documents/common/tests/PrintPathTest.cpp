/*
 * Checks what goes to the printer for a document: the grouping of serial numbers into runs, the
 * placement of the serial annex on the page, and the hand-over to the installed printer. Runs are
 * tested on plain strings first; the annex is then laid out from a sample document whose two lines
 * cover serials with a range and a range alone. The last test replaces the shared printer with a
 * recorder and puts the earlier one back afterwards.
 */
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/common/PrintBag.h"
#include "app/documents/common/SerialAnnex.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/stock/clsArticulo.h"
#include "library/clsParameters.h"
#include "printing/preview/clsVirtualPrinter.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(SerialAnnexTest, ConsecutiveSerialsCollapseIntoRunsInListOrder)
{
    struct Case {
        QStringList serials;
        QStringList runs;
    };
    // A run grows only while the next serial is exactly one higher, so falling and repeated
    // serials stay apart. Numbers are compared by value but printed as entered: 0099 and 100 join
    // as 0099-100. Blanks around a serial are dropped, and serials with letters are not joined,
    // even A1 and A2.
    const QList<Case> cases = {
        {{u"100"_qs, u"101"_qs, u"102"_qs, u"200"_qs}, {u"100-102"_qs, u"200"_qs}},
        {{u"102"_qs, u"101"_qs}, {u"102"_qs, u"101"_qs}},
        {{u"0099"_qs, u"100"_qs}, {u"0099-100"_qs}},
        {{u" 7 "_qs}, {u"7"_qs}},
        {{u"5"_qs, u"5"_qs}, {u"5"_qs, u"5"_qs}},
        // Neighbours past what a double tells apart, and equal ones that it would join.
        {{u"12345678901234567890"_qs, u"12345678901234567891"_qs}, {u"12345678901234567890-12345678901234567891"_qs}},
        {{u"12345678901234567890"_qs, u"12345678901234567890"_qs}, {u"12345678901234567890"_qs, u"12345678901234567890"_qs}},
        {{u"A1"_qs, u"A2"_qs}, {u"A1"_qs, u"A2"_qs}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(serialRuns(c.serials), c.runs) << c.serials.join(u',').toStdString();
}

// Builds one document line with its article, serials and ranges. Both collections are set even
// when empty, and the quantity is independent of them, so a line may list more serials than it has
// units.
DetArticuloPtr line(const QString& code, qint64 quantity, const QStringList& serials,
                    const QList<std::pair<QString, QString>>& ranges)
{
    auto article = std::make_shared<clsArticulo>();
    article->setCodigoArticulo(code);
    article->setNombre(u"Articulo "_qs + code.trimmed());
    auto result = std::make_shared<clsDetArticulo>();
    result->setCodigoArticulo(article);
    result->setCantidad(Currency::fromInt(quantity));
    auto list = std::make_shared<clsDetSeries>();
    for (const QString& text : serials) {
        auto serie = std::make_shared<clsSerie>();
        serie->setSerie(text);
        auto entry = std::make_shared<clsDetSerie>();
        entry->setID_SERIE(serie);
        list->add(entry);
    }
    result->setArticuloSeries(list);
    auto rangeList = std::make_shared<clsDetRangoSeries>();
    for (const auto& [first, last] : ranges) {
        auto range = std::make_shared<clsDetRangoSerie>();
        range->setSerieInicial(first);
        range->setSerieFinal(last);
        rangeList->add(range);
    }
    result->setArticuloRangoSeries(rangeList);
    return result;
}

std::shared_ptr<clsTransaccion> document()
{
    auto doc = std::make_shared<clsTransaccion>();
    doc->setNumero(u"      15"_qs);
    doc->setFecha(QDate(2026, 3, 9));
    auto account = std::make_shared<clsCuentaCliente>();
    account->setCuenta(u"C1"_qs);
    account->setNombre(u"Cliente"_qs);
    doc->setCuenta(account);
    auto type = std::make_shared<clsTipoTransaccion>();
    type->setNombre(u"Factura"_qs);
    doc->setCodigo(type);
    auto lines = std::make_shared<clsDetArticulos>();
    // Five serials give four runs, 100-101, 200, 300 and 400, and the range makes a fifth entry.
    // That is enough to overflow a row of three on the annex. The second line has no serials, and
    // the blanks around its 7 must be gone in print.
    lines->add(line(u"A1"_qs, 6, {u"100"_qs, u"101"_qs, u"200"_qs, u"300"_qs, u"400"_qs}, {{u"500"_qs, u"509"_qs}}));
    lines->add(line(u"B2"_qs, 3, {}, {{u" 7 "_qs, u"9"_qs}}));
    doc->setTransaccionArticulos(lines);
    return doc;
}

TEST(SerialAnnexTest, TheAnnexLaysOutHeadingRunsAndRanges)
{
    clsVirtualPrinter pages;
    layOutSerialAnnex(pages, *document(), u"Mi Tienda"_qs);
    struct Placed {
        QString text;
        qint32 x;
        qint32 y;
        bool bold;
    };
    QList<Placed> texts;
    int rules = 0;
    for (const auto& item : pages.items()) {
        // Text items have TypeLine 0; the others are drawn rules, which are just counted. The
        // items keep the order in which they were laid out, so the comparison below also checks
        // that order.
        if (item->TypeLine == 0)
            texts << Placed{item->text, item->X, item->Y, item->Font->Bold};
        else
            ++rules;
    }
    // X runs down the page and Y across it. A text row is 240 high: the heading goes from 720 to
    // 1920 in such steps. Serials stand three to a row at 1000, 4500 and 8000, so the fourth run
    // wraps to 3600, and the range follows it in the next column instead of starting a new row.
    // The next article begins two rows lower, at 4080.
    const QList<Placed> expected = {
        {u"Mi Tienda"_qs, 720, 500, true},
        {u"ANEXO DETALLE DE SERIES"_qs, 960, 500, true},
        {u"FECHA: 09/03/2026"_qs, 1200, 500, true},
        {u"DOCUMENTO#       15"_qs, 1440, 500, true},
        {u"CUENTA: C1 Cliente"_qs, 1680, 500, true},
        {u"TIPO MOVIMIENTO: Factura"_qs, 1920, 500, true},
        {u"CODIGO      DESCRIPCION                  CANTIDAD"_qs, 2640, 500, true},
        {u"A1"_qs, 3120, 100, true},
        {u"Articulo A1"_qs, 3120, 1500, true},
        {u"6"_qs, 3120, 5000, true},
        {u"100-101"_qs, 3360, 1000, false},
        {u"200"_qs, 3360, 4500, false},
        {u"300"_qs, 3360, 8000, false},
        {u"400"_qs, 3600, 1000, false},
        {u"500-509"_qs, 3600, 4500, false},
        {u"B2"_qs, 4080, 100, true},
        {u"Articulo B2"_qs, 4080, 1500, true},
        {u"3"_qs, 4080, 5000, true},
        // A line without serials writes its ranges in the article line's bold.
        {u"7-9"_qs, 4320, 1000, true},
    };
    // Stops the test on a different count, since the loop indexes both lists by the same position.
    ASSERT_EQ(texts.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Trimming removes padding at the ends only. The blanks inside "DOCUMENTO#       15" come
        // from the padded number and are still compared.
        EXPECT_EQ(texts[i].text.trimmed(), expected[i].text.trimmed()) << i;
        EXPECT_EQ(texts[i].x, expected[i].x) << texts[i].text.toStdString();
        EXPECT_EQ(texts[i].y, expected[i].y) << texts[i].text.toStdString();
        EXPECT_EQ(texts[i].bold, expected[i].bold) << texts[i].text.toStdString();
    }
    EXPECT_EQ(rules, 2);
}

class PrintPathTest : public testing::Test {
protected:
    // The printer is shared by the process, so the earlier one is kept and restored in TearDown.
    void SetUp() override { previous = setDocumentPrinter(recorder); }
    void TearDown() override { setDocumentPrinter(previous); }

    std::shared_ptr<RecordingDocumentPrinter> recorder = std::make_shared<RecordingDocumentPrinter>();
    std::shared_ptr<DocumentPrinter> previous;
};

TEST_F(PrintPathTest, TheBagsAndTheAnnexReachTheInstalledPrinter)
{
    PrintBag headers;
    headers.text(u"Pagina"_qs, u"1/1"_qs);
    PrintBag details;
    details.text(u"Rows"_qs, u"1"_qs);
    // The two bags carry different names and values, so headers and details passed on in the wrong
    // order would fail the comparisons below.
    printForm({nullptr, u"05"_qs, headers.parameters(), details.parameters()});
    ASSERT_EQ(recorder->forms.size(), 1);
    EXPECT_EQ(recorder->forms.first().designForm, u"05"_qs);
    EXPECT_EQ(recorder->forms.first().headers, headers.parameters());
    EXPECT_EQ(recorder->forms.first().details, details.parameters());

    // The annex arrives as a preview and not as a form. Finding both the title and the run 100-101
    // in it shows that the laid-out text got there, with its serials already grouped.
    printSerialAnnex(*document());
    ASSERT_EQ(recorder->previews.size(), 1);
    EXPECT_TRUE(recorder->previews.first().contains(u"ANEXO DETALLE DE SERIES"_qs));
    EXPECT_TRUE(recorder->previews.first().contains(u"100-101"_qs));
}

}  // namespace
}  // namespace nv
