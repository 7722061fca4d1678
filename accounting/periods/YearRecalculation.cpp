#include "accounting/periods/YearRecalculation.h"

#include "accounting/periods/Statements.h"

#include "datalayer/documents/PostingRules.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/stock/ArticleCost.h"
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

// An amount as stored: a column of a computed query comes as the stored whole
// number of ten-thousandths.
Currency amount(const db::Recordset& row, const QString& name)
{
    const Value value = row.field(name);
    if (value.isNull())
        return {};
    return value.type() == Value::Type::Integer ? Currency::fromRaw(value.toInt64()) : value.toCurrency();
}

double number(const db::Recordset& row, const QString& name)
{
    const Value value = row.field(name);
    return value.isNull() ? 0.0 : value.toDouble();
}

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
    for (db::Recordset accounts = rows(m_connection, QStringLiteral("SELECT rowid, Cuenta, SaldoCliente, SaldoProveedor "
                                                                    "FROM Cuentas"));
         !accounts.eof(); accounts.moveNext()) {
        const Party party = balances.value(accounts.field(QStringLiteral("Cuenta")).textOr());
        if (party.cliente != amount(accounts, QStringLiteral("SaldoCliente"))
            || party.proveedor != amount(accounts, QStringLiteral("SaldoProveedor"))
            || accounts.field(QStringLiteral("SaldoCliente")).isNull()
            || accounts.field(QStringLiteral("SaldoProveedor")).isNull())
            execute(m_connection,
                    QStringLiteral("UPDATE Cuentas SET SaldoCliente = :c, SaldoProveedor = :p WHERE rowid = :id"),
                    {{QStringLiteral("c"), Value(party.cliente)},
                     {QStringLiteral("p"), Value(party.proveedor)},
                     {QStringLiteral("id"), accounts.field(0)}});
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
    for (; !documents.eof(); documents.moveNext()) {
        const bool cxc = number(documents, QStringLiteral("Appcxc")) != 0;
        const bool cxp = number(documents, QStringLiteral("Appcxp")) != 0;
        const auto naturaleza = static_cast<int>(number(documents, QStringLiteral("Naturaleza")));
        Paid doc{documents.field(QStringLiteral("Control")).textOr(), amount(documents, QStringLiteral("Saldo")), {}, 0};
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
    for (; !applications.eof(); applications.moveNext()) {
        const auto found = byControl.constFind(applications.field(QStringLiteral("Numero")).textOr());
        Currency before;
        if (found != byControl.cend()) {
            Paid& doc = paid[*found];
            before = doc.saldo;
            doc.saldo += amount(applications, QStringLiteral("ValorTotal")).abs() * doc.towardsZero;
        }
        if (amount(applications, QStringLiteral("SaldoAnterior")) != before
            || applications.field(QStringLiteral("SaldoAnterior")).isNull())
            balancesFound.insert(applications.field(QStringLiteral("ID")).toInt64(), before);
    }
    for (auto found = balancesFound.cbegin(); found != balancesFound.cend(); ++found)
        execute(m_connection, QStringLiteral("UPDATE DetDocumentos SET SaldoAnterior = :s WHERE ID = :id"),
                {{QStringLiteral("s"), Value(*found)}, {QStringLiteral("id"), Value(found.key())}});

    for (const Paid& doc : std::as_const(paid))
        if (doc.saldo != doc.opening)
            execute(m_connection, QStringLiteral("UPDATE Transaccion SET Saldo = :s WHERE CONTROL = :c"),
                    {{QStringLiteral("s"), Value(doc.saldo)}, {QStringLiteral("c"), Value(doc.control)}});
}

void YearRecalculation::cashBalances()
{
    // A cash account the query leaves out holds nothing.
    QHash<QString, Currency> balances;
    for (db::Recordset row = storedRows(QStringLiteral("SQLrccSaldoCuentaEfectivo")); !row.eof(); row.moveNext())
        balances.insert(row.field(QStringLiteral("CuentaEfectivo")).textOr(), amount(row, QStringLiteral("Saldo")));
    for (db::Recordset cash = rows(m_connection, QStringLiteral("SELECT rowid, Efectivo, Saldo FROM Efectivos"));
         !cash.eof(); cash.moveNext()) {
        const Currency saldo = balances.value(cash.field(QStringLiteral("Efectivo")).textOr());
        if (saldo != amount(cash, QStringLiteral("Saldo")) || cash.field(QStringLiteral("Saldo")).isNull())
            execute(m_connection, QStringLiteral("UPDATE Efectivos SET Saldo = :s WHERE rowid = :id"),
                    {{QStringLiteral("s"), Value(saldo)}, {QStringLiteral("id"), cash.field(0)}});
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
    m_connection.executeScript(QStringLiteral("DELETE FROM ControlBodegas"));
    db::QueryStore(m_connection, db::QueryStore::Layout::DataFile)
        .framedCommand(QStringLiteral("SQLrccINVExistenciaControlBodega"),
                       QStringLiteral("INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
                                      "SELECT CodigoArticulo, Bodega, COALESCE(Existencia, 0) FROM (%1)"),
                       {QStringLiteral("ControlBodegas")})
        .execute();

    // The lines come in date order; their costs are written afterwards in key
    // order, so that a large year's lines are not rewritten at random.
    QMap<qint64, double> lineCosts;
    db::Recordset lines = storedRows(QStringLiteral("SQLDetArtInventarios"));
    for (; !lines.eof(); lines.moveNext()) {
        const auto found = articles.find(lines.field(QStringLiteral("CodigoArticulo")).textOr());
        if (found == articles.end())
            continue;
        Article& a = *found;
        PostingFlags type;
        type.naturaleza = static_cast<qint16>(number(lines, QStringLiteral("Naturaleza")));
        type.isTraslado = number(lines, QStringLiteral("IsTraslado")) != 0;
        if (type.naturaleza != 1 && type.naturaleza != 2)
            continue;
        const bool entry = type.naturaleza == 1;
        const Currency quantity = amount(lines, QStringLiteral("Cantidad"));
        const double cost = number(lines, QStringLiteral("PrecioCosto"));
        const Value fecha = lines.field(QStringLiteral("Fecha"));
        if (!a.stocked) {
            // Posting keeps no figure of a service; its last purchase and sale are still dated.
            if (entry) {
                a.fechaCompra = fecha;
                a.valorCompra = cost;
            } else {
                a.fechaVenta = fecha;
                a.valorVenta = number(lines, QStringLiteral("PrecioVenta"));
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
                a.valorVenta = number(lines, QStringLiteral("PrecioVenta"));
            }
            // Exits and transfers record the average cost they moved the stock at.
            if (cost != a.average || lines.field(QStringLiteral("PrecioCosto")).isNull())
                lineCosts.insert(lines.field(QStringLiteral("ID_DETARTICULO")).toInt64(), a.average);
        }
        a.stock += entry ? quantity : -quantity;
    }

    for (auto cost = lineCosts.cbegin(); cost != lineCosts.cend(); ++cost)
        execute(m_connection, QStringLiteral("UPDATE DetArticulos SET PrecioCosto = :p WHERE ID_DETARTICULO = :id"),
                {{QStringLiteral("p"), Value(*cost)}, {QStringLiteral("id"), Value(cost.key())}});
    for (const Article& a : std::as_const(articles)) {
        if (a.stock == a.storedStock && a.average == a.storedAverage && a.valorCompra == a.storedCompra
            && a.valorVenta == a.storedVenta && sameDate(a.fechaCompra, a.storedFechaCompra)
            && sameDate(a.fechaVenta, a.storedFechaVenta))
            continue;
        execute(m_connection,
                QStringLiteral("UPDATE Articulos SET Existencia = :e, CostoPromedio = :c, FechaUltCompra = :fc, "
                               "ValorUltCompra = :vc, FechaUltVenta = :fv, ValorUltVenta = :vv WHERE rowid = :id"),
                {{QStringLiteral("e"), Value(a.stock)},
                 {QStringLiteral("c"), Value(a.average)},
                 {QStringLiteral("fc"), a.fechaCompra.isNull() ? Value() : Value(a.fechaCompra.toDate())},
                 {QStringLiteral("vc"), Value(a.valorCompra)},
                 {QStringLiteral("fv"), a.fechaVenta.isNull() ? Value() : Value(a.fechaVenta.toDate())},
                 {QStringLiteral("vv"), Value(a.valorVenta)},
                 {QStringLiteral("id"), Value(a.rowId)}});
    }
}

}  // namespace nv
