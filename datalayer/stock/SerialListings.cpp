/*
 * Runs one of six stored serial number queries and returns its rows as plain structures. The kind
 * of query decides three things that must agree: the stored query's name, the parameters bound to
 * it and whether its rows carry movement columns. The stored query is wrapped in an outer SELECT,
 * which adds the order and, for a period, the contract condition.
 */
#include "datalayer/stock/SerialListings.h"

#include "datalayer/stock/clsSeries.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"

namespace nv {

namespace {

// Movements tells whether the rows describe movements; it governs both the sort order and the
// columns read.
struct QueryShape {
    const char16_t* name;
    bool movements;
};

QueryShape shapeOf(SerialQuery query)
{
    switch (query) {
    case SerialQuery::Periodo:
        return {u"SQLListDetalleSeries", true};
    case SerialQuery::Serie:
        return {u"SQLListDetalleSeries1", true};
    case SerialQuery::Telefono:
        return {u"SQLListDetalleSeriesByPhone", true};
    case SerialQuery::SinMovimiento:
        return {u"SQLListDetalleSeries2", false};
    case SerialQuery::ConExistencia:
        return {u"SQLListDetalleSeries3", false};
    case SerialQuery::ExistenciaErronea:
        // Leaves the switch for the return below it, which also serves a value outside the
        // enumeration.
        break;
    }
    return {u"SQLListDetalleSeries4", false};
}

QString text(const db::Recordset& rows, const QString& column)
{
    return rows.field(column).textOr();
}

}  // namespace

QList<SerialQueryRow> serialQueryRows(const clsSeries& series, SerialQuery query, const SerialQueryValues& values)
{
    // A collection that is not connected is refused before its connection is dereferenced.
    if (!series.Connection())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsSeries"));
    db::Connection& connection = *series.Connection();
    const QueryShape shape = shapeOf(query);
    const QString name = QString::fromUtf16(shape.name);
    // The %1 stays in the text; it goes to framedCommand together with the query's name.
    QString sql = QStringLiteral("SELECT * FROM (%1)");
    // The contract conditions are the program's own texts; every value is bound.
    if (query == SerialQuery::Periodo && (values.contract == 1 || values.contract == 2))
        sql += values.contract == 1 ? QStringLiteral(" WHERE attrib1 = 1") : QStringLiteral(" WHERE attrib1 = 0");
    // Only the first ten characters of the date count, so movements of one day are ordered by
    // Control and not by time.
    sql += shape.movements ? QStringLiteral(" ORDER BY Serie, ID_SERIE, substr(Fecha, 1, 10), Control")
                           : QStringLiteral(" ORDER BY Serie, ID_SERIE");
    db::Command select = db::QueryStore(connection, db::QueryStore::Layout::DataFile).framedCommand(name, sql);
    // A serial or a phone number is the only value its query takes. The period takes five: its two
    // dates, then, by falling through, the warehouse, line and article that the stock queries also
    // use.
    switch (query) {
    case SerialQuery::Serie:
        select.bind(QStringLiteral("mSerie"), Value(values.serie));
        break;
    case SerialQuery::Telefono:
        select.bind(QStringLiteral("mPhone"), Value(values.phone));
        break;
    case SerialQuery::Periodo:
        select.bind(QStringLiteral("mFechaInicial"), Value(values.from.toString(Qt::ISODate)))
            .bind(QStringLiteral("mFechaFinal"), Value(values.to.toString(Qt::ISODate)));
        [[fallthrough]];
    default:
        select.bind(QStringLiteral("mBodega"), Value(values.bodega))
            .bind(QStringLiteral("mLinea"), Value(values.linea))
            .bind(QStringLiteral("mCodigoArticulo"), Value(values.articulo));
    }
    db::Recordset rows;
    rows.openStatic(select);
    QList<SerialQueryRow> result;
    for (; !rows.eof(); rows.moveNext()) {
        SerialQueryRow row;
        row.idSerie = rows.field(QStringLiteral("ID_SERIE")).toInt32();
        row.serie = text(rows, QStringLiteral("Serie"));
        row.codigoArticulo = text(rows, QStringLiteral("CodigoArticulo"));
        row.nombreArticulo = text(rows, QStringLiteral("nombrearticulo"));
        row.existe = text(rows, QStringLiteral("Existe"));
        row.bodega = text(rows, QStringLiteral("Bodega"));
        row.remark2 = text(rows, QStringLiteral("Remark2"));
        // These columns are read only for movement queries; in other rows the fields keep their
        // initial values.
        if (shape.movements) {
            row.tipoMovimiento = text(rows, QStringLiteral("TipoMovimiento"));
            const Value fecha = rows.field(QStringLiteral("Fecha"));
            // The date may arrive as a date or as text: "2024-02-29 10:15:00" is cut to
            // "2024-02-29" and parsed. Text that is no ISO date gives an invalid QDate, not an
            // error.
            row.fecha = fecha.isDate() ? fecha.toDate() : QDate::fromString(fecha.textOr().left(10), Qt::ISODate);
            row.nombreCuenta = text(rows, QStringLiteral("NombreCuenta"));
            row.numero = text(rows, QStringLiteral("Numero"));
            row.bodegaSalida = text(rows, QStringLiteral("bodegasalida"));
            row.control = text(rows, QStringLiteral("Control"));
        }
        result.append(row);
    }
    return result;
}

}  // namespace nv
