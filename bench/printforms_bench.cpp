// Printing a document of 250 lines on a layout of 25 detail rows (10 pages) to
// PDF, beside bare work: the same rows read with one prepared statement and the
// same texts drawn with QPainter on a QPdfWriter.

#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"
#include "library/clsParameters.h"
#include "platform/db/Connection.h"
#include "printing/forms/LayoutStore.h"
#include "printing/forms/clsDEFPrintForms.h"
#include "printing/forms/tests/FormTestSupport.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace nv::bench {
namespace {

constexpr int DetailRows = 25;
constexpr int Lines = 250;
const QString LayoutName = QStringLiteral("01");

std::vector<forms::LayoutRow> layout()
{
    std::vector<forms::LayoutRow> rows;
    auto add = [&](qint32 kind, const QString& value, double top, double left, double width) {
        rows.push_back(forms::test::layoutItem(kind, value, top, left, width));
    };
    add(forms::KindText, QStringLiteral("FACTURA"), 300, 1000, 2000);
    add(forms::KindHeader, QStringLiteral("NombreCliente"), 700, 1000, 5000);
    add(forms::KindHeader, QStringLiteral("Pagina"), 700, 9000, 1000);
    add(forms::KindBrought, QStringLiteral("Vie_VentaGravada"), 1100, 9000, 1500);
    for (int n = 0; n < DetailRows; ++n) {
        const double top = 1500 + 240 * n;
        add(forms::KindDetail, QStringLiteral("Cantidad"), top, 500, 900);
        add(forms::KindDetail, QStringLiteral("Descripcion"), top, 1500, 5000);
        add(forms::KindDetail, QStringLiteral("VentaGravada"), top, 9000, 1500);
    }
    add(forms::KindCarried, QStringLiteral("Pas_VentaGravada"), 8000, 9000, 1500);
    add(forms::KindHeader, QStringLiteral("TotalGeneral"), 8400, 9000, 1500);
    return rows;
}

std::vector<std::tuple<QString, QString, qint16>> detailEntries()
{
    std::vector<std::tuple<QString, QString, qint16>> entries{{QStringLiteral("Rows"), QString::number(Lines), 1}};
    for (int line = 1; line <= Lines; ++line) {
        entries.push_back({QStringLiteral("Cantidad%1").arg(line), QString::number(line % 7 + 1), 2});
        entries.push_back({QStringLiteral("Descripcion%1").arg(line), QStringLiteral("Articulo numero %1").arg(line), 1});
        entries.push_back({QStringLiteral("VentaGravada%1").arg(line), QStringLiteral("1,%1.50").arg(line % 1000, 3, 10, QChar(u'0')), 2});
    }
    return entries;
}

struct BareRow {
    int kind;
    QString value;
    double top, left, width;
    QString font;
    double size;
};

// The same rows and texts: one statement, then each page drawn with QPainter.
void printBare(sqlite3* db, const QHash<QString, QString>& values, const QString& file)
{
    std::vector<BareRow> rows;
    {
        BareStatement select(db, "SELECT linetype, valueobj, \"Top\", \"Left\", \"Width\", FontName, FontSize "
                                 "FROM frmReport WHERE \"Report\" = ? ORDER BY \"Top\", \"Left\"");
        select.text(1, LayoutName);
        while (sqlite3_step(select.handle()) == SQLITE_ROW) {
            sqlite3_stmt* s = select.handle();
            rows.push_back({sqlite3_column_int(s, 0),
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))),
                            sqlite3_column_double(s, 2), sqlite3_column_double(s, 3), sqlite3_column_double(s, 4),
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 5))),
                            sqlite3_column_double(s, 6)});
        }
    }
    QPdfWriter writer(file);
    writer.setResolution(1440);
    writer.setPageSize(QPageSize(QSizeF(612, 15819 / 20.0), QPageSize::Point));
    QPainter painter(&writer);
    const int pages = Lines / DetailRows;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        int rowOnPage = 0;
        double lastTop = -1;
        for (const BareRow& row : rows) {
            QString text;
            if (row.kind == forms::KindDetail) {
                if (row.top != lastTop)
                    ++rowOnPage;
                lastTop = row.top;
                text = values.value(row.value + QString::number(page * DetailRows + rowOnPage));
            } else {
                text = values.value(row.value, row.value);
            }
            QFont font(row.font);
            font.setPointSizeF(row.size);
            painter.setFont(font);
            painter.drawText(QRectF(row.left, row.top, 20000, 2000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             text);
        }
    }
    painter.end();
}

}  // namespace
}  // namespace nv::bench

int main(int argc, char** argv)
{
    using namespace nv;
    using namespace nv::bench;
    QApplication app(argc, argv);
    BenchCompany bench;
    forms::LayoutStore(bench.company->Database()).replace(LayoutName, layout(), {true, true, true});
    const auto details = detailEntries();
    QHash<QString, QString> values;
    for (const auto& [name, value, type] : details)
        values.insert(name, value);
    values.insert(QStringLiteral("NombreCliente"), QStringLiteral("Cliente de prueba"));
    values.insert(QStringLiteral("TotalGeneral"), QStringLiteral("123,456.78"));

    const QString projectFile = bench.disk.filePath(QStringLiteral("proyecto.pdf"));
    const QString bareFile = bench.disk.filePath(QStringLiteral("bare.pdf"));
    const PrintServices standard = PrintServices::standard();
    const PrintServices services{standard.measurer, std::make_shared<forms::test::PdfFileBackend>(projectFile), nullptr};
    std::printf("Document printer: %d lines on %d detail rows, to PDF\n", Lines, DetailRows);
    double project = 1e300;
    double bare = 1e300;
    // The editors build the bags before printing.
    const auto detailBag = forms::test::bag(details);
    const auto headerBag = forms::test::bag({{QStringLiteral("NombreCliente"), QStringLiteral("Cliente de prueba"), 1},
                                  {QStringLiteral("Pagina"), QStringLiteral("1/1"), 1},
                                  {QStringLiteral("TotalGeneral"), QStringLiteral("123,456.78"), 2}});
    for (int run = 0; run < 5; ++run) {
        project = std::min(project, millisecondsOf([&] {
            forms::clsDEFPrintForms printer(services);
            printer.setDatabase(bench.company->Database());
            printer.setDesignForm(LayoutName);
            printer.setListDetalles(detailBag);
            printer.setListEncabezados(headerBag);
            printer.PrintForm();
        }));
        bare = std::min(bare, millisecondsOf([&] { printBare(bench.company->Database()->nativeHandle(), values, bareFile); }));
    }
    printFigure("print 250 lines, 10 pages, to PDF (best of 5)", project, bare);
    return 0;
}
