/*
 * Computes the moving average by weighing stock value against quantity, and falls back to a usable
 * cost where the division makes no sense.
 */
#include "datalayer/stock/ArticleCost.h"

#include <cmath>

namespace nv::ArticleCost {

namespace {

double taken(double amount, Value value)
{
    return value == Value::FourDecimals ? Currency::fromDouble(amount).toDouble() : amount;
}

}  // namespace

double afterEntry(Currency stockBefore, double average, Currency quantity, double unitCost, Value value)
{
    const double e = stockBefore.toDouble();
    const double q = quantity.toDouble();
    if (e <= 0 || q + e <= 0)
        return unitCost;
    // 10 units at 2.00 and an entry of 5 at 3.50 give 37.5 / 15 = 2.50.
    const double result = taken(q * unitCost + e * average, value) / (q + e);
    return std::isfinite(result) ? result : unitCost;
}

double afterEntryReversal(Currency stockBefore, double average, Currency quantity, double unitCost, Value value)
{
    const double e = stockBefore.toDouble();
    const double q = quantity.toDouble();
    if (e - q <= 0)
        return average;
    // The reverse: (37.5 - 17.5) / 10 = 2.00.
    const double result = taken(e * average - q * unitCost, value) / (e - q);
    return std::isfinite(result) && result >= 0 ? result : average;
}

}  // namespace nv::ArticleCost
