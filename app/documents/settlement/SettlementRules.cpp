#include "app/documents/settlement/SettlementRules.h"

#include "library/clsLibraryString.h"

#include <QHash>

namespace nv {

namespace {

constexpr int NumberWidth = 8;
constexpr int AccountWidth = 10;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString allocationKey(const QString& codigo, Currency descuento)
{
    return codigo.trimmed() + QLatin1Char('|') + QString::number(descuento.raw());
}

}  // namespace

QString settlementNumber(const QString& bodega, QDate day)
{
    return clsLibraryString::padl(bodega + twoDigits(day.month()) + twoDigits(day.day()), NumberWidth);
}

QString settlementAccount(const QString& bodega)
{
    return clsLibraryString::padl(bodega, AccountWidth);
}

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
        Currency& left = remaining[allocationKey(row.codigoArticulo, row.descuento)];
        const Currency taken = std::min(settled, std::max(left, Currency()));
        left -= taken;
        result.append(settled - taken);
    }
    return result;
}

StockClamp clampToStock(Currency typed, Currency otherRows, Currency invoicedToday, Currency stock)
{
    const Currency allowed = stock + invoicedToday - otherRows;
    if (typed <= allowed)
        return {typed, false};
    return {std::max(allowed, Currency()), true};
}

}  // namespace nv
