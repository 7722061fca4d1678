#pragma once

#include "datalayer/documents/SettlementListings.h"
#include "runtime/Currency.h"

#include <QList>
#include <QString>

namespace nv {

// The widget-free rules of a route salesperson's day.

// A settled grid row as invoicing and the stock check read it.
struct SettledRow {
    QString codigoArticulo;  // as in the grid: 14 characters, blank for an empty row
    Currency descuento;
    Currency cantidad;
};

// What each row still has to invoice: the day's invoiced quantity of an
// article and discount is taken from its rows in row order, each row giving
// at most what it settled; never below 0. Blank rows get 0.
QList<Currency> quantitiesToInvoice(const QList<SettledRow>& rows, const QList<InvoicedQuantity>& invoiced);

// The quantity a row may keep under the stock check: the article's settled
// quantity over every row, less what the day already invoiced of it (that has
// left the stored stock), may not exceed the stored stock.
struct StockClamp {
    Currency cantidad;
    bool cut = false;  // the user is told
};
StockClamp clampToStock(Currency typed, Currency otherRows, Currency invoicedToday, Currency stock);

}  // namespace nv
