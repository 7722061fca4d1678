#pragma once

#include "runtime/Currency.h"

namespace nv {

// The quantity an exit line may take from the warehouse: the stock there,
// plus what the stored document itself already took of the article, less
// what the other rows of the document take of it.
struct StockCheckInput {
    Currency quantity;
    Currency stock;
    Currency ownStored;
    Currency otherRows;
};

struct StockCheckResult {
    bool refused = false;
    Currency available;
    Currency allowed;  // the quantity the line is cut to: the available, or 0
};

StockCheckResult checkStock(const StockCheckInput& in);

}  // namespace nv
