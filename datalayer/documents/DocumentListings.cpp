/*
 * Turns list queries into plain rows for the document, price and bundle lists. The document lists
 * that take a filter share one SELECT builder, and their full rows use a fixed column list that is
 * read back by position. A caller can also fetch the keys first and later ask for stretches of
 * rows by those keys. Prices have a query of their own, and bundles come through their
 * collection's record set.
 */
#include "datalayer/documents/DocumentListings.h"

#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "runtime/NvError.h"

#include <QSet>

namespace nv {

namespace {

const QString Source = QStringLiteral("SQLTransacciones");
// appendListed reads these by index: Gui is 1, Fecha 4, the amounts 12 to 16 and Concepto 17.
// Adding or moving a column means changing those numbers and keeping the fields of DocumentListRow
// in step.
const QStringList Columns{
    QStringLiteral("CONTROL"),        QStringLiteral("Gui"),           QStringLiteral("Codigo"),
    QStringLiteral("CuentaEfectivo"), QStringLiteral("Fecha"),         QStringLiteral("Numero"),
    QStringLiteral("Nombre"),         QStringLiteral("NombreCodigo"),  QStringLiteral("NombreVendedor"),
    QStringLiteral("NombreCuenta"),   QStringLiteral("NombreEfectivo"), QStringLiteral("NombreFlujo"),
    QStringLiteral("ValorBruto"),     QStringLiteral("ValorExento"),   QStringLiteral("ValorImpuesto"),
    QStringLiteral("ValorDescuento"), QStringLiteral("ValorPercepcion"),
    QStringLiteral("Concepto")};

QString textAt(const db::Recordset& rows, int column)
{
    const Value value = rows.field(column);
    return value.isNull() ? QString() : value.toString();
}

// A value that is neither Currency nor null is taken as an integer already in Currency's raw form,
// hence fromRaw. Null gives zero.
Currency amountAt(const db::Recordset& rows, int column)
{
    const Value value = rows.field(column);
    return value.type() == Value::Type::Currency ? value.toCurrency()
           : value.isNull()                      ? Currency()
                                                 : Currency::fromRaw(value.toInt64());
}

db::Connection& connectionOf(const clsTransacciones& documents)
{
    // Tested before any SQL is built, so an unconnected collection raises ObjectNotSet and no null
    // connection is dereferenced.
    if (!documents.Connection())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTransacciones"));
    return *documents.Connection();
}

// The rows of `columns` meeting `filter`, by control key (an aggregate: one row).
db::Recordset select(const clsTransacciones& documents, const QString& columns, const ListFilter& filter,
                     bool byKey = true)
{
    db::Connection& connection = connectionOf(documents);
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + Source;
    // An empty filter leaves out WHERE and reads every row. Otherwise the filter writes its
    // conditions here, against the source's field names, and its values are bound separately
    // below.
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.sql(db::Catalogue(connection).fieldNames(Source));
    db::Command command(connection, byKey ? sql + QStringLiteral(" ORDER BY CONTROL") : sql);
    filter.bind(command);
    db::Recordset rows;
    rows.openStatic(command);
    return rows;
}

// Starts at the current row and only appends, so the chunked reader can gather several record sets
// in one list. A null Gui becomes 0, which is also a real editor kind, and a null date becomes an
// invalid QDate.
void appendListed(db::Recordset& rows, QList<DocumentListRow>& result)
{
    for (; !rows.eof(); rows.moveNext()) {
        const Value gui = rows.field(1);
        const Value fecha = rows.field(4);
        result.append({textAt(rows, 0), static_cast<qint16>(gui.isNull() ? 0 : gui.toInt32()), textAt(rows, 2),
                       textAt(rows, 3), fecha.isNull() ? QDate() : fecha.toDate(), textAt(rows, 5), textAt(rows, 6),
                       textAt(rows, 7), textAt(rows, 8), textAt(rows, 9), textAt(rows, 10), textAt(rows, 11),
                       amountAt(rows, 12), amountAt(rows, 13), amountAt(rows, 14), amountAt(rows, 15),
                       amountAt(rows, 16), textAt(rows, 17)});
    }
}

}  // namespace

QStringList documentListKeys(const clsTransacciones& documents, const ListFilter& filter)
{
    db::Recordset rows = select(documents, QStringLiteral("CONTROL"), filter);
    QStringList keys;
    keys.reserve(qsizetype(rows.recordCount()));
    for (; !rows.eof(); rows.moveNext())
        keys << rows.field(0).textOr();
    return keys;
}

QDate latestDocumentDate(const clsTransacciones& documents, const ListFilter& filter)
{
    // max over no documents still returns one row, holding null, so the null test is what
    // recognises an empty selection. There is nothing to sort, so the key order is switched off.
    const db::Recordset rows = select(documents, QStringLiteral("max(Fecha)"), filter, false);
    return rows.eof() || rows.field(0).isNull() ? QDate() : rows.field(0).toDate();
}

QList<DocumentListRow> documentListRows(const clsTransacciones& documents, const ListFilter& filter)
{
    db::Recordset rows = select(documents, Columns.join(QStringLiteral(", ")), filter);
    QList<DocumentListRow> result;
    result.reserve(qsizetype(rows.recordCount()));
    appendListed(rows, result);
    return result;
}

QList<DocumentListRow> documentListRows(const clsTransacciones& documents, const QStringList& controls)
{
    // Found through the key's own index: a stretch of a tab's keys may lie far
    // apart in the year, and the tab's condition would lead the engine to read
    // the whole tab for every stretch shown.
    constexpr qsizetype Chunk = 400;
    db::Connection& connection = connectionOf(documents);
    QList<DocumentListRow> result;
    result.reserve(controls.size());
    // 900 keys take three queries, of 400, 400 and 100. Each is sorted on its own, so the whole
    // list is in key order only when controls already is. A key without a document gives no row,
    // and an empty list runs no query.
    for (qsizetype first = 0; first < controls.size(); first += Chunk) {
        const QStringList part = controls.mid(first, Chunk);
        QStringList names;
        // Only generated names such as :k0 and :k1 enter the SQL text; the keys are bound to them
        // below by the same index.
        for (qsizetype i = 0; i < part.size(); ++i)
            names << QStringLiteral(":k%1").arg(i);
        db::Command command(connection, QStringLiteral("SELECT %1 FROM %2 WHERE CONTROL IN (%3) ORDER BY CONTROL")
                                             .arg(Columns.join(QStringLiteral(", ")), Source,
                                                  names.join(QLatin1Char(','))));
        for (qsizetype i = 0; i < part.size(); ++i)
            command.bind(QStringLiteral("k%1").arg(i), Value(part.at(i)));
        db::Recordset rows;
        rows.openStatic(command);
        appendListed(rows, result);
    }
    return result;
}

QList<SalePriceRow> salePriceRows(const clsTransacciones& documents, const QString& cuenta, const QString& articulo)
{
    db::Connection& connection = connectionOf(documents);
    // The order is one of two fixed texts; the codes are always bound.
    const bool everyArticle = articulo == QStringLiteral("%");
    const QString key = everyArticle ? QStringLiteral("CodigoArticulo") : QStringLiteral("Fecha");
    const QString direction = everyArticle ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // The comparison follows the sort direction: newest first keeps dates at or after the tenth
    // row's, article order keeps codes at or before it.
    const QString tieBound = everyArticle ? QStringLiteral("<=") : QStringLiteral(">=");
    // OFFSET 9 picks the tenth row as the limit. With fewer rows that subquery is null and the
    // comparison would drop everything, so the count test lets ten or fewer through. With twelve
    // sales where the tenth and eleventh share a date and the twelfth is older, eleven rows come
    // back.
    db::Command select(connection,
                       QStringLiteral("WITH found AS (SELECT d.CodigoArticulo, d.PrecioVenta, t.Fecha, t.Numero, "
                                      "t.CONTROL, d.ID_DETARTICULO FROM Transaccion t "
                                      "JOIN DetArticulos d ON d.CONTROL = t.CONTROL "
                                      "JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
                                      "WHERE tt.Gui = 1 AND t.Cuenta LIKE :cuenta AND d.CodigoArticulo LIKE :articulo) "
                                      "SELECT CodigoArticulo, PrecioVenta, Fecha, Numero FROM found "
                                      "WHERE (SELECT count(*) FROM found) <= 10 OR %1 %3 "
                                      "(SELECT %1 FROM found ORDER BY %1 %2 LIMIT 1 OFFSET 9) "
                                      "ORDER BY %1 %2, CONTROL DESC, ID_DETARTICULO")
                           .arg(key, direction, tieBound));
    select.bind(QStringLiteral("cuenta"), Value(cuenta));
    select.bind(QStringLiteral("articulo"), Value(articulo));
    db::Recordset rows;
    rows.openStatic(select);
    QList<SalePriceRow> result;
    for (; !rows.eof(); rows.moveNext()) {
        const Value fecha = rows.field(2);
        const Value price = rows.field(1);
        result.append({textAt(rows, 0), price.isNull() ? 0.0 : price.toDouble(),
                       fecha.isNull() ? QDate() : fecha.toDate(), textAt(rows, 3)});
    }
    return result;
}

// Only the discount is subtracted: bruto 100, descuento 10, exento 5, impuesto 13, percepcion 1
// and ajeno 20 give 129. The amounts are filled in by position, with the discount second.
Currency bundleTotal(const BundleAmounts& amounts)
{
    return amounts.bruto - amounts.descuento + amounts.exento + amounts.impuesto + amounts.percepcion + amounts.ajeno;
}

QList<BundleListRow> bundleListRows(clsTMTransacciones& bundles, const ListFilter& filter)
{
    QList<BundleListRow> rows;
    // A bundle's id can come up once for each of its documents. The first row met supplies the
    // bundle's date, number and total, and later rows with that id are skipped even when they are
    // not adjacent.
    QSet<qint32> seen;
    // The list reads its own columns only, not every column of the documents.
    const std::unique_ptr<db::Recordset> records = bundles.GetRecordSet(
        filter, {QStringLiteral("ID"), QStringLiteral("NombreTipotm"), QStringLiteral("Fecha"), QStringLiteral("Numero"),
                 QStringLiteral("Vendedor"), QStringLiteral("nombrecuenta"), QStringLiteral("ValorBruto"),
                 QStringLiteral("ValorDescuento"), QStringLiteral("ValorExento"), QStringLiteral("ValorImpuesto"),
                 QStringLiteral("ValorPercepcion"), QStringLiteral("ValorAjeno")});
    // Reads whichever row the record set stands on at the moment of the call, so it may be used
    // only inside the loop, where records is known to be set.
    const auto amount = [&records](const char* column) {
        const Value stored = records->field(QString::fromLatin1(column));
        return stored.isNull() ? Currency() : stored.toCurrency();
    };
    // A null record set is treated like an empty one and yields no bundles.
    for (; records && !records->eof(); records->moveNext()) {
        const qint32 id = records->field(QStringLiteral("ID")).toInt32();
        if (seen.contains(id))
            continue;
        seen.insert(id);
        rows.append({id, records->field(QStringLiteral("NombreTipotm")).textOr(),
                     records->field(QStringLiteral("Fecha")).toDate(), records->field(QStringLiteral("Numero")).textOr(),
                     records->field(QStringLiteral("Vendedor")).textOr(),
                     records->field(QStringLiteral("nombrecuenta")).textOr(),
                     bundleTotal({amount("ValorBruto"), amount("ValorDescuento"), amount("ValorExento"),
                                  amount("ValorImpuesto"), amount("ValorPercepcion"), amount("ValorAjeno")})});
    }
    return rows;
}

ListFilter documentMonth(int year, int month)
{
    // The upper bound is the first of the next month, itself excluded, so month lengths and the
    // turn of the year need no special case: December 2023 runs from 2023-12-01 up to, but not
    // including, 2024-01-01. The month must be 1 to 12, as an invalid date formats to empty text.
    const QDate first(year, month, 1);
    ListFilter range;
    range.where(QStringLiteral("Fecha"), ListFilter::GreaterOrEqual, Value(first.toString(Qt::ISODate)))
        .where(QStringLiteral("Fecha"), ListFilter::Less, Value(first.addMonths(1).toString(Qt::ISODate)));
    return range;
}

}  // namespace nv
