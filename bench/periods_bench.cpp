// Recalculating a year (clsPROCCalc::ReActualizar: document, party, cash and
// stock figures by posting's rules) on an encrypted company on disk, beside
// bare SQLite doing the same reads, sums, moving-average pass and writes on the
// same file in the same run. Both start from figures set to zero, so that both
// write every figure back.
//     periods_bench [documents]
#include "accounting/periods/clsPROCCalc.h"
#include "datalayer/stock/ArticleCost.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

constexpr int Articles = 50;
constexpr int Rounds = 3;

// A year of `count` documents: a third credit purchases and a third credit
// sales of five lines each, a third receipts applying a payment to a sale.
void fillYear(db::Connection& year, int count)
{
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Appcxp, AppInventarios, Gui) VALUES"
        " ('B1', 'Venta', 2, 1, 0, 1, 1), ('B3', 'Compra', 1, 0, 1, 1, 0), ('B5', 'Recibo', 1, 1, 0, 0, 2);"
        "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('B0', 'Contado', 0), ('B9', 'Credito', 30);"
        "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('BI', 'Cobros', 1);"
        "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('B1', 'Medida');"
        "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('C1        ', 'Cliente', 0, 0, '01', '00', '00')"));
    db::Transaction tx(year);
    db::Command(year, QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :a) "
                          "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) "
                          "SELECT printf('BA%03d', i), 'Articulo', 1, 0, 0 FROM n"))
        .bind(QStringLiteral("a"), Value(Articles))
        .execute();
    const auto run = [&](const QString& sql) {
        db::Command command(year, sql);
        const QList<std::pair<QString, Value>> values = {{QStringLiteral("count"), Value(count)},
                                                         {QStringLiteral("articles"), Value(Articles)},
                                                         {QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), 1, 1))}};
        for (const auto& [name, value] : values)
            if (sql.contains(QLatin1Char(':') + name))
                command.bind(name, value);
        command.execute();
    };
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
                       "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, FormaPago, CodigoFlujo, Bodega,"
                       " ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo)"
                       " SELECT printf('%20d', i), CASE i % 3 WHEN 0 THEN 'B3' WHEN 1 THEN 'B1' ELSE 'B5' END,"
                       " printf('%8d', i), date(:first, '+' || (i * 365 / :count) || ' days'), 'C1        ',"
                       " CASE i % 3 WHEN 2 THEN 'B0' ELSE 'B9' END, CASE i % 3 WHEN 2 THEN 'BI' ELSE '' END, 'B1',"
                       " 1000000, 0, 0, 130000, 0, 0, 0 FROM n"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count), "
                       "k(j) AS (VALUES (0), (1), (2), (3), (4)) "
                       "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta)"
                       " SELECT printf('%20d', i), printf('BA%03d', 1 + (i * 7 + j) % :articles), 'B1',"
                       " CASE i % 3 WHEN 0 THEN 30000 ELSE 10000 END, 5 + (i % 11) / 7.0, 20 FROM n, k"
                       " WHERE i % 3 <> 2"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
                       "INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal)"
                       " SELECT printf('%20d', i), :first, printf('%20d', i - 1), 0, 500000 FROM n WHERE i % 3 = 2"));
    tx.commit();
}

void zeroFigures(db::Connection& year)
{
    year.executeScript(QStringLiteral(
        "UPDATE Transaccion SET Saldo = 0; UPDATE DetDocumentos SET SaldoAnterior = 0;"
        "UPDATE Cuentas SET SaldoCliente = 0, SaldoProveedor = 0; UPDATE Efectivos SET Saldo = 0;"
        "UPDATE Articulos SET CostoPromedio = 0, Existencia = 0, ValorUltCompra = 0, ValorUltVenta = 0;"
        "UPDATE DetArticulos SET PrecioCosto = 0 WHERE CONTROL IN (SELECT CONTROL FROM Transaccion WHERE Codigo = 'B1')"));
}

QString columnText(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
}

// The same work by bare statements: documents and payments, parties, cash, stock and cost.
void recalculateBare(sqlite3* db, int stamp)
{
    const auto exec = [&](const QString& sql) {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("exec", db);
    };
    const QString suffix = QStringLiteral("b%1").arg(stamp);
    exec(QStringLiteral(
             "BEGIN IMMEDIATE; CREATE TABLE detartnc%1 AS SELECT d.*, t.* FROM DetArticulos d LEFT JOIN Transaccion t"
             " ON t.CONTROL = d.CONTROL WHERE t.CONTROL IS NULL; CREATE TABLE detdocnc%1 AS SELECT * FROM DetDocumentos"
             " WHERE NOT EXISTS (SELECT 1 FROM Transaccion t WHERE t.CONTROL = DetDocumentos.CONTROL);"
             " CREATE TABLE detdocnn%1 AS SELECT * FROM DetDocumentos WHERE NOT EXISTS (SELECT 1 FROM Transaccion t"
             " WHERE t.CONTROL = DetDocumentos.Numero); COMMIT")
             .arg(suffix));

    exec(QStringLiteral("BEGIN IMMEDIATE"));
    struct Doc {
        QString cuenta;
        qint64 saldo, stored;
        int cxc, flujo;
    };
    QList<Doc> docs;
    QHash<QString, qsizetype> byControl;
    QHash<QString, qint64> cliente;
    {
        BareStatement read(db, "SELECT t.CONTROL, t.Cuenta, t.Saldo, t.ValorBruto - t.ValorDescuento + t.ValorExento"
                               " + t.ValorImpuesto + t.ValorAjeno, tt.Naturaleza, tt.Appcxc, fp.Dias, f.TipoMovimiento"
                               " FROM Transaccion t LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo"
                               " LEFT JOIN FormasPago fp ON fp.FormaPago = t.FormaPago"
                               " LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo");
        while (sqlite3_step(read.handle()) == SQLITE_ROW) {
            sqlite3_stmt* s = read.handle();
            const bool credit = sqlite3_column_int(s, 6) > 0;
            const int cxc = sqlite3_column_int(s, 5) != 0 && credit ? (sqlite3_column_int(s, 4) == 2 ? 1 : -1) : 0;
            const qint64 total = sqlite3_column_int64(s, 3);
            Doc doc{columnText(s, 1), total * cxc, sqlite3_column_int64(s, 2), sqlite3_column_int(s, 5),
                    sqlite3_column_int(s, 7)};
            cliente[doc.cuenta] += doc.saldo;
            byControl.insert(columnText(s, 0), docs.size());
            docs << doc;
        }
    }
    {
        BareStatement read(db, "SELECT a.ID, a.CONTROL, a.Numero, a.ValorTotal FROM DetDocumentos a JOIN Transaccion p"
                               " ON p.CONTROL = a.CONTROL ORDER BY p.Fecha, p.CONTROL COLLATE BINARY, a.ID");
        BareStatement write(db, "UPDATE DetDocumentos SET SaldoAnterior = ? WHERE ID = ?");
        while (sqlite3_step(read.handle()) == SQLITE_ROW) {
            sqlite3_stmt* s = read.handle();
            const Doc& payer = docs[byControl.value(columnText(s, 1))];
            const auto paid = byControl.constFind(columnText(s, 2));
            qint64 before = 0;
            if (paid != byControl.cend()) {
                before = docs[*paid].saldo;
                if (payer.cxc && payer.flujo == 1) {
                    docs[*paid].saldo -= sqlite3_column_int64(s, 3);
                    cliente[docs[*paid].cuenta] -= sqlite3_column_int64(s, 3);
                }
            }
            write.integer(1, before).integer(2, sqlite3_column_int64(s, 0)).run();
        }
    }
    {
        BareStatement write(db, "UPDATE Transaccion SET Saldo = ? WHERE CONTROL = ?");
        for (auto it = byControl.cbegin(); it != byControl.cend(); ++it)
            if (docs[*it].saldo != docs[*it].stored)
                write.integer(1, docs[*it].saldo).text(2, it.key()).run();
        BareStatement party(db, "UPDATE Cuentas SET SaldoCliente = ? WHERE Cuenta = ?");
        for (auto it = cliente.cbegin(); it != cliente.cend(); ++it)
            party.integer(1, it.value()).text(2, it.key()).run();
    }
    exec(QStringLiteral("COMMIT; BEGIN IMMEDIATE; UPDATE Efectivos SET Saldo = COALESCE((SELECT SUM(CASE"
                        " f.TipoMovimiento WHEN 1 THEN t.ValorBruto WHEN 2 THEN -t.ValorBruto ELSE 0 END) FROM Transaccion t"
                        " LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo WHERE t.CuentaEfectivo = Efectivos.Efectivo), 0);"
                        " COMMIT; BEGIN IMMEDIATE"));

    struct Article {
        qint64 stock = 0;
        double average = 0;
    };
    QHash<QString, Article> articles;
    QMap<std::pair<QString, QString>, qint64> byWarehouse;
    {
        BareStatement read(db, "SELECT d.ID_DETARTICULO, d.CodigoArticulo, d.Cantidad, d.PrecioCosto, t.Bodega,"
                               " tt.Naturaleza FROM DetArticulos d JOIN Transaccion t ON t.CONTROL = d.CONTROL"
                               " JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo WHERE tt.AppInventarios <> 0"
                               " ORDER BY t.Fecha, t.CONTROL COLLATE BINARY, d.ID_DETARTICULO");
        BareStatement lineCost(db, "UPDATE DetArticulos SET PrecioCosto = ? WHERE ID_DETARTICULO = ?");
        while (sqlite3_step(read.handle()) == SQLITE_ROW) {
            sqlite3_stmt* s = read.handle();
            Article& a = articles[columnText(s, 1)];
            const qint64 quantity = sqlite3_column_int64(s, 2);
            const bool entry = sqlite3_column_int(s, 5) == 1;
            if (entry) {
                a.average = ArticleCost::afterEntry(Currency::fromRaw(a.stock), a.average, Currency::fromRaw(quantity),
                                                    sqlite3_column_double(s, 3));
            } else if (sqlite3_column_double(s, 3) != a.average) {
                lineCost.real(1, a.average).integer(2, sqlite3_column_int64(s, 0)).run();
            }
            a.stock += entry ? quantity : -quantity;
            byWarehouse[{columnText(s, 1), columnText(s, 4)}] += entry ? quantity : -quantity;
        }
    }
    exec(QStringLiteral("DELETE FROM ControlBodegas; INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia)"
                        " SELECT a.CodigoArticulo, b.Bodega, 0 FROM Articulos a CROSS JOIN Bodegas b"));
    BareStatement stock(db, "UPDATE ControlBodegas SET Existencia = ? WHERE CodigoArticulo = ? AND Bodega = ?");
    for (auto it = byWarehouse.cbegin(); it != byWarehouse.cend(); ++it)
        stock.integer(1, it.value()).text(2, it.key().first).text(3, it.key().second).run();
    BareStatement article(db, "UPDATE Articulos SET Existencia = ?, CostoPromedio = ? WHERE CodigoArticulo = ?");
    for (auto it = articles.cbegin(); it != articles.cend(); ++it)
        article.integer(1, it->stock).real(2, it->average).text(3, it.key()).run();
    exec(QStringLiteral("COMMIT"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int documents = int(bench::sizeArgument(argc, argv, 1, 100000, 60));
    bench::BenchCompany bench;
    db::Connection& yearFile = *bench.year->Connection();
    fillYear(yearFile, documents);
    std::printf("periods_bench: a year of %d documents (%d lines, %d payments), encrypted, on disk\n", documents,
                documents / 3 * 10, documents / 3);

    clsPROCCalc calc;
    int second = 0;
    calc.clock = [&second] { return QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(second++); };
    const YearRef year{bench.year->Connection(), bench.year->Year()};
    double project = 0;
    double bare = 0;
    for (int round = 0; round < Rounds; ++round) {
        zeroFigures(yearFile);
        project += millisecondsOf([&] {
            if (calc.ReActualizar(year).code != 1)
                fail("the recalculation failed");
        });
        zeroFigures(yearFile);
        bare += millisecondsOf([&] { recalculateBare(yearFile.nativeHandle(), round); });
    }
    printFigure("recalculation of the year (ReActualizar)", project / Rounds, bare / Rounds);
    return 0;
}
