// The tax books and the stock-taking sheet over a year of 100,000 sales
// documents and 20,000 articles: a month's data prepared through the report
// dispatcher beside bare SQLite running the same query texts and reading their
// rows, for the first month and the last.

#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchFigure.h"
#include "datalayer/company/SchemaFile.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepareReportData.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace nv;

namespace {

const int Documents = int(bench::sized(100000, 200));
const int Articles = int(bench::sized(20000, 50));

void fillYear(db::Connection& year)
{
    // The counts go in by name: printf's "%02d" would read as a place marker of arg().
    QString script = QStringLiteral(
        "INSERT INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central'), ('02', 'Sucursal');"
        "INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Ana'), ('02', 'Beto');"
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, AppInventarios, AppImpuesto, LibroImpuesto)"
        " VALUES ('01', 'Factura', 2, 1, 1, 1, 3), ('03', 'Credito fiscal', 2, 1, 1, 1, 2);"
        "INSERT INTO Cuentas (Cuenta, Nombre, NRC) VALUES ('         1', 'Cliente', '111-1'), ('         2', 'Otro', '222-2');"
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {articles})"
        " INSERT INTO Articulos (CodigoArticulo, Nombre, Linea, Grupo, CostoPromedio, Precio1)"
        " SELECT printf('A%05d', i), 'Articulo ' || i, 'L' || (i % 5), 'G' || (i % 7), 1.5, 3.0 FROM n;"
        "INSERT INTO ControlBodegas SELECT CodigoArticulo, '01', 1000000 FROM Articulos;"
        "INSERT INTO ControlBodegas SELECT CodigoArticulo, '02', 500000 FROM Articulos;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {documents})"
        " INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Nombre, Vendedor, Bodega, ValorBruto,"
        "                          ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno)"
        " SELECT printf('C%07d', i), CASE WHEN i % 3 = 0 THEN '03' ELSE '01' END, printf('%8d', i),"
        "        date('2026-01-01', '+' || ((i - 1) * 365 / {documents}) || ' days'), printf('%10d', 1 + i % 2), 'Cliente',"
        "        printf('%02d', 1 + i % 2), '01', 100000, 0, 0, 13000, 0, 0 FROM n;"
        "INSERT INTO DetArticulos (ID_DETARTICULO, CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta,"
        "                          Descuento)"
        " SELECT rowid, CONTROL, printf('A%05d', 1 + rowid % {articles}), '01', 10000, 1.5, 10.0, 0 FROM Transaccion;"
        "COMMIT;");
    script.replace(QStringLiteral("{articles}"), QString::number(Articles));
    script.replace(QStringLiteral("{documents}"), QString::number(Documents));
    year.executeScript(script);
}

void storeQueries(db::Connection& year, const QString& folder)
{
    db::QueryStore store(year, db::QueryStore::Layout::DataFile);
    store.ensureTable();
    for (const QString& file : QDir(folder).entryList({QStringLiteral("SQL*.sql")}, QDir::Files)) {
        QFile source(folder + QLatin1Char('/') + file);
        if (!source.open(QIODevice::ReadOnly))
            bench::fail("a query file cannot be read");
        store.save(file.chopped(4), QString::fromUtf8(source.readAll()).trimmed());
    }
}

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

// Bare SQLite: the query text with its parameters bound by their names.
qint64 bareRun(sqlite3* db, const QString& sql, int month, bool summary)
{
    const QDate first(2026, month, 1);
    const QByteArray text = sql.toUtf8();
    bench::BareStatement statement(db, text.constData());
    const auto bind = [&](const char* name, const QString& value) {
        if (const int index = sqlite3_bind_parameter_index(statement.handle(), name))
            statement.text(index, value);
    };
    bind(summary ? ":mFecIni" : ":mFechaI", first.toString(Qt::ISODate));
    bind(summary ? ":mFecFin" : ":mFechaF", first.addMonths(1).addDays(-1).toString(Qt::ISODate));
    bind(":mClienteI", QString(10, u' '));
    bind(":mClienteF", QString(10, QChar(0x00FE)));
    bind(":mBodegaI", QStringLiteral("  "));
    bind(":mBodegaF", QString(2, QChar(0x00FE)));
    if (const int index = sqlite3_bind_parameter_index(statement.handle(), ":mMes"))
        statement.integer(index, month);
    return bench::readRows(statement);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("year"));
    auto year = db::Connection::open(path, {QString(), true});
    SchemaFile(QStringLiteral(NV_RESOURCES_DIR)).buildTables(SchemaFile::Kind::Year, *year, {});
    fillYear(*year);
    storeQueries(*year, QStringLiteral(NV_RESOURCES_DIR "/queries"));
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
                    bareRun(bare, store.sqlText(name), month, name.startsWith(QLatin1String("SQLImpResumen")));
            });
            const QByteArray what = QStringLiteral("%1, month %2").arg(QString::fromLatin1(figure.key)).arg(month).toUtf8();
            bench::printFigure(what.constData(), project, baseline);
        }
    }
    return 0;
}
