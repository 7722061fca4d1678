/*
 * Each function decides one thing for a sales line from its arguments alone: the stock warning,
 * the quantity allowed, the list, automatic or rate price, and the price as typed. They share no
 * state and can be called in any order. Amount arithmetic goes through `amounts`, so rounding
 * follows the same helpers as the document totals.
 */
#include "app/documents/sales/SalesLineRules.h"

#include "app/documents/common/DocumentAmounts.h"

namespace nv {

namespace {

// floor(raw / (divisor units)) for an amount's raw value.
qint64 wholeUnitsOf(qint64 raw, qint64 divisor)
{
    const qint64 scaled = divisor * Currency::Scale;
    const qint64 quotient = raw / scaled;
    // C++ division truncates toward zero, so a negative amount with a remainder needs one unit
    // less: -12 by 5 gives -2, then -3.
    return (raw % scaled != 0 && raw < 0) ? quotient - 1 : quotient;
}

}  // namespace

StockStatus salesStockStatus(Currency stock, Currency minimum, Currency maximum)
{
    if (stock.isNegative())
        return {QStringLiteral("SIN EXISTENCIA"), StockColour::Red};
    if (stock <= minimum)
        return {QStringLiteral("BAJO EL MINIMO"), StockColour::Red};
    // Near: within a fifth of the minimum, counted in whole units.
    const Currency near = minimum + Currency::fromInt(wholeUnitsOf(minimum.raw(), 5));
    // With a minimum of 12, a fifth is 2 whole units, so a stock above 12 and up to 14 is near.
    if (stock <= near)
        return {QStringLiteral("CERCA DEL MINIMO"), StockColour::Yellow};
    // A maximum of zero or less sets no upper bound.
    if (maximum > Currency() && stock > maximum)
        return {QStringLiteral("SOBRE EL MAXIMO"), StockColour::Red};
    return {QStringLiteral("NORMAL"), StockColour::Blue};
}

QuantityCheck salesCheckedQuantity(Currency typed, bool checkStock, int articleType, Currency available)
{
    if (typed.isNegative())
        return {Currency(), false};
    // When other rows already take more than the stock, `available` is negative and the line is
    // cut to 0, still flagged as over stock.
    if (checkStock && !typed.isZero() && articleType < 3 && typed > available)
        return {available > Currency() ? available : Currency(), true};
    return {typed, false};
}

std::optional<double> salesListPrice(int priceList, const std::array<double, 5>& prices)
{
    // List 1 is element 0, so the bounds must be tested before the subtraction below.
    if (priceList < 1 || priceList > 5)
        return std::nullopt;
    return prices[static_cast<size_t>(priceList - 1)];
}

Currency salesAutomaticPrice(double baseCost, double percent, int decimals)
{
    return amounts::withPercentAdded(ExactDecimal::fromDouble(baseCost), ExactDecimal::fromDouble(percent), decimals);
}

Currency salesRatePrice(Currency taxableGross, Currency rate, int decimals)
{
    return amounts::rowTotal(taxableGross, ExactDecimal::fromCurrency(rate), decimals);
}

ExactDecimal salesTypedPrice(ExactDecimal typed, bool typedWithTax, Currency taxRate, int priceDecimals)
{
    if (typed.digits() < 0)
        return {};
    if (!typedWithTax)
        return typed;
    const ExactDecimal without = amounts::priceWithoutTax(typed, taxRate, priceDecimals);
    // Multiplying by 1 passes the price through Currency, which holds it to four decimals.
    return ExactDecimal::fromCurrency(amounts::exactProduct(Currency::fromInt(1), without));
}

}  // namespace nv
