// Paginates and prints to PDF a page model of N text rows, and draws the same
// texts at precomputed positions with a bare QPdfWriter loop; prints both
// times. Then times the pagination alone for N and 2N rows.
//     preview_bench [N]
#include "bench/BenchSize.h"
#include "bench/BenchFigure.h"
#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"
#include "printing/preview/clsVirtualPrinter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

using namespace nv;

class NoPreview : public PreviewHost {
public:
    void show(PreviewPages&) override {}
};

PrintServices services()
{
    return {std::make_shared<QtTextMeasurer>(), std::make_shared<QtPrinterBackend>(), std::make_shared<NoPreview>()};
}

QString rowText(int row)
{
    return QStringLiteral("Fila %1   Articulo de prueba numero %1   Cantidad %2   Total %3.00")
        .arg(row)
        .arg(row % 97)
        .arg(row * 3 % 10007);
}

void fill(clsVirtualPrinter& printer, int rows)
{
    printer.setPageSize(VPLetterSize);
    printer.setOrientation(VPOrientationPortrait);
    printer.setTopMargin(720);
    printer.setBottomMargin(720);
    printer.setLeftMargin(720);
    for (int row = 0; row < rows; ++row)
        printer.Display(rowText(row), 720 + qint32(row) * 240, 0);
}

// The same texts at positions worked out beforehand, straight onto the writer.
void bareLoop(const QString& file, const std::vector<ItemRef>& items, const PagePlan& plan)
{
    struct Placed {
        int page;
        QPointF at;
        const QString* text;
    };
    std::vector<Placed> placed;
    // At 1440 dpi one device unit is one twip.
    for (size_t i = 0; i < items.size(); ++i)
        placed.push_back({plan.places()[i].page, QPointF(720 + items[i]->Y, 720 + plan.places()[i].down),
                          &items[i]->text});
    QPdfWriter writer(file);
    writer.setResolution(1440);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    const QFont font = qtFont(StdFont{});
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, &writer).ascent();
    int page = 1;
    for (const Placed& p : placed) {
        while (p.page > page) {
            writer.newPage();
            ++page;
        }
        painter.drawText(p.at + QPointF(0, ascent), *p.text);
    }
    painter.end();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = int(bench::sizeArgument(argc, argv, 1, 50000, 100));
    QTemporaryDir dir;

    clsVirtualPrinter printer(services());
    const double fillMs = bench::millisecondsOf([&] { fill(printer, rows); });
    printer.computeGeometry();
    const PagePlan plan = printer.paginate();
    std::printf("preview_bench: %d text rows, %d pages (filling the model with measured texts: %.1f ms)\n", rows,
                plan.pageCount(), fillMs);

    // Warm the font caches of both roads once.
    bareLoop(dir.filePath(QStringLiteral("warm.pdf")), printer.items(), plan);

    const double projectMs = bench::millisecondsOf(
        [&] { printer.SendToPrinterA(PrintTarget{{}, dir.filePath(QStringLiteral("project.pdf")), 1}); });
    const double bareMs =
        bench::millisecondsOf([&] { bareLoop(dir.filePath(QStringLiteral("bare.pdf")), printer.items(), plan); });
    bench::printFigure("paginate and print to PDF", projectMs, bareMs);

    clsVirtualPrinter doubled(services());
    fill(doubled, 2 * rows);
    doubled.computeGeometry();
    const double onceMs = bench::millisecondsOf([&] { (void)printer.paginate(); });
    const double twiceMs = bench::millisecondsOf([&] { (void)doubled.paginate(); });
    std::printf("  %-46s %d rows %10.3f ms   %d rows %10.3f ms   growth %6.2f x\n", "pagination alone", rows, onceMs,
                2 * rows, twiceMs, twiceMs / onceMs);
    return 0;
}
