#pragma once

#include "library/ExactDecimal.h"
#include "runtime/Currency.h"

#include <QString>
#include <array>
#include <optional>

namespace nv {

// The rules of one line of the sales grid, apart from the widgets.

enum class StockColour { Red, Yellow, Blue };

struct StockStatus {
    QString text;
    StockColour colour;
};

// The article's stock against its minimum and maximum; the first rule that holds wins.
StockStatus salesStockStatus(Currency stock, Currency minimum, Currency maximum);

// The quantity a line may take: the warehouse's stock, plus what this stored
// document already took of the article there (it is given back on update),
// less what the other rows of the document take.
inline Currency salesAvailable(Currency stock, Currency storedByThisDocument, Currency otherRows)
{
    return stock + storedByThisDocument - otherRows;
}

struct QuantityCheck {
    Currency quantity;
    bool overStock = false;  // the user is told, and the quantity is cut
};

// A typed quantity: negative reads as 0; with the stock check on, a goods
// article (type below 3) asking for more than is available is cut to it.
QuantityCheck salesCheckedQuantity(Currency typed, bool checkStock, int articleType, Currency available);

// The price of a customer's price list 1..5; none for any other list.
std::optional<double> salesListPrice(int priceList, const std::array<double, 5>& prices);

// The automatic price: the base cost raised by the percent, to `decimals` places.
Currency salesAutomaticPrice(double baseCost, double percent, int decimals);

// A rate article (type 4) enters -1 or 1; its price is the taxable gross as
// last worked times its rate.
inline Currency salesRateQuantity(bool negative) { return Currency::fromInt(negative ? -1 : 1); }
Currency salesRatePrice(Currency taxableGross, Currency rate, int decimals);

// A price as typed: negative reads as 0; typed with tax (a company option), it
// loses the tax and keeps four decimals.
ExactDecimal salesTypedPrice(ExactDecimal typed, bool typedWithTax, Currency taxRate, int priceDecimals);

}  // namespace nv
