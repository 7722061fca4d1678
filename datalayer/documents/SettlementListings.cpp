/*
 * Runs the settlement's stored queries for one warehouse and day, and looks up present average
 * costs for articles given by code or already in memory. The connection is taken from the
 * collection passed in, so the reads follow whichever data file it belongs to. Rows are copied
 * into plain lists and hashes before returning. The lookup for held articles tries row ids first
 * and falls back on the lookup by code for those left over.
 */
#include "datalayer/documents/SettlementListings.h"

#include "datalayer/documents/InListReads.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "runtime/NvError.h"

#include <algorithm>
#include <vector>

namespace nv {

namespace {

// Raises an object-not-set error when the collection has no connection, so the functions here can
// work with a reference.
db::Connection& connectionOf(const clsTransacciones& documents)
{
    if (!documents.Connection())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTransacciones"));
    return *documents.Connection();
}

db::Recordset openDay(const clsTransacciones& documents, const QString& query, const QString& bodega, QDate day)
{
    db::Connection& connection = connectionOf(documents);
    db::Command select = db::QueryStore(connection, db::QueryStore::Layout::DataFile)
                             .framedCommand(query, QStringLiteral("SELECT * FROM (%1)"));
    // The warehouse code is cut to its first two characters, and the day is bound as ISO text
    // (yyyy-MM-dd), not as a date value.
    select.bind(QStringLiteral("mBodega"), Value(bodega.left(2)))
        .bind(QStringLiteral("mFecha"), Value(day.toString(Qt::ISODate)));
    db::Recordset rows;
    rows.openStatic(select);
    return rows;
}

// A Null cost reads as 0, so an article that exists without a cost still differs from one that is
// not found.
double costOf(const Value& cost)
{
    return cost.isNull() ? 0.0 : cost.toDouble();
}

// Sums and expressions come back as the stored ten-thousandths.
Currency amountOf(const Value& value)
{
    if (value.isNull())
        return {};
    if (value.type() == Value::Type::Currency)
        return value.toCurrency();
    // A plain number is taken as already scaled: 125000 becomes 12.5.
    return Currency::fromRaw(value.toInt64());
}

// The place of each named column, as a read by name finds it (the first of
// names that differ only in letter case), looked up once for the thousands of
// rows of a warehouse; a column the query lacks raises what a read by name does.
std::vector<int> columnPlaces(const db::Recordset& rows, const QStringList& names)
{
    std::vector<int> places;
    // Without rows no column is looked up and the result is empty; callers may index it only
    // inside their row loop.
    if (rows.eof())
        return places;
    const QStringList columns = rows.fieldNames();
    for (const QString& name : names) {
        const auto found = std::find_if(columns.cbegin(), columns.cend(), [&](const QString& column) {
            return column.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == columns.cend())
            rows.field(name);
        places.push_back(int(found - columns.cbegin()));
    }
    return places;
}

}  // namespace

QList<SettlementStockRow> settlementStock(const clsTransacciones& documents, const QString& bodega, QDate day)
{
    db::Recordset rows = openDay(documents, QStringLiteral("SQL_UI_LIST_OL_EXISTENCIAS"), bodega, day);
    // The order of the names fixes the indexes used below: 0 the code, 1 the name, 2 the stock.
    const std::vector<int> at =
        columnPlaces(rows, {QStringLiteral("CodigoArticulo"), QStringLiteral("Nombre"), QStringLiteral("Existencia")});
    QList<SettlementStockRow> result;
    result.reserve(qsizetype(rows.recordCount()));
    for (; !rows.eof(); rows.moveNext())
        result.append({rows.field(at[0]).textOr(), rows.field(at[1]).textOr(), amountOf(rows.field(at[2]))});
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
    QList<Value> values;
    values.reserve(codes.size());
    for (const QString& code : codes)
        values.append(Value(code));
    QHash<QString, double> costs;
    // The key is the code as the table returns it, and the hash matches exactly: a caller whose
    // text differs in case or padding finds nothing under its own spelling.
    forEachInList(connectionOf(documents),
                  QStringLiteral("SELECT CodigoArticulo, CostoPromedio FROM Articulos WHERE CodigoArticulo IN (%1)"), values,
                  [&](const db::Recordset& row) { costs.insert(row.field(0).textOr(), costOf(row.field(1))); });
    return costs;
}

std::vector<std::optional<double>> heldArticleCosts(const clsTransacciones& documents, const QList<ArticuloPtr>& articles)
{
    // By row first: an integer key is found without weighing text.
    QList<Value> rowIds;
    // An article without a bookmark has no row to look for and is left to the search by code.
    for (const ArticuloPtr& article : articles)
        if (!article->Bookmark().isNull())
            rowIds.append(article->Bookmark());
    struct Stored {
        QString code;
        double cost;
    };
    QHash<qint64, Stored> byRow;
    forEachInList(connectionOf(documents),
                  QStringLiteral("SELECT rowid, CodigoArticulo, CostoPromedio FROM Articulos WHERE rowid IN (%1)"),
                  rowIds, [&](const db::Recordset& row) {
                      byRow.insert(row.field(0).toInt64(), {row.field(1).textOr(), costOf(row.field(2))});
                  });
    // One slot for each position, empty until a cost is found, so an article listed twice gets its
    // cost in both places.
    std::vector<std::optional<double>> costs(size_t(articles.size()));
    QStringList elsewhere;
    for (qsizetype i = 0; i < articles.size(); ++i) {
        const clsArticulo& article = *articles.at(i);
        const auto stored = article.Bookmark().isNull() ? byRow.cend() : byRow.constFind(article.Bookmark().toInt64());
        // The code is compared as well as the row, because a row id can come to hold another
        // article, whose cost would otherwise be returned.
        if (stored != byRow.cend() && stored->code == article.CodigoArticulo())
            costs[size_t(i)] = stored->cost;
        else
            elsewhere << article.CodigoArticulo();
    }
    if (elsewhere.isEmpty())
        return costs;
    // Stored again under another row since it was read: found by its code, as a fresh read would.
    const QHash<QString, double> byCode = articleCosts(documents, elsewhere);
    for (qsizetype i = 0; i < articles.size(); ++i) {
        const auto found = byCode.constFind(articles.at(i)->CodigoArticulo());
        // Only slots still empty are filled, so a cost found by row stays; a code missing here too
        // leaves its slot without a value.
        if (!costs[size_t(i)] && found != byCode.cend())
            costs[size_t(i)] = *found;
    }
    return costs;
}

}  // namespace nv
