#pragma once

#include "library/ExactDecimal.h"
#include "runtime/Currency.h"

#include <QString>
#include <optional>

namespace nv {

// The line rules of the compound invoice's article grid that differ from the
// sales editor's (which it otherwise shares, app/documents/sales).

struct StockLabel {
    QString text;
    bool negative = false;  // shown in red, else blue
};

// "Existencia: " and the stock in the charges amount format (zero a blank).
StockLabel compoundStockLabel(Currency stock);

// Ctrl+Q: a price cell without the tax at `taxRate` percent, four decimals;
// none for a zero price, which stays as it is. Every call divides again.
std::optional<ExactDecimal> priceWithoutTaxAgain(const QString& priceCell, Currency taxRate);

}  // namespace nv
