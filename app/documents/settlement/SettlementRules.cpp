/*
 * Plain arithmetic on quantities: what is left to invoice on each row, and how much of a typed
 * quantity the stock allows.
 */
#include "app/documents/settlement/SettlementRules.h"

#include <QHash>

namespace nv {

namespace {

QString allocationKey(const QString& codigo, Currency descuento)
{
    return codigo.trimmed() + QLatin1Char('|') + QString::number(descuento.raw());
}

}  // namespace

QList<Currency> quantitiesToInvoice(const QList<SettledRow>& rows, const QList<InvoicedQuantity>& invoiced)
{
    QHash<QString, Currency> remaining;
    for (const InvoicedQuantity& row : invoiced)
        remaining[allocationKey(row.codigoArticulo, row.descuento)] += row.cantidad;
    QList<Currency> result;
    result.reserve(rows.size());
    for (const SettledRow& row : rows) {
        if (row.codigoArticulo.trimmed().isEmpty()) {
            result.append(Currency());
            continue;
        }
        const Currency settled = std::max(row.cantidad, Currency());
        // A reference, so what this row takes is gone for the next row of the same key: 10
        // invoiced against rows of 6 and 8 leave 0 and 4 to invoice.
        Currency& left = remaining[allocationKey(row.codigoArticulo, row.descuento)];
        const Currency taken = std::min(settled, std::max(left, Currency()));
        left -= taken;
        result.append(settled - taken);
    }
    return result;
}

StockClamp clampToStock(Currency typed, Currency otherRows, Currency invoicedToday, Currency stock)
{
    // With 10 in stock, 4 invoiced and 9 on other rows, 5 are allowed: a typed 7 comes back as 5
    // and cut.
    const Currency allowed = stock + invoicedToday - otherRows;
    if (typed <= allowed)
        return {typed, false};
    return {std::max(allowed, Currency()), true};
}

}  // namespace nv
