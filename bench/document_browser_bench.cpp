// Opening the document browser's sales view on a month of 10,000 documents in
// a year of 20,000 and of 100,000 (fill and first paint; goal: under 300 ms),
// on the first and on the last month of the year, and choosing the type tab of
// those documents on that month, beside bare SQLite reading the same rows and
// columns on the same file in the same run, and their ratio. The list keeps
// the month's keys and reads the rows it shows, so its figure covers the keys
// of every row and the cells of the rows in view. After each open and each
// tab's switches the process's resident memory is printed: a switch should
// keep no more than the open did.
//     document_browser_bench [documents] [documents in each measured month]
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchFigure.h"
#include "bench/BenchProgram.h"
#include "bench/BenchSales.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "security/SecurityTypes.h"

#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QTabBar>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::fail;
using bench::millisecondsOf;
using bench::bareReadAll;
using bench::bestOf;
using bench::printFigure;

}  // namespace

void measure(bench::BenchProgram& program, sqlite3* db, qint64 inMonth)
{

    frmMainSystem& window = program.window;
    for (const int month : {1, 12}) {
        const QByteArray sql = bench::bareSalesSql(month, false);
        qint64 read = 0;
        const double bare = bestOf(3, [&] { read = bareReadAll(db, sql.constData()); });
        workingPeriod().setWorkingMonth(month);
        const double project = bestOf(3, [&] {
            window.menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
            // The first paint reads the rows in view.
            documentBrowser()->listView()->grab();
        });
        if (!documentBrowser() || documentBrowser()->rows().rowCount() != read || read != inMonth)
            fail("the sales view does not show every document of the month");
        printFigure(month == 1 ? "open the sales view on the first month" : "open the sales view on the last month",
                    project, bare);
        bench::printMemory("  after the open", bench::residentMegabytes());

        QTabBar& types = *documentBrowser()->typeTabs();
        int invoices = -1;
        for (int i = 0; i < types.count(); ++i)
            if (types.tabText(i) == QStringLiteral("Factura"))
                invoices = i;
        if (invoices < 0)
            fail("the sales view has no tab of the invoices");
        const QByteArray typeSql = bench::bareSalesSql(month, true);
        const double bareType = bestOf(3, [&] { read = bareReadAll(db, typeSql.constData()); });
        double type = 1e12;
        for (int run = 0; run < 3; ++run) {
            types.setCurrentIndex(0);
            type = std::min(type, millisecondsOf([&] {
                types.setCurrentIndex(invoices);
                documentBrowser()->listView()->grab();
            }));
        }
        if (documentBrowser()->rows().rowCount() != read || read != inMonth)
            fail("the invoices' tab does not show every invoice of the month");
        types.setCurrentIndex(0);
        printFigure(month == 1 ? "choose the type tab on the first month" : "choose the type tab on the last month",
                    type, bareType);
        bench::printMemory("  after the tab switches", bench::residentMegabytes());
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 inMonth = bench::sizeArgument(argc, argv, 2, 10000, 20);
    QList<qint64> sizes{bench::sized(2 * inMonth, 2 * inMonth), bench::sized(100000, 200)};
    if (argc > 1)
        sizes = {std::max(2 * inMonth, bench::sizeArgument(argc, argv, 1, 0, 0))};

    bench::BenchProgram program;
    registerDocumentBrowsers();
    clsTransacciones& collection = clsTransacciones::of(program.year());
    db::Connection& year = *collection.Connection();
    qint64 filled = 0;
    for (const qint64 documents : sizes) {
        bench::fillSales(year, filled + 1, documents, inMonth);
        filled = documents;
        collection.TipoTransacciones().Refresh();
        // The pages the fill wrote leave the cache, as in a company just opened,
        // and the memory the fill freed goes back to the system, so that the
        // resident figures show what the window keeps.
        year.executeScript(QStringLiteral("PRAGMA shrink_memory"));
        malloc_trim(0);
        bench::printMemory("  before the open", bench::residentMegabytes());
        std::printf("document_browser_bench: %lld documents in the year, %lld in each measured month\n", documents,
                    inMonth);
        measure(program, year.nativeHandle(), inMonth);
    }
    program.window.close();
    return 0;
}
