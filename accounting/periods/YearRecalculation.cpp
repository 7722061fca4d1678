#include "accounting/periods/YearRecalculation.h"

#include "ShippedStockQueries.h"

#include "datalayer/company/YearSchema.h"
#include "datalayer/documents/OpenBalances.h"
#include "datalayer/documents/PostingRules.h"
#include "datalayer/frame/StoredFigures.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/stock/ArticleCost.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QMap>

namespace nv {

namespace {

db::Recordset rows(db::Connection& connection, const QString& sql)
{
    return staticRows(db::Command(connection, sql));
}

using figures::amount;
using figures::ColumnOf;
using figures::number;


struct Article {
    qint64 rowId = 0;
    bool stocked = false;
    Currency stock;
    double average = 0;
    Value fechaCompra, fechaVenta;
    double valorCompra = 0, valorVenta = 0;
    // As stored, to write only what changed.
    Currency storedStock;
    double storedAverage = 0, storedCompra = 0, storedVenta = 0;
    Value storedFechaCompra, storedFechaVenta;
};

bool sameDate(const Value& a, const Value& b)
{
    return a.isNull() == b.isNull() && (a.isNull() || a.toDate() == b.toDate());
}


const QString WarehouseStockQuery = QStringLiteral("SQLrccINVExistenciaControlBodega");
const QString StockLinesQuery = QStringLiteral("SQLDetArtInventarios");

// The stock of the lines by article code and warehouse, as the lines spell them.
using WarehouseSums = QHash<std::pair<QString, QString>, Currency>;

// The moving-average walk over the stock lines in the query's order; with
// `sums`, it also adds up each line's quantity by article and warehouse.
void walkLines(db::Recordset& lines, QHash<QString, Article>& articles, QMap<qint64, double>& lineCosts,
               WarehouseSums* sums)
{
    const ColumnOf articleCode(lines, QStringLiteral("CodigoArticulo"));
    const ColumnOf nature(lines, QStringLiteral("Naturaleza"));
    const ColumnOf transfer(lines, QStringLiteral("IsTraslado"));
    const ColumnOf quantityOf(lines, QStringLiteral("Cantidad"));
    const ColumnOf costOf(lines, QStringLiteral("PrecioCosto"));
    const ColumnOf saleOf(lines, QStringLiteral("PrecioVenta"));
    const ColumnOf dateOf(lines, QStringLiteral("Fecha"));
    const ColumnOf id(lines, QStringLiteral("ID_DETARTICULO"));
    const ColumnOf warehouseOf(lines, QStringLiteral("Bodega"));
    for (; !lines.eof(); lines.moveNext()) {
        const Value code = articleCode();
        // Every line counts in its warehouse, whether or not the walk finds its article;
        // a line without article, warehouse or quantity counts nowhere.
        if (sums) {
            const Value warehouse = warehouseOf();
            const Value quantity = quantityOf();
            if (!code.isNull() && !warehouse.isNull() && !quantity.isNull())
                (*sums)[{code.textOr(), warehouse.textOr()}] +=
                    number(nature()) == 1 ? amount(quantity) : -amount(quantity);
        }
        const auto found = articles.find(code.textOr());
        if (found == articles.end())
            continue;
        Article& a = *found;
        PostingFlags type;
        type.naturaleza = static_cast<qint16>(number(nature()));
        type.isTraslado = number(transfer()) != 0;
        if (type.naturaleza != 1 && type.naturaleza != 2)
            continue;
        const bool entry = type.naturaleza == 1;
        const Currency quantity = amount(quantityOf());
        const Value storedCost = costOf();
        const double cost = number(storedCost);
        const Value fecha = dateOf();
        if (!a.stocked) {
            // Posting keeps no figure of a service; its last purchase and sale are still dated.
            if (entry) {
                a.fechaCompra = fecha;
                a.valorCompra = cost;
            } else {
                a.fechaVenta = fecha;
                a.valorVenta = number(saleOf());
            }
            continue;
        }
        const postingrules::CostMove move = postingrules::costMove(type);
        if (move == postingrules::CostMove::Entry) {
            a.average = ArticleCost::afterEntry(a.stock, a.average, quantity, cost);
            a.fechaCompra = fecha;
            a.valorCompra = cost;
        } else {
            if (move == postingrules::CostMove::Exit) {
                a.fechaVenta = fecha;
                a.valorVenta = number(saleOf());
            }
            // Exits and transfers record the average cost they moved the stock at.
            if (cost != a.average || storedCost.isNull())
                lineCosts.insert(id().toInt64(), a.average);
        }
        a.stock += entry ? quantity : -quantity;
    }
}

bool isShipped(const db::QueryStore& queries, const QString& name, const char* shippedText)
{
    return queries.sqlText(name).trimmed() == QString::fromUtf8(shippedText).trimmed();
}

// The shipped warehouse query's own rows, its sums taken from the walk: codes
// the lines spell otherwise than their article meet it as the query's join does.
void writeWarehouseStock(db::Connection& connection, const WarehouseSums& sums)
{
    const QString collation = db::textCollationClause();
    connection.executeScript(QStringLiteral("CREATE TEMP TABLE nv_warehouse_stock "
                                            "(CodigoArticulo TEXT %1, Bodega TEXT %1, Existencia INTEGER)")
                                 .arg(collation));
    db::Command add(connection, QStringLiteral("INSERT INTO temp.nv_warehouse_stock VALUES (:a, :b, :e)"));
    for (auto sum = sums.cbegin(); sum != sums.cend(); ++sum)
        add.bind(QStringLiteral("a"), Value(sum.key().first))
            .bind(QStringLiteral("b"), Value(sum.key().second))
            .bind(QStringLiteral("e"), Value(*sum))
            .execute();
    connection.executeScript(QStringLiteral(
        "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
        "SELECT a.CodigoArticulo, b.Bodega, COALESCE(CASE WHEN COALESCE(a.Tipo, 0) < 3 "
        "AND trim(a.CodigoArticulo) <> '' THEN m.Existencia END, 0) "
        "FROM Articulos a CROSS JOIN Bodegas b LEFT JOIN (SELECT CodigoArticulo, Bodega, "
        "SUM(Existencia) AS Existencia FROM temp.nv_warehouse_stock GROUP BY CodigoArticulo, Bodega) m "
        "ON m.CodigoArticulo = a.CodigoArticulo AND m.Bodega = b.Bodega;"
        "DROP TABLE temp.nv_warehouse_stock"));
}

}  // namespace

void YearRecalculation::checkQueries() const
{
    db::QueryStore(m_connection, db::QueryStore::Layout::DataFile)
        .requirePermitted({QStringLiteral("SQLrccTotalSaldoCuenta"), QStringLiteral("SQLTransaccionesCredito"),
                           QStringLiteral("SQLDetDocCredito"), QStringLiteral("SQLrccSaldoCuentaEfectivo"),
                           QStringLiteral("SQLrccINVExistenciaControlBodega"), QStringLiteral("SQLDetArtInventarios")});
}

db::Recordset YearRecalculation::storedRows(const QString& query) const
{
    return staticRows(db::QueryStore(m_connection, db::QueryStore::Layout::DataFile).command(query, QStringList()));
}

void YearRecalculation::removeOrphans(const QDateTime& stamp)
{
    const yearschema::SetAsideTables& prefixes = yearschema::setAsideTables();
    // Zero-padded, so that two different moments never spell the same name; a
    // second run within the same second takes the next free one.
    const db::Catalogue catalogue(m_connection);
    QDateTime moment = stamp;
    QString suffix = moment.toString(QStringLiteral("yyyyMMddHHmmss"));
    while (catalogue.tableExists(prefixes.lines + suffix) || catalogue.tableExists(prefixes.serials + suffix)
           || catalogue.tableExists(prefixes.orphanApplications + suffix)
           || catalogue.tableExists(prefixes.unpaidApplications + suffix)) {
        moment = moment.addSecs(1);
        suffix = moment.toString(QStringLiteral("yyyyMMddHHmmss"));
    }
    const QString orphanApplication =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM Transaccion t WHERE t.CONTROL = DetDocumentos.CONTROL)");
    const QString unpaidApplication =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM Transaccion t WHERE t.CONTROL = DetDocumentos.Numero)");
    // Every copy is taken before anything goes. Each orphan is looked for once,
    // by the copy of its table; the later statements take the copies' keys.
    m_connection.executeScript(
        QStringLiteral("CREATE TABLE \"%1\" AS SELECT d.*, t.* FROM DetArticulos d LEFT JOIN Transaccion t "
                       "ON t.CONTROL = d.CONTROL WHERE t.CONTROL IS NULL;"
                       "CREATE TABLE \"%2\" AS SELECT * FROM DetSeries WHERE ID_DETARTICULO IN "
                       "(SELECT ID_DETARTICULO FROM \"%1\");"
                       "CREATE TABLE \"%3\" AS SELECT * FROM DetDocumentos WHERE %5;"
                       "CREATE TABLE \"%4\" AS SELECT * FROM DetDocumentos WHERE %6;"
                       "DELETE FROM DetSeries WHERE ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM \"%1\");"
                       "DELETE FROM DetArticulos WHERE ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM \"%1\");"
                       "DELETE FROM DetDocumentos WHERE ID IN (SELECT ID FROM \"%3\") "
                       "OR ID IN (SELECT ID FROM \"%4\");")
            .arg(prefixes.lines + suffix, prefixes.serials + suffix, prefixes.orphanApplications + suffix,
                 prefixes.unpaidApplications + suffix, orphanApplication, unpaidApplication));
}

void YearRecalculation::documentBalances()
{
    OpenBalances(m_connection).recompute();
}

void YearRecalculation::cashBalances()
{
    // A cash account the query leaves out holds nothing.
    QHash<QString, Currency> balances;
    for (db::Recordset row = storedRows(QStringLiteral("SQLrccSaldoCuentaEfectivo")); !row.eof(); row.moveNext())
        balances.insert(row.field(QStringLiteral("CuentaEfectivo")).textOr(), amount(row, QStringLiteral("Saldo")));
    db::Command write(m_connection, QStringLiteral("UPDATE Efectivos SET Saldo = :s WHERE rowid = :id"));
    for (db::Recordset cash = rows(m_connection, QStringLiteral("SELECT rowid, Efectivo, Saldo FROM Efectivos"));
         !cash.eof(); cash.moveNext()) {
        const Currency saldo = balances.value(cash.field(1).textOr());
        const Value stored = cash.field(2);
        if (saldo != amount(stored) || stored.isNull())
            write.bind(QStringLiteral("s"), Value(saldo)).bind(QStringLiteral("id"), cash.field(0)).execute();
    }
}

void YearRecalculation::stock()
{
    QHash<QString, Article> articles;
    for (db::Recordset row = rows(m_connection,
                                  QStringLiteral("SELECT rowid, CodigoArticulo, Tipo, CostoPromedio, Existencia, "
                                                 "FechaUltCompra, ValorUltCompra, FechaUltVenta, ValorUltVenta "
                                                 "FROM Articulos"));
         !row.eof(); row.moveNext()) {
        const QString code = row.field(QStringLiteral("CodigoArticulo")).textOr();
        Article& a = articles[code];
        a.rowId = row.field(0).toInt64();
        a.stocked = postingrules::movesStock(code, static_cast<qint16>(number(row, QStringLiteral("Tipo"))));
        a.fechaCompra = a.storedFechaCompra = row.field(QStringLiteral("FechaUltCompra"));
        a.fechaVenta = a.storedFechaVenta = row.field(QStringLiteral("FechaUltVenta"));
        a.storedStock = amount(row, QStringLiteral("Existencia"));
        a.storedAverage = number(row, QStringLiteral("CostoPromedio"));
        a.storedCompra = number(row, QStringLiteral("ValorUltCompra"));
        a.storedVenta = number(row, QStringLiteral("ValorUltVenta"));
    }

    // One row for every article and warehouse, as posting expects to find.
    // While the year holds the stock queries the program ships, the walk over
    // the lines adds up what the warehouse query would, and the year is read
    // once; a query the company replaced runs as it stands.
    m_connection.executeScript(QStringLiteral("DELETE FROM ControlBodegas"));
    const db::QueryStore queries(m_connection, db::QueryStore::Layout::DataFile);
    const bool shipped = isShipped(queries, WarehouseStockQuery, periods::shipped::WarehouseStock)
                         && isShipped(queries, StockLinesQuery, periods::shipped::StockLines);
    if (!shipped)
        queries
            .framedCommand(WarehouseStockQuery,
                           QStringLiteral("INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
                                          "SELECT CodigoArticulo, Bodega, COALESCE(Existencia, 0) FROM (%1)"),
                           {QStringLiteral("ControlBodegas")})
            .execute();

    // The lines come in date order; their costs are written afterwards in key
    // order, so that a large year's lines are not rewritten at random.
    QMap<qint64, double> lineCosts;
    WarehouseSums sums;
    db::Recordset lines = storedRows(StockLinesQuery);
    walkLines(lines, articles, lineCosts, shipped ? &sums : nullptr);
    if (shipped)
        writeWarehouseStock(m_connection, sums);

    db::Command lineCost(m_connection,
                         QStringLiteral("UPDATE DetArticulos SET PrecioCosto = :p WHERE ID_DETARTICULO = :id"));
    for (auto cost = lineCosts.cbegin(); cost != lineCosts.cend(); ++cost)
        lineCost.bind(QStringLiteral("p"), Value(*cost)).bind(QStringLiteral("id"), Value(cost.key())).execute();
    db::Command article(m_connection,
                        QStringLiteral("UPDATE Articulos SET Existencia = :e, CostoPromedio = :c, "
                                       "FechaUltCompra = :fc, ValorUltCompra = :vc, FechaUltVenta = :fv, "
                                       "ValorUltVenta = :vv WHERE rowid = :id"));
    for (const Article& a : std::as_const(articles)) {
        if (a.stock == a.storedStock && a.average == a.storedAverage && a.valorCompra == a.storedCompra
            && a.valorVenta == a.storedVenta && sameDate(a.fechaCompra, a.storedFechaCompra)
            && sameDate(a.fechaVenta, a.storedFechaVenta))
            continue;
        article.bind(QStringLiteral("e"), Value(a.stock))
            .bind(QStringLiteral("c"), Value(a.average))
            .bind(QStringLiteral("fc"), a.fechaCompra.isNull() ? Value() : Value(a.fechaCompra.toDate()))
            .bind(QStringLiteral("vc"), Value(a.valorCompra))
            .bind(QStringLiteral("fv"), a.fechaVenta.isNull() ? Value() : Value(a.fechaVenta.toDate()))
            .bind(QStringLiteral("vv"), Value(a.valorVenta))
            .bind(QStringLiteral("id"), Value(a.rowId))
            .execute();
    }
}

}  // namespace nv
