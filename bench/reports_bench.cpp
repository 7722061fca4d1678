// Lays out a report of two group levels over N detail rows (about 100 pages
// for the default) and prints it to PDF through the virtual printer; beside
// it a bare QPdfWriter loop draws the same texts at the positions worked out
// beforehand. Then the same report of 2N rows.
//     reports_bench [N]
#include "bench/BenchSize.h"
#include "bench/BenchFigure.h"
#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"
#include "printing/preview/clsVirtualPrinter.h"
#include "reports/layouts/ReportPages.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

using namespace nv;
using namespace nv::report;

class NoPreview : public PreviewHost {
public:
    void show(PreviewPages&) override {}
};

const char* const Layout = R"json({
  "name": "bench", "titles": "E R H 1 2 3 D",
  "columns": [
    {"caption": "Fecha", "field": "Fecha", "width": 1100, "align": "right"},
    {"caption": "Documento", "field": "Numero", "width": 1200},
    {"caption": "Nombre", "field": "Nombre", "width": 4000},
    {"caption": "Cantidad", "field": "Cantidad", "width": 1400, "format": "#,##0.00"},
    {"caption": "Total", "field": "Total", "width": 1600, "format": "#,##0.00;(#,##0.00)"}
  ],
  "groups": [
    {"member": "Group2", "header": [{"field": "Bodega", "width": 600}, {"field": "NombreBodega", "width": 4000}],
     "footer": [{"text": "*  Sub-Total Bodega:", "x": 2300, "width": 3000}, {"sum": "Cantidad"}, {"sum": "Total"}]},
    {"member": "Group1", "header": [{"field": "Group1", "width": 1000, "x": 300}, {"field": "NombreGrupo", "width": 4000}],
     "footer": [{"text": "**  Sub-Total Grupo:", "x": 2300, "width": 3000}, {"sum": "Cantidad"}, {"sum": "Total"}]}
  ],
  "footer": [{"text": "Total General:", "x": 2300, "width": 3000}, {"sum": "Cantidad"}, {"sum": "Total"}]
})json";

ReportData data(int rows)
{
    DataLevel warehouses{QStringLiteral("Group2"), {QStringLiteral("Bodega"), QStringLiteral("NombreBodega")}, {}, {}};
    DataLevel groups{QStringLiteral("Group1"), {QStringLiteral("Group1"), QStringLiteral("NombreGrupo")}, {}, {}};
    DataLevel detail{QStringLiteral("Detalles"),
                     {QStringLiteral("Fecha"), QStringLiteral("Numero"), QStringLiteral("Nombre"),
                      QStringLiteral("Cantidad"), QStringLiteral("Total")},
                     {},
                     {}};
    for (int row = 0; row < rows; ++row) {
        const int group = row / 50;
        if (row % 50 == 0) {
            if (group % 10 == 0) {
                warehouses.rows.push_back({Value(QStringLiteral("%1").arg(group / 10, 2, 10, QLatin1Char('0'))),
                                           Value(QStringLiteral("Bodega %1").arg(group / 10))});
                warehouses.children.emplace_back();
            }
            warehouses.children.back().push_back(int(groups.rows.size()));
            groups.rows.push_back({Value(QStringLiteral("G%1").arg(group)), Value(QStringLiteral("Grupo %1").arg(group))});
            groups.children.emplace_back();
        }
        groups.children.back().push_back(int(detail.rows.size()));
        detail.rows.push_back({Value(QDate(2026, 3, 1 + row % 28)), Value(QStringLiteral("F%1").arg(row)),
                               Value(QStringLiteral("Articulo de prueba numero %1").arg(row)),
                               Value(Currency::fromInt(row % 97)), Value(Currency::fromRaw(qint64(row) * 12345))});
    }
    ReportData d;
    d.levels = {warehouses, groups, detail};
    return d;
}

// The project's road: bands, pages, the page model, the PDF.
int project(const ReportLayout& layout, const ReportData& rows, const QString& file, LaidOutReport& report)
{
    const PrintServices services{std::make_shared<QtTextMeasurer>(), std::make_shared<QtPrinterBackend>(),
                                 std::make_shared<NoPreview>()};
    report = layOutPages(layout, bandStream(layout, rows, *services.measurer),
                         {PageOrientation::Portrait, 720, 720, 720, QDate(2026, 12, 17)});
    clsVirtualPrinter printer(services);
    fillPrinter(report, printer, *services.measurer);
    printer.SendToPrinterA({QString(), file, 1});
    return int(report.pages.size());
}

// The same texts straight onto the writer at the positions laid out before.
void bareLoop(const QString& file, const LaidOutReport& report)
{
    QPdfWriter writer(file);
    writer.setResolution(1440);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    const QFont font = qtFont(StdFont{});
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, &writer).ascent();
    for (size_t p = 0; p < report.pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        for (const PlacedItem& placed : report.pages[p]) {
            if (placed.item.kind == ControlKind::Rule)
                painter.fillRect(QRectF(report.leftMargin + placed.item.x, report.topMargin + placed.y, placed.item.width, 15),
                                 Qt::black);
            else
                painter.drawText(QPointF(report.leftMargin + placed.item.x, report.topMargin + placed.y + ascent),
                                 placed.item.text);
        }
    }
    painter.end();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = int(bench::sizeArgument(argc, argv, 1, 5000, 50));
    QTemporaryDir dir;
    const ReportLayout layout = ReportLayout::fromJson(QJsonDocument::fromJson(QByteArray(Layout)).object());

    double previous = 0;
    double previousBare = 0;
    for (int n : {rows, 2 * rows}) {
        const ReportData d = data(n);
        LaidOutReport report;
        // Warm the font caches of both roads once.
        project(layout, d, dir.filePath(QStringLiteral("warm.pdf")), report);
        bareLoop(dir.filePath(QStringLiteral("warm-bare.pdf")), report);
        int pages = 0;
        const double projectMs =
            bench::millisecondsOf([&] { pages = project(layout, d, dir.filePath(QStringLiteral("p.pdf")), report); });
        const double bareMs = bench::millisecondsOf([&] { bareLoop(dir.filePath(QStringLiteral("b.pdf")), report); });
        std::printf("reports_bench: %d detail rows, two group levels, %d pages\n", n, pages);
        bench::printFigure("lay out and print to PDF", projectMs, bareMs);
        if (previous > 0)
            std::printf("  %-46s growth %6.2f x (bare %6.2f x)\n", "twice the rows", projectMs / previous, bareMs / previousBare);
        previousBare = bareMs;
        previous = projectMs;
    }
    return 0;
}
