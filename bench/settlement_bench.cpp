// Opening a route salesperson's day in the settlement window (3,000 articles
// in the route's warehouse, a stored settlement of 120 lines, 30 receipts of
// the day) on the year's last day, with 10,000 and then 100,000 documents in
// the year (goal: under 300 ms, within 2x of bare SQLite doing the same reads,
// no slower with more documents); then saving that day through the window
// beside `clsTransacciones::Update` of the same document alone (goal: 1.3x).
//     settlement_bench [documents before the second measure]
#include "app/documents/settlement/SettlementWindows.h"
#include "app/documents/settlement/frmOpenLiquidacion.h"
#include "app/shell/WorkingPeriod.h"
#include "bench/BenchSize.h"
#include "bench/BenchArticles.h"
#include "bench/BenchFigure.h"
#include "bench/BenchProgram.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::bareReadAll;
using bench::fail;
using bench::printFigure;

constexpr int Articles = 3000;
constexpr int Lines = 120;
constexpr int Receipts = 30;

void writeMasters(db::Connection& year)
{
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('03', 'Ruta tres');"
        "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('03', 'Pedro');"
        "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('E1', 'Caja', ' ', 1);"
        "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1);"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, AppInventarios, Gui,"
        " CRLO) VALUES ('S1', 'Factura', 2, 1, 1, 1, 1, 0), ('R1', 'Recibo', 1, 0, 1, 0, 2, 0);"
        "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('02', '7 dias', 7);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('        03', 'Ruta Pedro', 0, 0, '03', '00', '00');"));
}

// `count` further sales of the route spread over the year before its last day, a line each.
void writeDocuments(db::Connection& year, qint64 first, qint64 count, int calendarYear)
{
    db::Transaction tx(year);
    db::Command documents(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT :first UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :first + :count) "
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago, Bodega, ValorBruto, "
        "ValorImpuesto, ValorPercepcion, Saldo) SELECT printf('F%19d', i), 'S1', printf('%8d', i), "
        "date(:start, '+' || (i % 360) || ' days'), '        03', '03', '02', '03', 10000, 1300, 0, 0 FROM n"));
    documents.bind(QStringLiteral("first"), Value(first))
        .bind(QStringLiteral("count"), Value(count))
        .bind(QStringLiteral("start"), Value(QDate(calendarYear, 1, 1).toString(Qt::ISODate)));
    documents.execute();
    db::Command lines(year, QStringLiteral(
        "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta, Descuento) "
        "SELECT CONTROL, printf('%14d', CAST(substr(CONTROL, 2) AS INTEGER) % :articles), '03', 10000, 1, 1, 0 "
        "FROM Transaccion WHERE CONTROL LIKE 'F%' AND CAST(substr(CONTROL, 2) AS INTEGER) >= :first"));
    lines.bind(QStringLiteral("articles"), Value(qint64(Articles))).bind(QStringLiteral("first"), Value(first));
    lines.execute();
    tx.commit();
}

void writeReceipts(db::Connection& year, const QDate& day)
{
    db::Command receipts(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, CuentaEfectivo, CodigoFlujo, "
        "ValorBruto, ValorImpuesto, ValorPercepcion, Saldo, Concepto) SELECT printf('R%19d', i), 'R1', "
        "printf('%8d', i), :day, '        03', '03', 'E1', 'IN', 250000, 0, 0, 0, 'Cobro de ruta' FROM n"));
    receipts.bind(QStringLiteral("count"), Value(qint64(Receipts)))
        .bind(QStringLiteral("day"), Value(day.toString(Qt::ISODate)));
    receipts.execute();
}

// The day's settlement of `Lines` lines, stored through the document collection.
TransaccionPtr writeSettlement(clsTransacciones& documents, const QDate& day)
{
    auto settlement = std::make_shared<clsTransaccion>();
    settlement->setCONTROL(documents.GetCorrel());
    settlement->setCodigo(documents.TipoTransacciones().Item(QStringLiteral("87")));
    settlement->setBodega(documents.Articulos().Bodegas().Item(QStringLiteral("03")));
    settlement->setCuenta(documents.Cuentas().Item(QStringLiteral("        03")));
    settlement->setVendedor(documents.Vendedores().Item(QStringLiteral("03")));
    settlement->setFormaPago(documents.FormaPagos().Item(QStringLiteral("02")));
    settlement->setFecha(day);
    settlement->setNumero(QStringLiteral("  031231"));
    for (int k = 0; k < Lines; ++k) {
        auto line = std::make_shared<clsDetArticulo>();
        // Code "0" would be the window's key for the article list, not an article.
        line->setCodigoArticulo(documents.Articulos().Item(QString::number((k + 1) * 7).rightJustified(14)));
        line->setBodega(settlement->Bodega());
        line->setCantidad(Currency::fromInt(3));
        line->setPrecioVenta(2.5);
        line->setNaturaleza(2);
        settlement->TransaccionArticulos()->add(line);
    }
    settlement->setValorBruto(Currency::fromInt(900));
    if (!documents.add(settlement))
        fail("the settlement does not store");
    return settlement;
}

// The reads of opening the day, as bare statements on the same file.
qint64 bareDay(sqlite3* db, const QByteArray& stockSql, const QString& control, const QDate& day)
{
    qint64 rows = bareReadAll(db, stockSql.constData());
    rows += bareReadAll(db, "SELECT * FROM Transaccion WHERE Codigo = '87' AND Numero = '  031231'");
    rows += bareReadAll(db, QStringLiteral("SELECT * FROM DetArticulos l JOIN Articulos a ON a.CodigoArticulo = "
                                           "l.CodigoArticulo WHERE l.CONTROL = '%1' ORDER BY l.ID_DETARTICULO")
                                .arg(control)
                                .toUtf8()
                                .constData());
    rows += bareReadAll(db, QStringLiteral("SELECT t.*, e.Nombre FROM Transaccion t JOIN TipoTransaccion tt ON "
                                           "tt.Codigo = t.Codigo LEFT JOIN Efectivos e ON e.Efectivo = t.CuentaEfectivo "
                                           "WHERE tt.Gui = 2 AND +t.Vendedor = '03' AND t.Fecha >= '%1' AND t.Fecha < "
                                           "'%2' ORDER BY t.CONTROL")
                                .arg(day.toString(Qt::ISODate), day.addDays(1).toString(Qt::ISODate))
                                .toUtf8()
                                .constData());
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 many = bench::sizeArgument(argc, argv, 1, 100000, 200);

    bench::BenchProgram program;
    registerSettlementWindows();
    clsTransacciones& documents = clsTransacciones::of(program.year());
    db::Connection& year = *documents.Connection();
    const int calendarYear = program.year().Year();
    const QDate day(calendarYear, 12, 31);
    writeMasters(year);
    bench::writeArticles(year, Articles, {QStringLiteral("03")});
    documents.TipoTransacciones().Refresh();
    documents.Articulos().Bodegas().Refresh();
    documents.Vendedores().Refresh();
    documents.Cuentas().Refresh();
    documents.FormaPagos().Refresh();
    documents.Efectivos().Refresh();
    writeDocuments(year, 1, 10000, calendarYear);
    writeReceipts(year, day);
    const TransaccionPtr settlement = writeSettlement(documents, day);
    workingPeriod().setWorkingMonth(12);

    QString stockText = db::QueryStore(year, db::QueryStore::Layout::DataFile).sqlText(QStringLiteral("SQL_UI_LIST_OL_EXISTENCIAS"));
    stockText.replace(QStringLiteral(":mBodega"), QStringLiteral("'03'"))
        .replace(QStringLiteral(":mFecha"), QLatin1Char('\'') + day.toString(Qt::ISODate) + QLatin1Char('\''));
    const QByteArray stockSql = stockText.toUtf8();
    sqlite3* db = year.nativeHandle();

    program.window.menuItem(QStringLiteral("mnuCatLiquidacionvendedor"))->trigger();
    frmOpenLiquidacion* window = settlementWindow();
    if (!window)
        fail("the settlement window does not open");
    auto* warehouses = window->findChild<QComboBox*>(QStringLiteral("cmbBodegas"));
    warehouses->setCurrentIndex(warehouses->findText(QStringLiteral("Ruta tres")));
    window->findChild<QDateEdit*>(QStringLiteral("dtpFecha"))->setDate(day);
    auto* open = window->findChild<QPushButton*>(QStringLiteral("cmdOpen"));
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    auto* save = window->findChild<QPushButton*>(QStringLiteral("cmdSave"));

    std::printf("settlement_bench: %d articles, a settlement of %d lines and %d receipts on the year's last day\n",
                Articles, Lines, Receipts);
    for (const qint64 total : {bench::sized(10000, 100), many}) {
        if (total > 10000)
            writeDocuments(year, 10001, total - 10000, calendarYear);
        qint64 bareRows = 0;
        double project = 1e12;
        double bare = 1e12;
        // Taken in turns, so that a slow spell of a shared machine meets both alike.
        for (int round = 0; round < 5; ++round) {
            // The day counts as open once the event loop has drawn it and has nothing left to
            // do, as a person clicking "Abrir" waits for it; leaving it again is not counted.
            project = std::min(project, bench::millisecondsOf([&] {
                open->click();
                QCoreApplication::processEvents();
            }));
            if (window->SettlementMode() != frmOpenLiquidacion::StoredSettlement)
                fail("the stored day does not open");
            cancel->click();
            QCoreApplication::processEvents();
            bare = std::min(bare, bench::millisecondsOf(
                                      [&] { bareRows = bareDay(db, stockSql, settlement->CONTROL(), day); }));
        }
        std::printf("  %lld documents in the year (%lld rows read)\n", total, bareRows);
        printFigure("open a day of 120 lines and 30 receipts", project, bare);
    }

    double bare = 1e12;
    double project = 1e12;
    for (int run = 0; run < 5; ++run) {
        const TransaccionPtr read = documents.Item(settlement->CONTROL());
        bare = std::min(bare, bench::millisecondsOf([&] {
            if (!documents.Update(read))
                fail("the settlement does not update");
        }));
        open->click();
        project = std::min(project, bench::millisecondsOf([&] { save->click(); }));
        if (save->isEnabled())
            fail("the window did not save the day");
    }
    printFigure("save a day of 120 lines (window vs Update alone)", project, bare);
    program.window.close();
    return 0;
}
