// The VAT sales book of taxpayers ("LibroVentasContribuyente") of one month as
// a person meets it, in a year of 100,000 sales documents: from the moment
// "Vista previa" is pressed in its report dialog, through the data prepared
// from the stored queries, the levels read, the pages laid out, to the preview
// window shown with its first page painted (offscreen). The first and the last
// month.
//
// Bare does the least the same result needs: the book's three queries (its
// lines and the two summaries) stepped by bare SQLite, each column read as
// text, the texts placed row under row on the same page model in one font
// (not measured), and the same preview window shown over it with its first
// page painted.
//     report_preview_bench [documents]
#include "app/reports/basReportes.h"
#include "app/reports/dialogs/ReportParamDialog.h"
#include "bench/BenchFigure.h"
#include "bench/BenchSalesYear.h"
#include "bench/BenchSize.h"
#include "datalayer/company/SchemaFile.h"
#include "platform/components/ComponentRegistry.h"
#include "printing/preview/frmPreview.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/prep/PrepareReportData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using namespace nv;

constexpr int Year = 2026;
const QString Book = QStringLiteral("LibroVentasContribuyente");

// Keeps the pages the run hands to the preview window, to count them.
class CountingOutput : public report::ReportOutput {
public:
    void preview(std::shared_ptr<clsVirtualPrinter> pages, const QString& title) override
    {
        last = pages;
        window.preview(std::move(pages), title);
    }
    void print(clsVirtualPrinter& pages) override { window.print(pages); }

    ReportWindowOutput window{nullptr};
    std::shared_ptr<clsVirtualPrinter> last;
};

// Paints what was shown, then closes the preview and lets it go.
void paintAndClose(QWidget* preview)
{
    QApplication::processEvents();
    if (!preview)
        bench::fail("no preview was shown");
    preview->repaint();
    preview->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Setting {
    std::shared_ptr<db::Connection> year;
    QDate workingDate;
    report::ReportRegistry registry;
    ComponentRegistry components;
};

// The project: the book run through the catalogue with its real dialog,
// accepted by "Vista previa" once shown; the clock runs from the press to the
// painted preview.
double project(Setting& s, qint32* pages)
{
    CountingOutput output;
    report::ReportContext context;
    context.year = s.year;
    context.companyName = QStringLiteral("Empresa de Medida");
    context.today = QDate(Year, 12, 31);
    context.layoutFolder = QStringLiteral(NV_RESOURCES_DIR "/layouts");
    context.printServices = PrintServices::standard();
    report::CompanyFacts facts;
    facts.nrc = QStringLiteral("1234-5");
    facts.companyName = context.companyName;
    facts.workingYear = Year;
    report::CatalogueRun run{s.registry, s.components, context, facts, output,
                             [](const QString&) { bench::fail("the book is not available"); }};
    double ms = 0;
    QTimer::singleShot(0, [&output, &ms] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* preview = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
        if (!preview)
            bench::fail("the book's dialog did not open");
        QElapsedTimer clock;
        clock.start();
        preview->click();
        paintAndClose(output.window.lastPreview());
        ms = double(clock.nsecsElapsed()) / 1e6;
        // The dialog stays open for another run until it is closed.
        dialog->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    });
    report::runReport(Book, run);
    if (!output.last)
        bench::fail("the book showed no pages");
    *pages = output.last->pageCount();
    return ms;
}

// Bare: the three queries stepped, their texts placed row under row at the
// project's rows to a page, and the same preview window over that model.
double bare(Setting& s, int month, qint32 projectPages)
{
    const QStringList queries{QStringLiteral("SQLRepImpVentasContribuyente"), QStringLiteral("SQLImpResumenVentasConsumidor"),
                              QStringLiteral("SQLImpResumenVentasContribuyente")};
    QElapsedTimer clock;
    clock.start();
    auto printer = std::make_shared<clsVirtualPrinter>(PrintServices::standard());
    printer->setPageSize(VPLetterSize);
    printer->setOrientation(VPOrientationPortrait);
    printer->setTopMargin(720);
    printer->setBottomMargin(720);
    printer->setLeftMargin(720);
    std::vector<QStringList> rows;
    const db::QueryStore store(*s.year, db::QueryStore::Layout::DataFile);
    for (const QString& name : queries) {
        bench::BareStatement statement(s.year->nativeHandle(), store.sqlText(name).toUtf8().constData());
        bench::bindMonth(statement, month, name.startsWith(QLatin1String("SQLImpResumen")));
        while (sqlite3_step(statement.handle()) == SQLITE_ROW) {
            QStringList texts;
            for (int column = 0; column < sqlite3_column_count(statement.handle()); ++column)
                texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.handle(), column)));
            rows.push_back(std::move(texts));
        }
    }
    printer->computeGeometry();
    const qint32 perPage = std::max<qint32>(1, qint32(rows.size()) / std::max<qint32>(1, projectPages));
    const qint32 rowHeight = std::max<qint32>(1, printer->bodyHeight() / perPage - 1);
    // One font for every text, its height measured once; texts are placed, not measured.
    const auto font = std::make_shared<StdFont>();
    const qint32 textHeight = qRound(PrintServices::standard().measurer->height(*font, QStringLiteral("Ag")));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int column = 0; column < rows[r].size(); ++column) {
            auto item = std::make_shared<clsVirtualPrinterItem>();
            item->text = rows[r].at(column);
            item->X = 720 + qint32(r) * rowHeight;
            item->Y = 720 * column;
            item->Font = font;
            item->TextHeight = textHeight;
            printer->add(item);
        }
    std::unique_ptr<PreviewPages> pages = printer->previewPages();
    auto* window = new frmPreview(*pages, choosePrintTarget, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    paintAndClose(window);
    return double(clock.nsecsElapsed()) / 1e6;
}

void month(Setting& s, int m)
{
    s.workingDate = QDate(Year, m, 15);
    // The project and bare by turns, so that a slow spell of the shared
    // machine falls on both alike; the best round of each.
    qint32 pages = 0;
    double projectMs = project(s, &pages);
    double bareMs = bare(s, m, pages);
    for (int run = 1; run < 5; ++run) {
        projectMs = std::min(projectMs, project(s, &pages));
        bareMs = std::min(bareMs, bare(s, m, pages));
    }
    bench::printFigure(qPrintable(QStringLiteral("VAT sales book, month %1 (%2 pages)").arg(m).arg(pages)), projectMs,
                       bareMs);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int documents = int(bench::sizeArgument(argc, argv, 1, 100000, 200));
    QTemporaryDir folder;
    Setting s;
    s.year = db::Connection::open(folder.filePath(QStringLiteral("Medida_2026")), {QStringLiteral("clave-de-medida"), true});
    SchemaFile(QStringLiteral(NV_RESOURCES_DIR)).buildTables(SchemaFile::Kind::Year, *s.year, {});
    bench::fillSalesYear(*s.year, documents, int(bench::sized(20000, 50)));
    bench::storeQueries(*s.year, QStringLiteral(NV_RESOURCES_DIR "/queries"));
    report::registerReportPreparations(s.registry, [] {
        return report::PrepContext({}, Currency::fromInt(13), QStringLiteral("1234-5"));
    });
    registerReportDialogs(s.registry, {[&s] { return s.workingDate; }, [] { return true; }, [] { return QString(); },
                                       [] { return Year; }, [] { return QDate(Year, 12, 31); },
                                       [](ListSource) { return QList<ListItem>(); }});
    std::printf("the VAT sales book from its dialog to its preview, in a year of %d documents:\n", documents);
    month(s, 1);
    month(s, 12);
    return 0;
}
