#pragma once

#include "datalayer/stock/clsArticulo.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nv {

class clsTransacciones;

// What the salesperson settlement reads of a warehouse's day through its two
// stored queries, on the connection of the year the collection belongs to.

// An article of the warehouse with its stock at the end of the day.
struct SettlementStockRow {
    QString codigoArticulo;
    QString nombre;
    Currency existencia;
};

// Goods articles with stock there that day or moved there that day, by code.
QList<SettlementStockRow> settlementStock(const clsTransacciones& documents, const QString& bodega, QDate day);

// What the day's sales documents of the warehouse took of an article at one discount.
struct InvoicedQuantity {
    QString codigoArticulo;
    Currency descuento;
    Currency cantidad;
};

// One row per article and discount, by article code and discount.
QList<InvoicedQuantity> settlementInvoiced(const clsTransacciones& documents, const QString& bodega, QDate day);

// The present average cost of each article of `codes` that exists, keyed by
// its stored code: what a saved line takes, without reading whole articles.
QHash<QString, double> articleCosts(const clsTransacciones& documents, const QStringList& codes);

// The present average cost of each held article, in the order given: found by
// the row it was read from, or by its code when that row now holds another;
// none for an article that is gone.
std::vector<std::optional<double>> heldArticleCosts(const clsTransacciones& documents, const QList<ArticuloPtr>& articles);

}  // namespace nv
