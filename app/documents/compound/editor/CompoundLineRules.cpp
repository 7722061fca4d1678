/*
 * Formats the stock label and strips tax from a price cell for the article grid.
 */
#include "app/documents/compound/editor/CompoundLineRules.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/compound/editor/ChargeRules.h"

namespace nv {

StockLabel compoundStockLabel(Currency stock)
{
    return {QStringLiteral("Existencia: ") + chargeAmountText(stock), stock.isNegative()};
}

std::optional<ExactDecimal> priceWithoutTaxAgain(const QString& priceCell, Currency taxRate)
{
    const ExactDecimal price = amounts::priceOf(priceCell);
    if (price.isZero())
        return std::nullopt;
    // At 12 percent, 112 gives 100, and a second call on that gives 89.2857.
    return amounts::priceWithoutTax(price, taxRate, 4);
}

}  // namespace nv
