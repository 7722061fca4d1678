#include "app/reports/basReportes.h"
#include "app/shell/MenuTable.h"
#include "platform/components/ComponentRegistry.h"
#include "printing/preview/frmPreview.h"
#include "reports/engine/tests/ReportTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace nv {
namespace {

using report::test::ScriptedDialog;

TEST(ReportMenu, EveryReportItemReachesItsEntry)
{
    QStringList reached;
    for (const MenuEntry& entry : menuEntries()) {
        if (entry.command != MenuEntry::Command::Code || entry.code < 501 || entry.code > 507)
            continue;
        const report::CatalogueEntry* found = report::findReport(entry.text);
        ASSERT_NE(found, nullptr) << entry.text.toStdString();
        EXPECT_EQ(found->code, entry.code) << entry.text.toStdString();
        reached << entry.text;
    }
    reached.sort();
    QStringList all;
    for (const report::CatalogueEntry& entry : report::reportCatalogue())
        all << entry.name;
    all.sort();
    EXPECT_EQ(reached, all);
}

// Two reports of one period never propose one file: a caption two submenus
// share names its submenu too.
TEST(ReportMenu, EveryReportProposesAFileOfItsOwn)
{
    QHash<QString, QString> byFile;
    for (const MenuEntry& entry : menuEntries()) {
        if (entry.command != MenuEntry::Command::Code || entry.code < 501 || entry.code > 507)
            continue;
        const QString file = reportFileName(entry.text).toLower();
        EXPECT_FALSE(file.isEmpty()) << entry.text.toStdString();
        EXPECT_FALSE(byFile.contains(file)) << entry.text.toStdString() << " and " << byFile.value(file).toStdString();
        byFile.insert(file, entry.text);
    }
    EXPECT_EQ(reportFileName(u"AntiguedadSaldosCXC"_qs), u"Antiguedad de Saldos (Cuentas por cobrar)"_qs);
    EXPECT_EQ(reportFileName(u"AntiguedadSaldosCxp"_qs), u"Antiguedad de Saldos (Cuentas Por Pagar)"_qs);
    EXPECT_EQ(reportFileName(u"AntiguedadSaldosCxcFecha"_qs), u"Antiguedad Saldos a fecha"_qs);
}

const QString Cobros = QStringLiteral(
    "-- columns: Vendedor text, NombreVendedor text, Fecha date, Recibo text, Numero text, Nombre text, Abonos amount\n"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :Filas)\n"
    "SELECT printf('%02d', 1 + i / 40), 'Vendedor ' || (1 + i / 40), '2026-03-15', 'R' || i, 'F' || i,"
    " 'Cliente ' || i, i * 10000 FROM n ORDER BY 1, i");

class RunReportTest : public report::test::ReportFixture {
protected:
    report::ReportRegistry registry;
    ComponentRegistry components;
    QStringList unavailable;

    void SetUp() override
    {
        storeQuery(QStringLiteral("SQLRepCxcCobros"), Cobros);
        registry.addProcedure(QStringLiteral("ReporteCobros"),
            report::test::copyingQuery(QStringLiteral("SQLRepCxcCobros")));
    }

    void registerDialog(qint16 answer, int rows)
    {
        registry.addDialog(QStringLiteral("frmdlgPeriodoVendedorCuenta"), [answer, rows] {
            auto dialog = std::make_unique<ScriptedDialog>();
            dialog->answer = answer;
            dialog->item("Filas", 1, Value(qint64(rows)), 3).item("Etiqueta2", 2, Value(QStringLiteral("Periodo: marzo")));
            return dialog;
        });
    }

    void run(report::ReportOutput& output)
    {
        report::CatalogueRun r{registry, components, context(), {}, output,
                               [this](const QString& name) { unavailable << name; }};
        r.context.printServices = PrintServices::standard();
        report::runReport(QStringLiteral("ReporteCobros"), r);
    }
};

TEST_F(RunReportTest, ThePreviewStaysOpenAfterTheRunAndKeepsItsPages)
{
    registerDialog(1, 150);
    ReportWindowOutput output(nullptr);
    run(output);
    QPointer<QWidget> window = output.lastPreview();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("REPORTE DE COBROS"));
    EXPECT_EQ(report::test::scratchTables(*year), 0);
    if (qEnvironmentVariableIsSet("NV_KEEP_REPORT_SCREEN")) {
        window->resize(1300, 740);
        window->grab().save(qEnvironmentVariable("NV_KEEP_REPORT_SCREEN"));
    }
    auto* pageNumber = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(pageNumber, nullptr);
    QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("cmdLast")), Qt::LeftButton);
    EXPECT_EQ(pageNumber->text(), QStringLiteral("3"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_TRUE(unavailable.isEmpty());
}

TEST_F(RunReportTest, PagesPrintToPdfThroughTheVirtualPrinter)
{
    registerDialog(1, 150);
    report::test::RecordingOutput output;
    run(output);
    ASSERT_TRUE(output.previewed);
    const QString pdf = folder.filePath(QStringLiteral("cobros.pdf"));
    output.previewed->SendToPrinterA({QString(), pdf, 1});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(output.previewed->pageCount(), 3);
    if (qEnvironmentVariableIsSet("NV_KEEP_REPORT_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("NV_KEEP_REPORT_PDF"));
}

TEST_F(RunReportTest, TheLandscapePurchaseBookPrintsToPdf)
{
    storeQuery(QStringLiteral("SQLRepImpCompras"),
               QStringLiteral("-- columns: Item integer, Fecha date, Numero text, NRC text, NIT text, Nombre text, "
                              "ValorExentoI amount, ValorExentoE amount, ValorGravadoI amount, ValorGravadoE amount, "
                              "ValorImpuesto amount, ValorPercepcion amount, Total amount, ValorSujetosExcl amount\n"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :Filas)\n"
                              "SELECT i, '2026-03-10', 'C' || i, '12345', '06141203761013', 'Proveedor ' || i, 0, 0,"
                              " i * 10000, 0, i * 1300, 0, i * 11300, 0 FROM n ORDER BY i"));
    registry.addProcedure(QStringLiteral("LibroCompras"),
        report::test::copyingQuery(QStringLiteral("SQLRepImpCompras")));
    registry.addDialog(QStringLiteral("frmdlgPeriodoCuenta"), [] {
        auto dialog = std::make_unique<ScriptedDialog>();
        dialog->item("Filas", 1, Value(qint64(120)), 3)
            .item("Encabezado", 2, Value(QStringLiteral("MES: Marzo")))
            .item("Etiqueta2", 2, Value(QStringLiteral("Periodo: 01/03/2026 Al 31/03/2026")));
        return dialog;
    });
    report::test::RecordingOutput output;
    report::CatalogueRun r{registry, components, context(), {}, output, [](const QString&) {}};
    r.context.printServices = PrintServices::standard();
    r.context.leftMarginMm = 15;
    r.facts.nrc = QStringLiteral("1234-5");
    report::runReport(QStringLiteral("LibroCompras"), r);
    ASSERT_TRUE(output.previewed);
    EXPECT_EQ(output.previewed->Orientation(), VPOrientationLandscape);
    const QString pdf = folder.filePath(QStringLiteral("compras.pdf"));
    output.previewed->SendToPrinterA({QString(), pdf, 1});
    EXPECT_EQ(output.previewed->pageCount(), 3);
    EXPECT_TRUE(QFile::exists(pdf));
    if (qEnvironmentVariableIsSet("NV_KEEP_BOOK_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("NV_KEEP_BOOK_PDF"));
}

}  // namespace
}  // namespace nv
