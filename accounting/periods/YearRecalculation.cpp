#include "accounting/periods/YearRecalculation.h"

#include "accounting/periods/Statements.h"

#include "datalayer/documents/PostingRules.h"
#include "datalayer/documents/StoredDocument.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/stock/ArticleCost.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QMap>

namespace nv {

namespace {

db::Recordset rows(db::Connection& connection, const QString& sql)
{
    return staticRows(db::Command(connection, sql));
}

Currency amount(const db::Recordset& row, const QString& name)
{
    const Value value = row.field(name);
    return value.isNull() ? Currency() : value.toCurrency();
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
    const QList<StoredDocument> docs = storeddocs::readHeaders(m_connection);
    QHash<QString, qsizetype> byControl;
    QList<Currency> saldo(docs.size());
    QList<bool> kept(docs.size(), false);
    QHash<QString, Party> parties;
    for (qsizetype i = 0; i < docs.size(); ++i) {
        const StoredDocument& doc = docs[i];
        byControl.insert(doc.control, i);
        if (!doc.dias && (doc.type.appCxc || doc.type.appCxp)) {
            // Posting refuses an open balance on a payment term it does not know: it stays as it is.
            saldo[i] = doc.saldo;
            kept[i] = true;
            continue;
        }
        const postingrules::Sides own = postingrules::ownMoves(doc.type, doc.dias);
        const Currency total = doc.total();
        saldo[i] = total * (own.receivable + own.payable);
        Party& party = parties[doc.cuenta];
        party.cliente += total * own.receivable;
        party.proveedor += total * own.payable;
    }

    // Charged in the order of the paying documents, so that each application
    // records the balance the earlier ones left. Generated keys order as plain text.
    db::Recordset applications =
        rows(m_connection, QStringLiteral("SELECT a.ID, a.CONTROL, a.Numero, a.ValorTotal, a.SaldoAnterior "
                                          "FROM DetDocumentos a JOIN Transaccion p ON p.CONTROL = a.CONTROL "
                                          "ORDER BY p.Fecha, p.CONTROL COLLATE BINARY, a.ID"));
    for (; !applications.eof(); applications.moveNext()) {
        const StoredDocument& payer = docs[byControl.value(applications.field(QStringLiteral("CONTROL")).textOr())];
        const auto paid = byControl.constFind(applications.field(QStringLiteral("Numero")).textOr());
        Currency before;
        if (paid != byControl.cend()) {
            const qsizetype p = *paid;
            before = saldo[p];
            const Currency valor = amount(applications, QStringLiteral("ValorTotal"));
            const postingrules::Sides moves = postingrules::applicationMoves(payer.type, payer.flujoMovimiento);
            const int change = moves.receivable + moves.payable;
            if (!kept[p])
                saldo[p] += valor * change;
            Party& party = parties[docs[p].cuenta];
            party.cliente += valor * moves.receivable;
            party.proveedor += valor * moves.payable;
        }
        if (amount(applications, QStringLiteral("SaldoAnterior")) != before
            || applications.field(QStringLiteral("SaldoAnterior")).isNull())
            execute(m_connection, QStringLiteral("UPDATE DetDocumentos SET SaldoAnterior = :s WHERE ID = :id"),
                    {{QStringLiteral("s"), Value(before)}, {QStringLiteral("id"), applications.field(QStringLiteral("ID"))}});
    }

    for (qsizetype i = 0; i < docs.size(); ++i)
        if (saldo[i] != docs[i].saldo)
            execute(m_connection, QStringLiteral("UPDATE Transaccion SET Saldo = :s WHERE CONTROL = :c"),
                    {{QStringLiteral("s"), Value(saldo[i])}, {QStringLiteral("c"), Value(docs[i].control)}});

    for (db::Recordset accounts = rows(m_connection, QStringLiteral("SELECT rowid, Cuenta, SaldoCliente, SaldoProveedor "
                                                                    "FROM Cuentas"));
         !accounts.eof(); accounts.moveNext()) {
        const Party party = parties.value(accounts.field(QStringLiteral("Cuenta")).textOr());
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

void YearRecalculation::cashBalances()
{
    // Opening balances (type 96) count whatever their concept; other documents
    // by their concept: income adds their total, expense takes it away.
    m_connection.executeScript(QStringLiteral(
        "UPDATE Efectivos SET Saldo = COALESCE((SELECT SUM(CASE WHEN t.Codigo = '96' THEN COALESCE(t.ValorBruto, 0) "
        "  WHEN f.TipoMovimiento IN (1, 2) THEN (CASE f.TipoMovimiento WHEN 1 THEN 1 ELSE -1 END) * ("
        "    COALESCE(t.ValorBruto, 0) - COALESCE(t.ValorDescuento, 0) + COALESCE(t.ValorExento, 0)"
        "    + COALESCE(t.ValorImpuesto, 0) + COALESCE(t.ValorAjeno, 0)"
        "    + CASE WHEN COALESCE(tt.AppPercepcion, 0) <> 0 OR COALESCE(tt.IsRetencion, 0) <> 0"
        "      THEN COALESCE(t.ValorPercepcion, 0) ELSE 0 END)"
        "  ELSE 0 END) FROM Transaccion t LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo"
        "  LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo WHERE t.CuentaEfectivo = Efectivos.Efectivo), 0)"));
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

    // Posting moves the stock of the header's warehouse (a transfer in's lines keep the origin's).
    QMap<std::pair<QString, QString>, Currency> byWarehouse;
    db::Recordset lines = rows(
        m_connection,
        QStringLiteral("SELECT d.ID_DETARTICULO, d.CodigoArticulo, d.Cantidad, d.PrecioCosto, d.PrecioVenta, t.Fecha, "
                       "t.Bodega, tt.Naturaleza, tt.IsTraslado FROM DetArticulos d "
                       "JOIN Transaccion t ON t.CONTROL = d.CONTROL JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
                       "WHERE tt.AppInventarios <> 0 AND tt.Naturaleza IN (1, 2) "
                       "ORDER BY t.Fecha, CASE WHEN substr(t.CONTROL, 1, 3) = 'SAL' THEN 0 ELSE 1 END, t.CONTROL COLLATE BINARY, "
                       "d.ID_DETARTICULO"));
    for (; !lines.eof(); lines.moveNext()) {
        const auto found = articles.find(lines.field(QStringLiteral("CodigoArticulo")).textOr());
        if (found == articles.end())
            continue;
        Article& a = *found;
        PostingFlags type;
        type.naturaleza = static_cast<qint16>(number(lines, QStringLiteral("Naturaleza")));
        type.isTraslado = number(lines, QStringLiteral("IsTraslado")) != 0;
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
                execute(m_connection,
                        QStringLiteral("UPDATE DetArticulos SET PrecioCosto = :p WHERE ID_DETARTICULO = :id"),
                        {{QStringLiteral("p"), Value(a.average)},
                         {QStringLiteral("id"), lines.field(QStringLiteral("ID_DETARTICULO"))}});
        }
        const Currency change = entry ? quantity : -quantity;
        a.stock += change;
        byWarehouse[{found.key(), lines.field(QStringLiteral("Bodega")).textOr()}] += change;
    }

    // One row for every article and warehouse, as posting expects to find.
    m_connection.executeScript(QStringLiteral(
        "DELETE FROM ControlBodegas;"
        "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
        "SELECT a.CodigoArticulo, b.Bodega, 0 FROM Articulos a CROSS JOIN Bodegas b"));
    for (auto it = byWarehouse.cbegin(); it != byWarehouse.cend(); ++it)
        if (it.value() != Currency())
            execute(m_connection,
                    QStringLiteral("UPDATE ControlBodegas SET Existencia = :q WHERE CodigoArticulo = :a AND Bodega = :b"),
                    {{QStringLiteral("q"), Value(it.value())},
                     {QStringLiteral("a"), Value(it.key().first)},
                     {QStringLiteral("b"), Value(it.key().second)}});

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
