// The tax books and the stock-taking sheet over a year of 100,000 sales
// documents and 20,000 articles: a month's data prepared through the report
// dispatcher beside bare SQLite running the same query texts and reading their
// rows, for the first month and the last.

#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchFigure.h"
#include "bench/BenchSalesYear.h"
#include "datalayer/company/SchemaFile.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepareReportData.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

using namespace nv;

namespace {

const int Documents = int(bench::sized(100000, 200));
const int Articles = int(bench::sized(20000, 50));

report::ReportCommand monthCommand(int month)
{
    const QDate first(2026, month, 1);
    report::ReportCommand command;
    command.append({QStringLiteral("mMesSaldo"), 3, 0, Value(qint64(month - 1))});
    command.append({QStringLiteral("mFechaI"), 7, 0, Value(first)});
    command.append({QStringLiteral("mFechaF"), 7, 0, Value(first.addMonths(1).addDays(-1))});
    command.append({QStringLiteral("mClienteI"), 129, 10, Value(QString(10, u' '))});
    command.append({QStringLiteral("mClienteF"), 129, 10, Value(QString(10, QChar(0x00FE)))});
    command.append({QStringLiteral("mBodegaI"), 129, 2, Value(QStringLiteral("  "))});
    command.append({QStringLiteral("mBodegaF"), 129, 2, Value(QString(2, QChar(0x00FE)))});
    command.append({QStringLiteral("mMes"), 3, 0, Value(qint64(month))});
    return command;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("year"));
    auto year = db::Connection::open(path, {QString(), true});
    SchemaFile(QStringLiteral(NV_RESOURCES_DIR)).buildTables(SchemaFile::Kind::Year, *year, {});
    bench::fillSalesYear(*year, Documents, Articles);
    bench::storeQueries(*year, QStringLiteral(NV_RESOURCES_DIR "/queries"));
    const db::QueryStore store(*year, db::QueryStore::Layout::DataFile);

    // The same handle, so bare SQLite compares text by the same collation.
    sqlite3* bare = year->nativeHandle();

    struct Figure {
        const char* key;
        QStringList queries;  // the texts bare SQLite runs for the same data
    };
    const Figure figures[] = {
        {"LibroVentasContribuyente",
         {u"SQLRepImpVentasContribuyente"_qs, u"SQLImpResumenVentasConsumidor"_qs, u"SQLImpResumenVentasContribuyente"_qs}},
        {"LibroVentasConsumidor", {u"SQLRepImpVentasConsumidor"_qs}},
        {"LevantarInventario", {u"SQLRepInvLevantarInventario"_qs}},
    };
    std::printf("report data over %d documents and %d articles\n", Documents, Articles);
    for (const Figure& figure : figures) {
        for (int month : {1, 12}) {
            const double project = bench::bestOf(3, [&] {
                report::ScratchStore scratch(*year);
                report::ReportCommand command = monthCommand(month);
                clsParameters parameters;
                report::PrepareReportData(QString::fromLatin1(figure.key), command, parameters, scratch,
                                          {{}, Currency::fromInt(13), QStringLiteral("1234-5")});
            });
            const double baseline = bench::bestOf(3, [&] {
                for (const QString& name : figure.queries)
                    {
                    bench::BareStatement statement(bare, store.sqlText(name).toUtf8().constData());
                    bench::bindMonth(statement, month, name.startsWith(QLatin1String("SQLImpResumen")));
                    bench::readRows(statement);
                }
            });
            const QByteArray what = QStringLiteral("%1, month %2").arg(QString::fromLatin1(figure.key)).arg(month).toUtf8();
            bench::printFigure(what.constData(), project, baseline);
        }
    }
    return 0;
}
