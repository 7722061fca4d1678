// The article list of a working year of N articles (20,000 by default), each
// with stock in two warehouses, on an encrypted company on disk: opening the
// list (ListCatalog: the one read of codes, names, minimums and stock totals,
// the rows with their stock marks), beside bare SQLite reading the same rows
// on the same connection in the same run, and their ratio. The goal is an
// opening under 300 ms.
//     catalogs_bench [articles]
#include "app/catalogs/frmListArticulos.h"
#include "app/shell/MainSystem.h"
#include "bench/BenchSize.h"
#include "bench/BenchArticles.h"
#include "bench/BenchFigure.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/DataFixtures.h"

#include <sqlcipher/sqlite3.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::millisecondsOf;
using bench::printFigure;

constexpr int Rounds = 5;

// The same rows read by one bare statement, texts made as the list shows them.
double bareRead(db::Connection& year, int& rows)
{
    return millisecondsOf([&] {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(year.nativeHandle(),
                           "SELECT a.CodigoArticulo, a.Nombre, a.ExistenciaMinima, coalesce(s.Total, 0) FROM Articulos a "
                           "LEFT JOIN (SELECT CodigoArticulo AS Codigo, sum(Existencia) AS Total FROM ControlBodegas "
                           "GROUP BY CodigoArticulo) s ON s.Codigo = a.CodigoArticulo WHERE a.Tipo = ? AND a.Linea = ? "
                           "ORDER BY a.CodigoArticulo",
                           -1, &select, nullptr);
        sqlite3_bind_int(select, 1, 1);
        sqlite3_bind_text(select, 2, "00", -1, SQLITE_STATIC);
        QStringList texts;
        rows = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)))
                  << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)))
                  << QString::number(double(sqlite3_column_int64(select, 3)) / 10000.0, 'f', 2);
            ++rows;
        }
        sqlite3_finalize(select);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = int(bench::sizeArgument(argc, argv, 1, 20000, 50));
    ErrorReporterScope quiet(std::make_shared<RecordingErrorReporter>());
    test::TestInstallation installation;
    test::TestCompany company(installation);
    bench::writeArticles(company.yearConnection(), count, {QStringLiteral("01"), QStringLiteral("02")});
    MainSystem& state = basMainSystem();
    state.gEmpresa = company.companyPtr();
    state.gAnno = company.year().shared_from_this();
    clsTransacciones& documents = clsTransacciones::of(company.year());

    frmListArticulos list;
    double project = 1e300;
    double bare = 1e300;
    int listed = 0;
    int read = 0;
    list.ListCatalog(documents);  // connects the year's articles once
    for (int round = 0; round < Rounds; ++round) {
        project = std::min(project, millisecondsOf([&] { list.ListCatalog(documents); }));
        bare = std::min(bare, bareRead(company.yearConnection(), read));
    }
    listed = list.listView()->model()->rowCount();
    std::printf("Article list of %d articles (%d listed, %d read bare), best of %d, goal under 300 ms:\n", count,
                listed, read, Rounds);
    printFigure("opening the article list (ListCatalog)", project, bare);
    state.gEmpresa.reset();
    state.gAnno.reset();
    return listed == read ? 0 : 1;
}
