#include "datalayer/documents/SettlementListings.h"

#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

db::Connection& connectionOf(const clsTransacciones& documents)
{
    if (!documents.Connection())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTransacciones"));
    return *documents.Connection();
}

db::Recordset openDay(const clsTransacciones& documents, const QString& query, const QString& bodega, QDate day)
{
    db::Connection& connection = connectionOf(documents);
    db::Command select(connection, QStringLiteral("SELECT * FROM (%1)")
                                       .arg(db::QueryStore(connection, db::QueryStore::Layout::DataFile).sqlText(query)));
    select.bind(QStringLiteral("mBodega"), Value(bodega.left(2)))
        .bind(QStringLiteral("mFecha"), Value(day.toString(Qt::ISODate)));
    db::Recordset rows;
    rows.openStatic(select);
    return rows;
}

// Sums and expressions come back as the stored ten-thousandths.
Currency amountOf(const Value& value)
{
    if (value.isNull())
        return {};
    if (value.type() == Value::Type::Currency)
        return value.toCurrency();
    return Currency::fromRaw(value.toInt64());
}

}  // namespace

QList<SettlementStockRow> settlementStock(const clsTransacciones& documents, const QString& bodega, QDate day)
{
    db::Recordset rows = openDay(documents, QStringLiteral("SQL_UI_LIST_OL_EXISTENCIAS"), bodega, day);
    QList<SettlementStockRow> result;
    for (; !rows.eof(); rows.moveNext())
        result.append({rows.field(QStringLiteral("CodigoArticulo")).textOr(),
                       rows.field(QStringLiteral("Nombre")).textOr(),
                       amountOf(rows.field(QStringLiteral("Existencia")))});
    return result;
}

QList<InvoicedQuantity> settlementInvoiced(const clsTransacciones& documents, const QString& bodega, QDate day)
{
    db::Recordset rows = openDay(documents, QStringLiteral("SQL_UI_ARTICULOSFACTURADOS"), bodega, day);
    QList<InvoicedQuantity> result;
    for (; !rows.eof(); rows.moveNext())
        result.append({rows.field(QStringLiteral("CodigoArticulo")).textOr(),
                       amountOf(rows.field(QStringLiteral("Descuento"))),
                       amountOf(rows.field(QStringLiteral("Cantidad")))});
    return result;
}

QHash<QString, double> articleCosts(const clsTransacciones& documents, const QStringList& codes)
{
    // Bound parameters per statement stay well below the engine's limit.
    constexpr qsizetype Chunk = 400;
    static const QStringList names = [] {
        QStringList all;
        for (qsizetype i = 0; i < Chunk; ++i)
            all << QStringLiteral("c%1").arg(i);
        return all;
    }();
    db::Connection& connection = connectionOf(documents);
    QHash<QString, double> costs;
    for (qsizetype first = 0; first < codes.size(); first += Chunk) {
        const qsizetype count = std::min(Chunk, codes.size() - first);
        db::Command select(connection, QStringLiteral("SELECT CodigoArticulo, CostoPromedio FROM Articulos "
                                                      "WHERE CodigoArticulo IN (:%1)")
                                           .arg(names.mid(0, count).join(QStringLiteral(", :"))));
        for (qsizetype i = 0; i < count; ++i)
            select.bind(names.at(i), Value(codes.at(first + i)));
        db::Recordset rows;
        rows.openStatic(select);
        for (; !rows.eof(); rows.moveNext()) {
            const Value cost = rows.field(1);
            costs.insert(rows.field(0).textOr(), cost.isNull() ? 0.0 : cost.toDouble());
        }
    }
    return costs;
}

}  // namespace nv
