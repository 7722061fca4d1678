#include "accounting/periods/YearRecalculation.h"

#include "accounting/periods/Statements.h"
#include "ShippedStockQueries.h"

#include "datalayer/company/YearSchema.h"
#include "datalayer/documents/PostingRules.h"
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

// The copies of orphan rows that removeOrphans() keeps in the year.
[[maybe_unused]] const bool Registered = yearschema::addResultCopies(
    {QStringLiteral("detartnc"), QStringLiteral("detsernc"), QStringLiteral("detdocnc"), QStringLiteral("detdocnn")});

db::Recordset rows(db::Connection& connection, const QString& sql)
{
    return staticRows(db::Command(connection, sql));
}

// An amount as stored: a column of a computed query comes as the stored whole
// number of ten-thousandths.
Currency amount(const Value& value)
{
    if (value.isNull())
        return {};
    return value.type() == Value::Type::Integer ? Currency::fromRaw(value.toInt64()) : value.toCurrency();
}

Currency amount(const db::Recordset& row, const QString& name)
{
    return amount(row.field(name));
}

double number(const Value& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

double number(const db::Recordset& row, const QString& name)
{
    return number(row.field(name));
}

// A column of the current row, its position found by name at its first use:
// a large year's rows are many, and a name searched for on each of them costs
// more than the row. An unknown name raises as the recordset's own search does.
class ColumnOf {
public:
    ColumnOf(const db::Recordset& rows, QString name) : m_rows(rows), m_name(std::move(name)) {}

    Value operator()() const
    {
        if (m_at < 0)
            m_at = position();
        return m_rows.field(m_at);
    }

private:
    int position() const
    {
        const QStringList names = m_rows.fieldNames();
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names[i].compare(m_name, Qt::CaseInsensitive) == 0)
                return int(i);
        m_rows.field(m_name);
        return -1;
    }

    const db::Recordset& m_rows;
    QString m_name;
    mutable int m_at = -1;
};

using periods::execute;

struct Party {
    Currency cliente;
    Currency proveedor;
};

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
    // Zero-padded, so that two different moments never spell the same name.
    const QString suffix = stamp.toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString orphanApplication =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM Transaccion t WHERE t.CONTROL = DetDocumentos.CONTROL)");
    const QString unpaidApplication =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM Transaccion t WHERE t.CONTROL = DetDocumentos.Numero)");
    // Every copy is taken before anything goes. Each orphan is looked for once,
    // by the copy of its table; the later statements take the copies' keys.
    m_connection.executeScript(
        QStringLiteral("CREATE TABLE \"detartnc%1\" AS SELECT d.*, t.* FROM DetArticulos d LEFT JOIN Transaccion t "
                       "ON t.CONTROL = d.CONTROL WHERE t.CONTROL IS NULL;"
                       "CREATE TABLE \"detsernc%1\" AS SELECT * FROM DetSeries WHERE ID_DETARTICULO IN "
                       "(SELECT ID_DETARTICULO FROM \"detartnc%1\");"
                       "CREATE TABLE \"detdocnc%1\" AS SELECT * FROM DetDocumentos WHERE %2;"
                       "CREATE TABLE \"detdocnn%1\" AS SELECT * FROM DetDocumentos WHERE %3;"
                       "DELETE FROM DetSeries WHERE ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM \"detartnc%1\");"
                       "DELETE FROM DetArticulos WHERE ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM \"detartnc%1\");"
                       "DELETE FROM DetDocumentos WHERE ID IN (SELECT ID FROM \"detdocnc%1\") "
                       "OR ID IN (SELECT ID FROM \"detdocnn%1\");")
            .arg(suffix, orphanApplication, unpaidApplication));
}

void YearRecalculation::documentBalances()
{
    openingBalances();
    partyBalances();
    chargePayments();
}

void YearRecalculation::openingBalances()
{
    // A document on a term without credit owes nothing.
    m_connection.executeScript(QStringLiteral("UPDATE Transaccion SET Saldo = 0 WHERE Saldo IS NOT 0 "
                                              "AND FormaPago IN (SELECT FormaPago FROM FormasPago WHERE Dias = 0)"));
    // One on credit starts at its total, signed by the sides its type moves: a
    // sale or purchase raises, a note against one lowers; a type on both sides
    // nets them, as posting does. A document whose type moves no open balance
    // owes nothing whatever its term; one on a term that is unknown keeps its Saldo.
    const QString opening = QStringLiteral(
        ":sign * (COALESCE(ValorBruto, 0) - COALESCE(ValorDescuento, 0) + COALESCE(ValorExento, 0)"
        " + COALESCE(ValorImpuesto, 0) + COALESCE(ValorAjeno, 0) + :perception * COALESCE(ValorPercepcion, 0))");
    for (db::Recordset type = rows(m_connection, QStringLiteral("SELECT Codigo, Naturaleza, Appcxc, Appcxp, AppPercepcion, "
                                                                "IsRetencion FROM TipoTransaccion"));
         !type.eof(); type.moveNext()) {
        PostingFlags flags;
        flags.appCxc = number(type, QStringLiteral("Appcxc")) != 0;
        flags.appCxp = number(type, QStringLiteral("Appcxp")) != 0;
        flags.naturaleza = static_cast<qint16>(number(type, QStringLiteral("Naturaleza")));
        const bool movesBalances = (flags.appCxc || flags.appCxp) && (flags.naturaleza == 1 || flags.naturaleza == 2);
        if (!movesBalances) {
            execute(m_connection, QStringLiteral("UPDATE Transaccion SET Saldo = 0 WHERE Codigo = :codigo AND Saldo IS NOT 0"),
                    {{QStringLiteral("codigo"), type.field(QStringLiteral("Codigo"))}});
            continue;
        }
        const postingrules::Sides own = postingrules::ownMoves(flags, qint16(1));
        const bool perception = number(type, QStringLiteral("AppPercepcion")) != 0
                                || number(type, QStringLiteral("IsRetencion")) != 0;
        execute(m_connection,
                QStringLiteral("UPDATE Transaccion SET Saldo = %1 WHERE Codigo = :codigo AND Saldo IS NOT %1 "
                               "AND FormaPago IN (SELECT FormaPago FROM FormasPago WHERE Dias > 0)")
                    .arg(opening),
                {{QStringLiteral("sign"), Value(own.receivable + own.payable)},
                 {QStringLiteral("perception"), Value(perception ? 1 : 0)},
                 {QStringLiteral("codigo"), type.field(QStringLiteral("Codigo"))}});
    }
}

void YearRecalculation::partyBalances()
{
    // Read while the documents hold their opening balances; an account the query leaves out owes nothing.
    QHash<QString, Party> balances;
    for (db::Recordset row = storedRows(QStringLiteral("SQLrccTotalSaldoCuenta")); !row.eof(); row.moveNext())
        balances.insert(row.field(QStringLiteral("Cuenta")).textOr(),
                        {amount(row, QStringLiteral("SaldoCliente")), amount(row, QStringLiteral("SaldoProveedor"))});
    db::Command write(m_connection,
                      QStringLiteral("UPDATE Cuentas SET SaldoCliente = :c, SaldoProveedor = :p WHERE rowid = :id"));
    for (db::Recordset accounts = rows(m_connection, QStringLiteral("SELECT rowid, Cuenta, SaldoCliente, SaldoProveedor "
                                                                    "FROM Cuentas"));
         !accounts.eof(); accounts.moveNext()) {
        const Party party = balances.value(accounts.field(1).textOr());
        const Value cliente = accounts.field(2);
        const Value proveedor = accounts.field(3);
        if (party.cliente != amount(cliente) || party.proveedor != amount(proveedor) || cliente.isNull()
            || proveedor.isNull())
            write.bind(QStringLiteral("c"), Value(party.cliente))
                .bind(QStringLiteral("p"), Value(party.proveedor))
                .bind(QStringLiteral("id"), accounts.field(0))
                .execute();
    }
}

void YearRecalculation::chargePayments()
{
    db::Recordset documents = storedRows(QStringLiteral("SQLTransaccionesCredito"));
    db::Recordset applications = storedRows(QStringLiteral("SQLDetDocCredito"));
    if (documents.eof() || applications.eof())
        return;
    struct Paid {
        QString control;
        Currency opening, saldo;
        int towardsZero = 0;  // what a payment's amount does to the balance: -1 lowers, +1 raises
    };
    QList<Paid> paid;
    QHash<QString, qsizetype> byControl;
    const ColumnOf appCxc(documents, QStringLiteral("Appcxc"));
    const ColumnOf appCxp(documents, QStringLiteral("Appcxp"));
    const ColumnOf documentNature(documents, QStringLiteral("Naturaleza"));
    const ColumnOf documentControl(documents, QStringLiteral("Control"));
    const ColumnOf documentSaldo(documents, QStringLiteral("Saldo"));
    for (; !documents.eof(); documents.moveNext()) {
        const bool cxc = number(appCxc()) != 0;
        const bool cxp = number(appCxp()) != 0;
        const auto naturaleza = static_cast<int>(number(documentNature()));
        Paid doc{documentControl().textOr(), amount(documentSaldo()), {}, 0};
        doc.saldo = doc.opening;
        // The paid document's own side decides: a sale or purchase comes down, a note against it comes up.
        if ((cxc && naturaleza == 2) || (cxp && naturaleza == 1))
            doc.towardsZero = -1;
        else if ((cxc && naturaleza == 1) || (cxp && naturaleza == 2))
            doc.towardsZero = 1;
        byControl.insert(doc.control, paid.size());
        paid << doc;
    }

    // Each application records the balance the ones charged before it left;
    // written afterwards in key order, as the applications come in date order.
    QMap<qint64, Currency> balancesFound;
    const ColumnOf applicationNumber(applications, QStringLiteral("Numero"));
    const ColumnOf applicationTotal(applications, QStringLiteral("ValorTotal"));
    const ColumnOf applicationBefore(applications, QStringLiteral("SaldoAnterior"));
    const ColumnOf applicationId(applications, QStringLiteral("ID"));
    for (; !applications.eof(); applications.moveNext()) {
        const auto found = byControl.constFind(applicationNumber().textOr());
        Currency before;
        if (found != byControl.cend()) {
            Paid& doc = paid[*found];
            before = doc.saldo;
            doc.saldo += amount(applicationTotal()).abs() * doc.towardsZero;
        }
        const Value stored = applicationBefore();
        if (amount(stored) != before || stored.isNull())
            balancesFound.insert(applicationId().toInt64(), before);
    }
    // One statement each for every row it writes.
    db::Command applicationWrite(m_connection,
                                 QStringLiteral("UPDATE DetDocumentos SET SaldoAnterior = :s WHERE ID = :id"));
    for (auto row = balancesFound.cbegin(); row != balancesFound.cend(); ++row)
        applicationWrite.bind(QStringLiteral("s"), Value(*row)).bind(QStringLiteral("id"), Value(row.key())).execute();

    db::Command documentWrite(m_connection, QStringLiteral("UPDATE Transaccion SET Saldo = :s WHERE CONTROL = :c"));
    for (const Paid& doc : std::as_const(paid))
        if (doc.saldo != doc.opening)
            documentWrite.bind(QStringLiteral("s"), Value(doc.saldo))
                .bind(QStringLiteral("c"), Value(doc.control))
                .execute();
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
