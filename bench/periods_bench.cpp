// The period workers on an encrypted company on disk, years of 10,000 and
// 100,000 documents, beside bare SQLite doing the same work on the same file
// in the same run:
// - recalculating the year (clsPROCCalc::ReActualizar: document, party, cash
//   and stock figures by posting's rules) beside the same reads, sums,
//   moving-average pass and writes; both start from figures set to zero, so
//   that both write every figure back, and the first round fails unless both
//   stored the same figures (receivables and payables alike);
// - the customer and the article month close of one month holding as many
//   documents at every size, beside bare statements writing the month's rows
//   from the previous month's and the month's own documents;
// - the carry-forward into the next year (masters, opening stock, open credit
//   documents, cash, then the next year's recalculation) beside bare
//   statements reading the year and writing the same rows in the next year's
//   file, then the bare recalculation of that year.
//     periods_bench [documents]
#include "accounting/periods/CarryForward.h"
#include "accounting/periods/clsPROCCalc.h"
#include "accounting/periods/clsPROCHistory.h"
#include "datalayer/company/clsAnnos.h"
#include "platform/db/QueryStore.h"
#include "datalayer/stock/ArticleCost.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QMap>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::bestOf;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

constexpr int Articles = 50;
constexpr int Rounds = 3;
// The month the closes measure holds as many documents at every size.
constexpr int Month = 6;
const qint64 InMonth = bench::sized(3000, 30);

void writeMasters(db::Connection& year)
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
    tx.commit();
}

// Documents [from, to]: a third credit purchases and a third credit sales of
// five lines each, a third receipts applying a payment to a sale; the first
// InMonth in the month measured, the others over the year's other months.
void fillYear(db::Connection& year, qint64 from, qint64 to)
{
    db::Transaction tx(year);
    const auto run = [&](const QString& sql) {
        db::Command command(year, sql);
        const QList<std::pair<QString, Value>> values = {{QStringLiteral("from"), Value(from)},
                                                         {QStringLiteral("to"), Value(to)},
                                                         {QStringLiteral("inMonth"), Value(InMonth)},
                                                         {QStringLiteral("month"), Value(Month)},
                                                         {QStringLiteral("articles"), Value(Articles)},
                                                         {QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), 1, 1))}};
        for (const auto& [name, value] : values)
            if (sql.contains(QLatin1Char(':') + name))
                command.bind(name, value);
        command.execute();
    };
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to) "
                       "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, FormaPago, CodigoFlujo, Bodega,"
                       " ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo)"
                       " SELECT printf('%20d', i), CASE i % 3 WHEN 0 THEN 'B3' WHEN 1 THEN 'B1' ELSE 'B5' END,"
                       " printf('%8d', i), printf('%s-%02d-%02d', strftime('%Y', :first), CASE WHEN i <= :inMonth"
                       " THEN :month ELSE i % 11 + 1 + (i % 11 + 1 >= :month) END, 1 + i % 28), 'C1        ',"
                       " CASE i % 3 WHEN 2 THEN 'B0' ELSE 'B9' END, CASE i % 3 WHEN 2 THEN 'BI' ELSE '' END, 'B1',"
                       " 1000000, 0, 0, 130000, 0, 0, 0 FROM n"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to), "
                       "k(j) AS (VALUES (0), (1), (2), (3), (4)) "
                       "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta)"
                       " SELECT printf('%20d', i), printf('BA%03d', 1 + (i * 7 + j) % :articles), 'B1',"
                       " CASE i % 3 WHEN 0 THEN 30000 ELSE 10000 END, 5 + (i % 11) / 7.0, 20 FROM n, k"
                       " WHERE i % 3 <> 2"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to) "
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
    QHash<QString, qint64> proveedor;
    {
        BareStatement read(db, "SELECT t.CONTROL, t.Cuenta, t.Saldo, t.ValorBruto - t.ValorDescuento + t.ValorExento"
                               " + t.ValorImpuesto + t.ValorAjeno, tt.Naturaleza, tt.Appcxc, fp.Dias, f.TipoMovimiento,"
                               " tt.Appcxp FROM Transaccion t LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo"
                               " LEFT JOIN FormasPago fp ON fp.FormaPago = t.FormaPago"
                               " LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo");
        while (sqlite3_step(read.handle()) == SQLITE_ROW) {
            sqlite3_stmt* s = read.handle();
            const bool credit = sqlite3_column_int(s, 6) > 0;
            // A credit sale is owed by the customer, a credit purchase to the supplier.
            const int cxc = sqlite3_column_int(s, 5) != 0 && credit ? (sqlite3_column_int(s, 4) == 2 ? 1 : -1) : 0;
            const int cxp = sqlite3_column_int(s, 8) != 0 && credit ? (sqlite3_column_int(s, 4) == 1 ? 1 : -1) : 0;
            const qint64 total = sqlite3_column_int64(s, 3);
            Doc doc{columnText(s, 1), total * (cxc + cxp), sqlite3_column_int64(s, 2), sqlite3_column_int(s, 5),
                    sqlite3_column_int(s, 7)};
            cliente[doc.cuenta] += total * cxc;
            proveedor[doc.cuenta] += total * cxp;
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
        BareStatement party(db, "UPDATE Cuentas SET SaldoCliente = ?, SaldoProveedor = ? WHERE Cuenta = ?");
        for (auto it = cliente.cbegin(); it != cliente.cend(); ++it)
            party.integer(1, it.value()).integer(2, proveedor.value(it.key())).text(3, it.key()).run();
    }
    exec(QStringLiteral("COMMIT; BEGIN IMMEDIATE; UPDATE Efectivos SET Saldo = COALESCE((SELECT SUM(CASE"
                        " f.TipoMovimiento WHEN 1 THEN t.ValorBruto WHEN 2 THEN -t.ValorBruto ELSE 0 END) FROM Transaccion t"
                        " LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo WHERE t.CuentaEfectivo = Efectivos.Efectivo), 0);"
                        " COMMIT; BEGIN IMMEDIATE"));

    // The last purchase and sale of each article, as the recalculation stores them.
    struct Article {
        qint64 stock = 0;
        double average = 0;
        QString fechaCompra, fechaVenta;
        double compra = 0, venta = 0;
    };
    QHash<QString, Article> articles;
    QMap<std::pair<QString, QString>, qint64> byWarehouse;
    {
        BareStatement read(db, "SELECT d.ID_DETARTICULO, d.CodigoArticulo, d.Cantidad, d.PrecioCosto, t.Bodega,"
                               " tt.Naturaleza, d.PrecioVenta, t.Fecha FROM DetArticulos d JOIN Transaccion t ON t.CONTROL = d.CONTROL"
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
                a.fechaCompra = columnText(s, 7);
                a.compra = sqlite3_column_double(s, 3);
            } else {
                a.fechaVenta = columnText(s, 7);
                a.venta = sqlite3_column_double(s, 6);
                if (sqlite3_column_double(s, 3) != a.average)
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
    // An article without a purchase or a sale in the year keeps its stored date.
    BareStatement article(db, "UPDATE Articulos SET Existencia = ?1, CostoPromedio = ?2, FechaUltCompra ="
                              " COALESCE(?3, FechaUltCompra), ValorUltCompra = ?4, FechaUltVenta = COALESCE(?5,"
                              " FechaUltVenta), ValorUltVenta = ?6 WHERE CodigoArticulo = ?7");
    const auto date = [&](int index, const QString& value) {
        if (value.isEmpty())
            sqlite3_bind_null(article.handle(), index);
        else
            article.text(index, value);
    };
    for (auto it = articles.cbegin(); it != articles.cend(); ++it) {
        article.integer(1, it->stock).real(2, it->average).real(4, it->compra).real(6, it->venta).text(7, it.key());
        date(3, it->fechaCompra);
        date(5, it->fechaVenta);
        article.run();
    }
    exec(QStringLiteral("COMMIT"));
}

// The figures both ways write, as one digest: document and application
// balances, party and cash balances, stock by warehouse and article, each
// article's last purchase and sale, and the lines' costs.
QByteArray storedFigures(sqlite3* db)
{
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const char* sql : {"SELECT CONTROL, Saldo FROM Transaccion ORDER BY rowid",
                            "SELECT ID, SaldoAnterior FROM DetDocumentos ORDER BY ID",
                            "SELECT Cuenta, SaldoCliente, SaldoProveedor FROM Cuentas ORDER BY rowid",
                            "SELECT Efectivo, Saldo FROM Efectivos ORDER BY rowid",
                            "SELECT CodigoArticulo, Bodega, Existencia FROM ControlBodegas"
                            " ORDER BY CodigoArticulo, Bodega",
                            "SELECT CodigoArticulo, Existencia, CostoPromedio, FechaUltCompra, ValorUltCompra,"
                            " FechaUltVenta, ValorUltVenta FROM Articulos ORDER BY rowid",
                            "SELECT ID_DETARTICULO, PrecioCosto FROM DetArticulos ORDER BY ID_DETARTICULO"}) {
        BareStatement rows(db, sql);
        while (sqlite3_step(rows.handle()) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(rows.handle()); ++i) {
                digest.addData(QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(rows.handle(), i))));
                digest.addData("|");
            }
        }
        digest.addData("\n");
    }
    return digest.result();
}

QString isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// One calendar month close of the customer or the article balances; the months
// before it are built once first.
double monthClose(const YearRef& year, bool articles)
{
    clsPROCHistory history;
    history.CONNECTION = year;
    history.FECHAINICIAL = QDate(year.year, Month, 1);
    history.FECHAFINAL = history.FECHAINICIAL.addMonths(1).addDays(-1);
    const auto close = [&] {
        if ((articles ? history.CierreMensualArticulos() : history.CierreMensualCuentas()).code != 1)
            fail("the month close failed");
    };
    close();
    return bestOf(3, close);
}

// The month's rows of a balance table by bare statements: the previous month's
// rows (key, then its amounts as opening, in, out) plus the month's movements
// by key, written again. `movements` selects key, in, out [, value in, value out].
void writeBareMonthRows(sqlite3* db, const char* table, const char* key, const char* movementsSql, int amounts)
{
    const QDate first(QDate::currentDate().year(), Month, 1);
    QHash<QString, std::array<qint64, 6>> rows;
    const QByteArray previousSql = QByteArray("SELECT ") + key + (amounts == 2
        ? ", SaldoAnteriorC + CargosC - AbonosC, SaldoAnteriorP + CargosP - AbonosP FROM "
        : ", SaldoAnterior + Entradas - Salidas, SaldoAnteriorv + Entradasv - Salidasv FROM ") + table + " WHERE mes = ?";
    BareStatement previous(db, previousSql.constData());
    previous.integer(1, Month - 1);
    while (sqlite3_step(previous.handle()) == SQLITE_ROW) {
        auto& row = rows[columnText(previous.handle(), 0)];
        row[0] = sqlite3_column_int64(previous.handle(), 1);
        row[3] = sqlite3_column_int64(previous.handle(), 2);
    }
    BareStatement movements(db, movementsSql);
    movements.text(1, isoDate(first)).text(2, isoDate(first.addMonths(1)));
    while (sqlite3_step(movements.handle()) == SQLITE_ROW) {
        auto& row = rows[columnText(movements.handle(), 0)];
        row[1] += sqlite3_column_int64(movements.handle(), 1);
        row[2] += sqlite3_column_int64(movements.handle(), 2);
        row[4] += sqlite3_column_int64(movements.handle(), 3);
        row[5] += sqlite3_column_int64(movements.handle(), 4);
    }
    BareStatement clear(db, (QByteArray("DELETE FROM ") + table + " WHERE mes = ?").constData());
    clear.integer(1, Month).run();
    const QByteArray insertSql = QByteArray("INSERT INTO ") + table + " (mes, " + key + (amounts == 2
        ? ", SaldoAnteriorC, CargosC, AbonosC, SaldoAnteriorP, CargosP, AbonosP)"
        : ", SaldoAnterior, Entradas, Salidas, SaldoAnteriorv, Entradasv, Salidasv)") + " VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    BareStatement insert(db, insertSql.constData());
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        insert.integer(1, Month).text(2, it.key());
        for (int i = 0; i < 6; ++i)
            insert.integer(3 + i, (*it)[size_t(i)]);
        insert.run();
    }
}

// Best of three month closes by bare statements, each in one transaction.
double bareMonthClose(sqlite3* db, const char* table, const char* key, const char* movementsSql, int amounts)
{
    return bestOf(3, [&] {
        BareStatement(db, "BEGIN IMMEDIATE").run();
        writeBareMonthRows(db, table, key, movementsSql, amounts);
        BareStatement(db, "COMMIT").run();
    });
}

// The customer month close by bare statements: documents on credit at their
// whole total, receivable or payable, and the payments of the month, read
// over the date index.
double bareAccountsClose(sqlite3* db)
{
    return bareMonthClose(db, "SaldosCuentas", "Cuenta",
                          "SELECT k, SUM(c), SUM(a), SUM(cp), SUM(ap) FROM (SELECT k, CASE WHEN cxc <> 0 AND n = 2 THEN "
                          "v ELSE 0 END AS c, CASE WHEN cxc <> 0 AND n = 1 THEN v ELSE 0 END AS a, CASE WHEN cxp <> 0 AND "
                          "n = 1 THEN v ELSE 0 END AS cp, CASE WHEN cxp <> 0 AND n = 2 THEN v ELSE 0 END AS ap FROM "
                          "(SELECT t.Cuenta AS k, tt.Appcxc AS cxc, tt.Appcxp AS cxp, tt.Naturaleza AS n, t.ValorBruto - "
                          "t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno + CASE WHEN "
                          "tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END AS v FROM "
                          "Transaccion t CROSS JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo CROSS JOIN FormasPago fp "
                          "ON fp.FormaPago = t.FormaPago WHERE fp.Dias > 0 AND t.Fecha >= ?1 AND t.Fecha < ?2) UNION ALL "
                          "SELECT d.Cuenta, 0, CASE WHEN pt.Appcxc <> 0 AND f.TipoMovimiento = 1 THEN a.ValorTotal ELSE "
                          "0 END, 0, CASE WHEN pt.Appcxp <> 0 AND f.TipoMovimiento = 2 THEN a.ValorTotal ELSE 0 END FROM "
                          "Transaccion p CROSS JOIN DetDocumentos a ON a.CONTROL = p.CONTROL CROSS JOIN TipoTransaccion "
                          "pt ON pt.Codigo = p.Codigo CROSS JOIN Flujo f ON f.Flujo = p.CodigoFlujo CROSS JOIN "
                          "Transaccion d ON d.CONTROL = a.Numero WHERE p.Fecha >= ?1 AND p.Fecha < ?2) GROUP BY k",
                          2);
}

double bareArticlesClose(sqlite3* db)
{
    return bareMonthClose(db, "SaldosArticulos", "CodigoArticulo",
                          "SELECT d.CodigoArticulo, SUM(CASE WHEN tt.Naturaleza = 1 THEN d.Cantidad ELSE 0 END), "
                          "SUM(CASE WHEN tt.Naturaleza = 2 THEN d.Cantidad ELSE 0 END), CAST(ROUND(SUM(CASE WHEN "
                          "tt.Naturaleza = 1 THEN d.Cantidad * d.PrecioCosto ELSE 0 END)) AS INTEGER), CAST(ROUND(SUM(CASE "
                          "WHEN tt.Naturaleza = 2 THEN d.Cantidad * d.PrecioCosto ELSE 0 END)) AS INTEGER) FROM "
                          "Transaccion t CROSS JOIN DetArticulos d ON d.CONTROL = t.CONTROL CROSS JOIN TipoTransaccion tt "
                          "ON tt.Codigo = t.Codigo WHERE tt.AppInventarios <> 0 AND t.Fecha >= ?1 AND t.Fecha < ?2 "
                          "GROUP BY d.CodigoArticulo",
                          3);
}

// The next working year, made with the year's masters and opened beside it.
QList<QByteArray> columnsOf(sqlite3* db, const QByteArray& table)
{
    QList<QByteArray> names;
    BareStatement info(db, ("PRAGMA table_info(" + table + ")").constData());
    while (sqlite3_step(info.handle()) == SQLITE_ROW)
        names << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(info.handle(), 1))).toLower();
    return names;
}

// The source's rows of a master the target lacks, with the columns both have; `zeroed` start at 0.
void bareCopyMissing(sqlite3* source, sqlite3* target, const QByteArray& table, const QList<QByteArray>& keys,
                     const QList<QByteArray>& zeroed)
{
    const QList<QByteArray> targetColumns = columnsOf(target, table);
    QList<QByteArray> columns;
    for (const QByteArray& column : columnsOf(source, table))
        if (targetColumns.contains(column))
            columns << column;
    QList<QByteArray> places, conditions;
    for (qsizetype i = 0; i < columns.size(); ++i)
        places << "?" + QByteArray::number(i + 1);
    for (const QByteArray& key : keys)
        conditions << key + " = ?" + QByteArray::number(columns.indexOf(key.toLower()) + 1);
    BareStatement insert(target, ("INSERT INTO " + table + " (" + columns.join(", ") + ") SELECT " + places.join(", ")
                                  + " WHERE NOT EXISTS (SELECT 1 FROM " + table + " WHERE " + conditions.join(" AND ")
                                  + ")").constData());
    BareStatement read(source, ("SELECT " + columns.join(", ") + " FROM " + table).constData());
    while (sqlite3_step(read.handle()) == SQLITE_ROW) {
        for (int i = 0; i < columns.size(); ++i) {
            if (zeroed.contains(columns[i]))
                sqlite3_bind_int(insert.handle(), i + 1, 0);
            else
                sqlite3_bind_value(insert.handle(), i + 1, sqlite3_column_value(read.handle(), i));
        }
        insert.run();
    }
}

// The carry-forward by bare statements: masters, opening stock, open credit
// documents and cash written in one transaction of the next year's file, then
// that year recalculated as recalculateBare does.
void carryForwardBare(sqlite3* source, db::Connection& targetFile, int nextYear, int stamp)
{
    sqlite3* target = targetFile.nativeHandle();
    const QString opening = isoDate(QDate(nextYear, 1, 1));
    BareStatement(target, "BEGIN IMMEDIATE").run();
    const QList<std::tuple<QByteArray, QList<QByteArray>, QList<QByteArray>>> masters = {
        {"Articulos", {"CodigoArticulo"}, {}},      {"Bodegas", {"Bodega"}, {}},
        {"ControlBodegas", {"Bodega", "CodigoArticulo"}, {"existencia"}},
        {"Cuentas", {"Cuenta"}, {"saldocliente", "saldoproveedor"}},
        {"Efectivos", {"Efectivo"}, {"saldo"}},     {"Flujo", {"Flujo"}, {}},
        {"Lineas", {"Linea"}, {}},                  {"Marcas", {"Marca"}, {}},
        {"Sucursales", {"Cuenta", "SubCuenta"}, {}}, {"Grupos", {"Grupo"}, {}},
        {"Zonas", {"Zona"}, {}},                    {"TipoCuenta", {"TipoCuenta"}, {}},
        {"Vendedor", {"Vendedor"}, {}},             {"FormasPago", {"FormaPago"}, {}},
        {"TipoTransaccion", {"Codigo"}, {}}};
    for (const auto& [table, keys, zeroed] : masters)
        bareCopyMissing(source, target, table, keys, zeroed);
    const auto exec = [&](const char* sql) {
        if (sqlite3_exec(target, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("exec", target);
    };
    exec("INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Appcxp, AppInventarios, AppContabilidad, User)"
         " SELECT c, n, nat, cxc, cxp, inv, 0, 'SYSTEM' FROM (SELECT '99' c, 'Saldos Inventario' n, 1 nat, 0 cxc,"
         " 0 cxp, 1 inv UNION ALL SELECT '98', 'Saldos CXC', 2, 1, 0, 0 UNION ALL SELECT '97', 'Saldos CXP', 1, 0, 1, 0"
         " UNION ALL SELECT '90', 'Saldos NC CXC', 1, 1, 0, 0 UNION ALL SELECT '91', 'Saldos NC CXP', 2, 0, 1, 0"
         " UNION ALL SELECT '96', 'Saldos EFECTIVO', 2, 0, 0, 0) WHERE c NOT IN (SELECT Codigo FROM TipoTransaccion);"
         "INSERT INTO Cuentas (Cuenta, Nombre, ListaPrecios, Zona, TipoCuenta, Vendedor, SaldoCliente, SaldoProveedor)"
         " SELECT '9999999999', 'Saldos Inventario', 1, '00', '00', '00', 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Cuentas"
         " WHERE Cuenta = '9999999999');"
         "DELETE FROM DetArticulos WHERE substr(CONTROL, 1, 6) = 'SALINV';"
         "DELETE FROM Transaccion WHERE substr(CONTROL, 1, 6) IN ('SALINV', 'SALEFE') OR substr(CONTROL, 1, 5) = 'SALCX'");
    // Each kind of opening header names the columns the carry-forward writes;
    // the others keep the schema's defaults, as in the carry-forward's rows.
    const QByteArray opened = "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, DateEdit, ValorBruto, Saldo, User,"
                              " ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, ";
    BareStatement stockHeader(target, (opened + "Cuenta, FormaPago, CodigoFlujo, Bodega, Concepto) VALUES (?1, '99', ?1,"
                                                " ?2, ?2, 0, 0, 'SYSTEM', 0, 0, 0, 0, 0, '9999999999', '01', '00', ?3,"
                                                " 'Inventario inicial')").constData());
    BareStatement creditHeader(target, (opened + "Cuenta, FormaPago, Vendedor) VALUES (?, ?, ?, ?, ?, ?, ?, 'SYSTEM', 0, 0,"
                                                 " 0, 0, 0, ?, ?, ?)").constData());
    BareStatement cashHeader(target, (opened + "CodigoFlujo, CuentaEfectivo, Tipo) VALUES (?1, '96', ?1, ?2, ?2, ?3, 0,"
                                               " 'SYSTEM', 0, 0, 0, 0, 0, '01', ?4, 1)").constData());
    {
        BareStatement stock(source, "SELECT c.Bodega, c.CodigoArticulo, c.Existencia, a.CostoPromedio FROM"
                                    " ControlBodegas c JOIN Articulos a ON a.CodigoArticulo = c.CodigoArticulo"
                                    " ORDER BY c.Bodega, c.CodigoArticulo");
        BareStatement line(target, "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Cantidad, PrecioCosto,"
                                   " PrecioVenta, Referencia, Bodega, Naturaleza) VALUES (?, ?, ?, ?, 0, ' ', ?, 1)");
        BareStatement total(target, "UPDATE Transaccion SET ValorBruto = ? WHERE CONTROL = ?");
        QString warehouse;
        qint64 value = 0;
        while (sqlite3_step(stock.handle()) == SQLITE_ROW) {
            const QString bodega = columnText(stock.handle(), 0);
            if (bodega != warehouse) {
                if (!warehouse.isEmpty())
                    total.integer(1, value).text(2, QStringLiteral("SALINV") + warehouse).run();
                warehouse = bodega;
                value = 0;
                stockHeader.text(1, QStringLiteral("SALINV") + bodega).text(2, opening).text(3, bodega).run();
            }
            const qint64 quantity = sqlite3_column_int64(stock.handle(), 2);
            if (quantity == 0)
                continue;
            const double cost = sqlite3_column_double(stock.handle(), 3);
            line.text(1, QStringLiteral("SALINV") + bodega).text(2, columnText(stock.handle(), 1)).integer(3, quantity)
                .real(4, cost).text(5, bodega).run();
            value += Currency::fromDouble(cost * Currency::fromRaw(quantity).toDouble()).rounded(2, Rounding::HalfEven).raw();
        }
        if (!warehouse.isEmpty())
            total.integer(1, value).text(2, QStringLiteral("SALINV") + warehouse).run();
    }
    {
        BareStatement open(source, "SELECT t.CONTROL, t.Numero, t.Fecha, t.Cuenta, t.FormaPago, t.Vendedor, t.Saldo,"
                                   " tt.Appcxc FROM Transaccion t JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo"
                                   " JOIN FormasPago fp ON fp.FormaPago = t.FormaPago WHERE (tt.Appcxc <> 0 OR"
                                   " tt.Appcxp <> 0) AND fp.Dias > 0 AND t.Saldo <> 0 ORDER BY t.Fecha, t.CONTROL");
        while (sqlite3_step(open.handle()) == SQLITE_ROW) {
            sqlite3_stmt* s = open.handle();
            const qint64 saldo = sqlite3_column_int64(s, 6);
            const bool receivable = sqlite3_column_int(s, 7) != 0;
            const char* codigo = receivable ? (saldo > 0 ? "98" : "90") : (saldo > 0 ? "97" : "91");
            creditHeader.text(1, QStringLiteral("SALCX") + columnText(s, 0).trimmed()).text(2, QString::fromLatin1(codigo))
                .text(3, columnText(s, 1)).text(4, columnText(s, 2)).text(5, opening).integer(6, std::abs(saldo))
                .integer(7, saldo).text(8, columnText(s, 3)).text(9, columnText(s, 4)).text(10, columnText(s, 5)).run();
        }
    }
    {
        BareStatement cash(source, "SELECT Efectivo, Saldo FROM Efectivos WHERE Saldo <> 0 ORDER BY rowid");
        while (sqlite3_step(cash.handle()) == SQLITE_ROW) {
            const QString key = QStringLiteral("SALEFE") + columnText(cash.handle(), 0).trimmed();
            cashHeader.text(1, key).text(2, opening).integer(3, sqlite3_column_int64(cash.handle(), 1))
                .text(4, columnText(cash.handle(), 0)).run();
        }
    }
    const QByteArray snapshot = db::QueryStore(targetFile, db::QueryStore::Layout::DataFile)
                                   .sqlText(QStringLiteral("SQLCierreMensualCuentas"))
                                   .toUtf8();
    exec("DELETE FROM SaldosCuentas WHERE mes = 0");
    BareStatement months(target, ("INSERT INTO SaldosCuentas (mes, Cuenta, SaldoAnteriorC, SaldoAnteriorP, CargosC,"
                                  " CargosP, AbonosC, AbonosP) SELECT mes, Cuenta, SaldoAnteriorC, SaldoAnteriorP, CargosC,"
                                  " CargosP, AbonosC, AbonosP FROM (" + snapshot + ")").constData());
    months.integer(sqlite3_bind_parameter_index(months.handle(), ":mMes"), 0)
        .text(sqlite3_bind_parameter_index(months.handle(), ":mFechaI"), QStringLiteral("1900-01-01"))
        .text(sqlite3_bind_parameter_index(months.handle(), ":mFechaF"), isoDate(QDate(nextYear - 1, 12, 31)))
        .run();
    BareStatement(target, "COMMIT").run();
    recalculateBare(target, stamp);
}

// `second` names the backup tables of both ways apart across the sizes.
void measure(bench::BenchCompany& bench, clsAnno& next, qint64 documents, int& second)
{
    db::Connection& yearFile = *bench.year->Connection();
    std::printf("a year of %lld documents (%lld lines, %lld payments), %lld in the month closed:\n",
                static_cast<long long>(documents), static_cast<long long>(documents / 3 * 10),
                static_cast<long long>(documents / 3), static_cast<long long>(InMonth));
    clsPROCCalc calc;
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
        const QByteArray projectFigures = round == 0 ? storedFigures(yearFile.nativeHandle()) : QByteArray();
        zeroFigures(yearFile);
        bare += millisecondsOf([&] { recalculateBare(yearFile.nativeHandle(), second++); });
        if (round == 0 && storedFigures(yearFile.nativeHandle()) != projectFigures)
            fail("the recalculation and its bare baseline stored different figures");
    }
    printFigure("recalculation of the year (ReActualizar)", project / Rounds, bare / Rounds);
    printFigure("customer month close of one month", monthClose(year, false), bareAccountsClose(yearFile.nativeHandle()));
    printFigure("article month close of one month", monthClose(year, true), bareArticlesClose(yearFile.nativeHandle()));

    const YearRef target{next.Connection(), next.Year()};
    const double carried = bestOf(Rounds, [&] {
        if (CarryForward(calc).run(year, target).code != 1)
            fail("the carry-forward failed");
    });
    const double bareCarried = bestOf(Rounds, [&] {
        carryForwardBare(yearFile.nativeHandle(), *target.connection, target.year, second++);
    });
    const auto carriedRows = [&] {
        BareStatement count(target.connection->nativeHandle(), "SELECT (SELECT COUNT(*) FROM Transaccion WHERE"
                                                                " substr(CONTROL, 1, 3) = 'SAL') + (SELECT COUNT(*) FROM"
                                                                " DetArticulos WHERE substr(CONTROL, 1, 3) = 'SAL')");
        sqlite3_step(count.handle());
        return sqlite3_column_int64(count.handle(), 0);
    };
    const qint64 bareRows = carriedRows();
    if (CarryForward(calc).run(year, target).code != 1 || carriedRows() != bareRows || bareRows == 0)
        fail("the carry-forward and its bare baseline wrote different rows");
    printFigure("carry-forward into the next year", carried, bareCarried);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<qint64> sizes{bench::sized(10000, 60), bench::sized(100000, 120)};
    if (argc > 1)
        sizes = {std::max(InMonth, bench::sizeArgument(argc, argv, 1, 0, 0))};
    bench::BenchCompany bench;
    db::Connection& yearFile = *bench.year->Connection();
    writeMasters(yearFile);
    const std::shared_ptr<clsAnno> next = bench.openNextYear(true);
    std::printf("periods_bench: credit purchases and sales, receipts, %d articles, encrypted, on disk\n", Articles);
    qint64 filled = 0;
    int second = 0;
    for (const qint64 documents : sizes) {
        fillYear(yearFile, filled + 1, documents);
        filled = documents;
        measure(bench, *next, documents, second);
    }
    return 0;
}
