/*
 * Checks the rules behind a sales line against tables of literal texts: the stock status, the
 * quantity kept against the stock, and prices from lists, costs, rates or typing. The tests share
 * no state, only the helper that turns a text into an amount.
 */
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/sales/SalesLineRules.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    // The parse result is dereferenced unchecked, so the literals passed here must be valid
    // amounts.
    return *Currency::parse(QString::fromLatin1(text));
}

TEST(SalesLineRules, StockStatusFirstRuleThatHoldsWins)
{
    struct Case { const char* stock; const char* minimum; const char* maximum; const char* text; StockColour colour; };
    // Several rows satisfy more than one rule, which pins the order: 10/10/5 is at its minimum and
    // above its maximum, and the minimum wins. A maximum of 0 sets no limit, and stock equal to
    // the maximum is still normal. For a minimum of 9 the margin is 1.8 cut to 1, so 10 is near it
    // and 10.5 is not.
    const Case cases[] = {
        {"-1", "0", "0", "SIN EXISTENCIA", StockColour::Red},
        {"10", "10", "5", "BAJO EL MINIMO", StockColour::Red},
        {"12", "10", "0", "CERCA DEL MINIMO", StockColour::Yellow},  // 10 + 2
        {"13", "10", "0", "NORMAL", StockColour::Blue},
        {"10", "9", "0", "CERCA DEL MINIMO", StockColour::Yellow},   // 9 + 1 (a fifth, whole)
        {"10.5", "9", "0", "NORMAL", StockColour::Blue},
        {"0", "0", "0", "BAJO EL MINIMO", StockColour::Red},
        {"21", "10", "20", "SOBRE EL MAXIMO", StockColour::Red},
        {"20", "10", "20", "NORMAL", StockColour::Blue},
    };
    for (const auto& c : cases) {
        const StockStatus status = salesStockStatus(amount(c.stock), amount(c.minimum), amount(c.maximum));
        EXPECT_EQ(status.text, QString::fromLatin1(c.text)) << c.stock << "/" << c.minimum << "/" << c.maximum;
        EXPECT_EQ(status.colour, c.colour) << c.stock;
    }
}

TEST(SalesLineRules, QuantityIsCutToWhatIsAvailable)
{
    // Editing a stored line of 10 when the warehouse now holds 0: the 10 are available again.
    EXPECT_EQ(salesAvailable(amount("0"), amount("10"), amount("0")), amount("10"));
    // Another row of the same article already takes 4 of 6.
    EXPECT_EQ(salesAvailable(amount("6"), amount("0"), amount("4")), amount("2"));

    struct Case { const char* typed; bool check; int type; const char* available; const char* kept; bool over; };
    // The flag rises only when a cut is made for lack of stock: 12 of 10 keeps 10, and 12 of -3
    // keeps 0 rather than a negative. A typed -2 also becomes 0 but raises no flag. With the check
    // off, or with type 3, 12 stays whole.
    const Case cases[] = {
        {"5", true, 1, "10", "5", false},  {"12", true, 1, "10", "10", true}, {"12", true, 1, "-3", "0", true},
        {"12", false, 1, "10", "12", false}, {"12", true, 3, "10", "12", false}, {"-2", true, 1, "10", "0", false},
        {"0", true, 1, "-5", "0", false},  {"10", true, 2, "10", "10", false},
    };
    for (const auto& c : cases) {
        const QuantityCheck r = salesCheckedQuantity(amount(c.typed), c.check, c.type, amount(c.available));
        EXPECT_EQ(r.quantity, amount(c.kept)) << c.typed << " of " << c.available;
        EXPECT_EQ(r.overStock, c.over) << c.typed << " of " << c.available;
    }
}

TEST(SalesLineRules, PricesFromListsCostsAndRates)
{
    // List numbers start at 1, so 0 and 6 both fall outside the five prices and give no value.
    const std::array<double, 5> prices{1.5, 2.5, 3.5, 4.5, 5.5};
    EXPECT_EQ(salesListPrice(1, prices), 1.5);
    EXPECT_EQ(salesListPrice(5, prices), 5.5);
    EXPECT_FALSE(salesListPrice(0, prices));
    EXPECT_FALSE(salesListPrice(6, prices));

    EXPECT_EQ(salesAutomaticPrice(8.0, 25.0, 2), amount("10"));
    // 7.3333 plus 25 percent is 9.166625, which rounds to 9.17 at two places.
    EXPECT_EQ(salesAutomaticPrice(7.3333, 25.0, 2), amount("9.17"));

    EXPECT_EQ(salesRateQuantity(true), amount("-1"));
    EXPECT_EQ(salesRateQuantity(false), amount("1"));
    EXPECT_EQ(salesRatePrice(amount("200"), amount("0.05"), 2), amount("10"));
    // The rate is a fraction, not a percentage: 10.50 x 0.13 = 1.365, and the half rounds up.
    EXPECT_EQ(salesRatePrice(amount("10.50"), amount("0.13"), 2), amount("1.37"));
}

TEST(SalesLineRules, TypedPrices)
{
    // Multiplying by one brings an exact price to an amount's four places, so this comparison
    // cannot see digits beyond them; the digits() check at the end does.
    const auto asAmount = [](ExactDecimal p) { return amounts::exactProduct(Currency::fromInt(1), p); };
    const auto typed = [](const char* text) { return amounts::priceOf(QString::fromLatin1(text)); };
    struct Case { const char* text; bool withTax; const char* price; };
    // With tax included, the 13 percent is divided out: 113 / 1.13 = 100.
    const Case cases[] = {
        {"-5", false, "0"}, {"-5", true, "0"}, {"113", true, "100"}, {"50", true, "44.2478"},
        {"12.345678", false, "12.3457"}, {"113", false, "113"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asAmount(salesTypedPrice(typed(c.text), c.withTax, amount("13"), 4)), amount(c.price)) << c.text;
    // Kept as typed, places beyond an amount's included.
    EXPECT_EQ(salesTypedPrice(typed("12.345678"), false, amount("13"), 4).digits(), 12345678);
}

}  // namespace
}  // namespace nv
