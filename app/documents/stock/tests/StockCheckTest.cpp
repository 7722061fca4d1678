/*
 * Checks checkStock row by row against a table of quantities and stock figures, comparing the
 * refusal, the available amount and the allowed amount.
 */
#include "app/documents/stock/StockCheck.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    // The parse result is dereferenced unchecked, so each text in the table must be a valid
    // amount.
    return *Currency::parse(QString::fromLatin1(text));
}

TEST(StockCheck, ExitLinesAgainstTheWarehouse)
{
    struct Case {
        const char* name;
        const char* quantity;
        const char* stock;
        const char* ownStored;
        const char* otherRows;
        bool refused;
        const char* available;
        const char* allowed;
    };
    // The available amount is stock plus ownStored less otherRows: 10 + 0 - 5 = 5. A quantity
    // above it is refused, and allowed never drops below zero, as -2 gives 0.
    const Case cases[] = {
        {"within stock", "5", "10", "0", "0", false, "10", "10"},
        {"exactly the stock", "10", "10", "0", "0", false, "10", "10"},
        {"over the stock is cut", "12", "10", "0", "0", true, "10", "10"},
        {"stored document keeps its own quantity", "5", "0", "5", "0", false, "5", "5"},
        {"other rows of the article count", "6", "10", "0", "5", true, "5", "5"},
        {"nothing left cuts to zero", "1", "-2", "0", "0", true, "-2", "0"},
    };
    for (const Case& c : cases) {
        const StockCheckResult r =
            checkStock({amount(c.quantity), amount(c.stock), amount(c.ownStored), amount(c.otherRows)});
        EXPECT_EQ(r.refused, c.refused) << c.name;
        EXPECT_EQ(r.available, amount(c.available)) << c.name;
        EXPECT_EQ(r.allowed, amount(c.allowed)) << c.name;
    }
}

}  // namespace
}  // namespace nv
