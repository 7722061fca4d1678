#include "app/documents/stock/StockCheck.h"

namespace nv {

StockCheckResult checkStock(const StockCheckInput& in)
{
    StockCheckResult result;
    result.available = in.stock + in.ownStored - in.otherRows;
    result.refused = in.quantity > result.available;
    result.allowed = result.available > Currency() ? result.available : Currency();
    return result;
}

}  // namespace nv
