// Saving a ten-line credit sale through clsTransacciones::add (every check,
// the rows, the counter, stock, cost, last sale and the customer's balance, in
// one durable transaction) on an encrypted company on disk, beside bare
// prepared statements writing and moving the same rows on the same file in the
// same run; first in a young year, then with the year grown to its full size.
//     documents_bench [documents]
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

// The two ways save in turns, a round of each at a time, so that the disk's
// mood weighs on both alike.
constexpr int Rounds = 10;
constexpr int SavesPerRound = 20;
constexpr int WarmUpSaves = 20;
constexpr int Lines = 10;

QString article(int index)
{
    return QStringLiteral("ART%1").arg(index, 3, 10, QLatin1Char('0'));
}

// The sale type, ten articles with plenty of stock in warehouse 01 and one customer.
void writeMasters(db::Connection& year)
{
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, AppInventarios, Gui, CRLO) "
        "VALUES ('01', 'Credito fiscal', 2, 1, 1, 1, 0);"
        "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta) "
        "VALUES ('C1        ', 'Cliente', 0, 0, '01', '00', '00')"));
    for (int i = 0; i < Lines; ++i) {
        db::Command(year, QStringLiteral("INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) "
                                         "VALUES (:a, :a, 1, 5, 0)"))
            .bind(QStringLiteral("a"), Value(article(i)))
            .execute();
        db::Command(year, QStringLiteral("INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
                                         "VALUES (:a, '01', 1000000000000)"))
            .bind(QStringLiteral("a"), Value(article(i)))
            .execute();
    }
}

// Documents [from, to] written by bare SQL, ten lines each, spread over the year.
void fillYear(db::Connection& year, qint64 from, qint64 to)
{
    const auto run = [&](const QString& sql) {
        db::Command command(year, sql);
        command.bind(QStringLiteral("from"), Value(from)).bind(QStringLiteral("to"), Value(to));
        command.bind(QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), 1, 1)));
        command.execute();
    };
    db::Transaction tx(year);
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to) "
                       "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, FormaPago, Bodega, ValorBruto, "
                       "ValorImpuesto, Saldo, \"User\", DateEdit) SELECT printf('F%19d', i), '02', printf('%8d', i), "
                       "date(:first, '+' || (i % 365) || ' days'), 'C1        ', '04', '01', 1000000, 130000, 0, "
                       "'SUP', :first FROM n"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to), "
                       "k(j) AS (VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)) "
                       "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta, "
                       "Naturaleza) SELECT printf('F%19d', i), printf('ART%03d', j), '01', 10000, 5, 10, 2 FROM n, k "
                       "WHERE :first IS NOT NULL"));
    tx.commit();
}

TransaccionPtr newSale(clsTransacciones& documents, int serial)
{
    // Given without a key, as the editor gives it: the add takes the key in the
    // sale's own transaction, timed as the bare's key is.
    auto sale = std::make_shared<clsTransaccion>();
    sale->setCodigo(documents.TipoTransacciones().Item(QStringLiteral("01")));
    sale->setNumero(QString::number(serial).rightJustified(8));
    sale->setFecha(QDate(QDate::currentDate().year(), 1 + serial % 12, 1 + serial % 28));
    sale->setCuenta(documents.Cuentas().Item(QStringLiteral("C1        ")));
    sale->setFormaPago(documents.FormaPagos().Item(QStringLiteral("04")));
    sale->setBodega(documents.Articulos().Bodegas().Item(QStringLiteral("01")));
    sale->setValorBruto(Currency::fromInt(100));
    sale->setValorImpuesto(Currency::fromInt(13));
    for (int j = 0; j < Lines; ++j) {
        auto line = std::make_shared<clsDetArticulo>();
        line->setCodigoArticulo(documents.Articulos().Item(article(j)));
        line->setBodega(sale->Bodega());
        line->setCantidad(Currency::fromInt(1));
        line->setPrecioVenta(10);
        line->setNaturaleza(2);
        sale->TransaccionArticulos()->add(line);
    }
    return sale;
}

// Milliseconds spent saving `count` sales through the document collection
// (each sale is built beforehand, as the editor does).
double saveThroughCollection(clsTransacciones& documents, int& serial, int count)
{
    QList<TransaccionPtr> sales;
    for (int i = 0; i < count; ++i)
        sales.append(newSale(documents, serial++));
    return millisecondsOf([&] {
        for (const TransaccionPtr& sale : sales)
            documents.add(sale);
    });
}

// Milliseconds spent writing and moving the same rows of `count` sales by bare
// prepared statements, one transaction each. The rows hold what the collection
// stores, free texts and all: a column left to its default would be stored as
// the schema's blanks, a larger row than the collection's.
double saveBare(db::Connection& year, int& serial, int count)
{
    sqlite3* db = year.nativeHandle();
    BareStatement begin(db, "BEGIN IMMEDIATE");
    BareStatement commit(db, "COMMIT");
    BareStatement key(db, "INSERT INTO control DEFAULT VALUES");
    BareStatement header(db, "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, FechaLibro, NumeroFin, Cuenta, "
                             "SubCuenta, FormaPago, CodigoFlujo, CuentaEfectivo, Vendedor, ValorBruto, ValorDescuento, "
                             "ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Bodega, EnlaceBodega, Concepto, "
                             "Referencia, Nombre, Estatus, Tipo, \"User\", DateEdit, Saldo) VALUES (?, '01', ?, ?, NULL, "
                             "'', 'C1        ', '', '04', '', '', '', 1000000, 0, 0, 130000, 0, 0, '01', '  ', ' ', ' ', "
                             "'', 0, 0, 'Supervisor', ?, 0)");
    BareStatement line(db, "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, "
                           "PrecioVenta, Descuento, Referencia, Naturaleza, TextCustom1, TextCustom2, TextCustom3, "
                           "TextCustom4, TextCustom5, TextCustom6, TextCustom7, TextCustom8, TextCustom9, TextCustom10) "
                           "VALUES (?, ?, '01', 10000, 0, 10, 0, '', 2, '', '', '', '', '', '', '', '', '', '')");
    BareStatement counter(db, "UPDATE TipoTransaccion SET Correlativo = ? WHERE Codigo = '01'");
    BareStatement stock(db, "UPDATE ControlBodegas SET Existencia = Existencia - 10000 WHERE Bodega = '01' AND "
                            "CodigoArticulo = ?");
    BareStatement lastSale(db, "UPDATE Articulos SET FechaUltVenta = ?, ValorUltVenta = 10 WHERE CodigoArticulo = ?");
    BareStatement balance(db, "UPDATE Cuentas SET SaldoCliente = SaldoCliente + 1130000 WHERE Cuenta = 'C1        '");
    BareStatement saldo(db, "UPDATE Transaccion SET Saldo = Saldo + 1130000 WHERE CONTROL = ?");
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    return millisecondsOf([&] {
               for (int i = 0; i < count; ++i, ++serial) {
                   begin.run();
                   key.run();
                   const QString control = QString::number(sqlite3_last_insert_rowid(db)).rightJustified(20);
                   const QString number = QStringLiteral("B%1").arg(serial).rightJustified(8);
                   const QString date =
                       QDate(QDate::currentDate().year(), 1 + serial % 12, 1 + serial % 28).toString(Qt::ISODate);
                   header.text(1, control).text(2, number).text(3, date).text(4, today).run();
                   for (int j = 0; j < Lines; ++j) {
                       line.text(1, control).text(2, article(j)).run();
                       stock.text(1, article(j)).run();
                       lastSale.text(1, date).text(2, article(j)).run();
                   }
                   counter.text(1, number).run();
                   balance.run();
                   saldo.text(1, control).run();
                   commit.run();
               }
           });
}

// Milliseconds per sale in the best round of each: through the collection, and
// bare. A durable save waits on the disk, and a shared disk's slow moments fall
// on whichever way is saving then.
std::pair<double, double> timeSaves(clsTransacciones& documents, db::Connection& year, int& serial)
{
    saveThroughCollection(documents, serial, WarmUpSaves);
    double project = 1e12;
    double bare = 1e12;
    for (int round = 0; round < Rounds; ++round) {
        project = std::min(project, saveThroughCollection(documents, serial, SavesPerRound) / SavesPerRound);
        bare = std::min(bare, saveBare(year, serial, SavesPerRound) / SavesPerRound);
    }
    return {project, bare};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int documents = int(bench::sizeArgument(argc, argv, 1, 100000, 200));
    bench::BenchCompany bench;
    const std::shared_ptr<clsAnno>& year = bench.year;
    db::Connection& yearFile = *year->Connection();
    writeMasters(yearFile);
    clsTransacciones& collection = clsTransacciones::of(*year);
    collection.TipoTransacciones().Refresh();

    std::printf("documents_bench: ten-line credit sales in a year of %d documents, encrypted, on disk\n", documents);
    int serial = 1;
    const int small = std::min(1000, documents);
    fillYear(yearFile, 1, small);
    const auto [saveSmall, bareSmall] = timeSaves(collection, yearFile, serial);
    fillYear(yearFile, small + 1, documents);
    const auto [saveLarge, bareLarge] = timeSaves(collection, yearFile, serial);
    printFigure("save a ten-line credit sale at 1,000 documents", saveSmall, bareSmall);
    printFigure("save a ten-line credit sale at the full year", saveLarge, bareLarge);
    std::printf("  %-46s full year / 1,000 documents %6.2f x\n", "saving cost as the year grows", saveLarge / saveSmall);
    bench.year.reset();
    bench.company->CloseEmpresa();
    return 0;
}
