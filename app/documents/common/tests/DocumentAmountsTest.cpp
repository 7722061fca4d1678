/*
 * Checks how the amounts functions round, add and remove percents, and fail when a result has no
 * place in an amount. The tables run from input figures to exact expected decimals, and the loops
 * print the inputs of a failing row. Rounding is the thread through them: final results go half
 * away from zero, while exactProduct goes half to even at four decimals.
 */
#include "app/documents/common/DocumentAmounts.h"
#include "runtime/NvError.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    // The text must parse: the optional is dereferenced unchecked, so only well-formed figures
    // belong in the tables.
    return *Currency::parse(QString::fromLatin1(text));
}

ExactDecimal price(const char* text)
{
    return amounts::priceOf(QString::fromLatin1(text));
}

// A price with at most four decimals, as an amount, to compare it.
Currency asAmount(ExactDecimal value)
{
    return amounts::exactProduct(Currency::fromInt(1), value);
}

TEST(DocumentAmounts, HalfwayProductsRoundAwayFromZeroOnTheExactDecimal)
{
    struct Case { const char* quantity; const char* price; int decimals; const char* total; const char* exact; };
    // The last two columns tell rowTotal and exactProduct apart: 1 x 0.00025 at four decimals is
    // 0.0003 for the first and 0.0002 for the second. A price with a grouping comma is read, and
    // one that is no number counts as 0.
    const Case cases[] = {
        {"13.5", "1.13", 2, "15.26", "15.255"},  // binary doubles give 15.25
        {"0.5", "1.13", 2, "0.57", "0.565"},
        {"1", "2.675", 2, "2.68", "2.675"},
        {"-1", "0.125", 2, "-0.13", "-0.125"},
        {"3", "1.2345", 4, "3.7035", "3.7035"},
        {"1", "0.00015", 2, "0", "0.0002"},      // the exact gross rounds half to even
        {"1", "0.00025", 4, "0.0003", "0.0002"},
        {"2", "1,234.5", 2, "2469", "2469"},
        {"2", "abc", 2, "0", "0"},
        {"0", "10", 2, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amounts::rowTotal(amount(c.quantity), price(c.price), c.decimals), amount(c.total))
            << c.quantity << " x " << c.price;
        EXPECT_EQ(amounts::exactProduct(amount(c.quantity), price(c.price)), amount(c.exact))
            << c.quantity << " x " << c.price;
    }
}

TEST(DocumentAmounts, PercentsRoundOnceAwayFromZero)
{
    struct Case { const char* base; const char* percent; int decimals; const char* of; const char* added; };
    // 10.50 at 13% is 1.365, so 1.37 alone, and 11.865, so 11.87 when added; the negative base
    // mirrors both.
    const Case cases[] = {
        {"10.50", "13", 2, "1.37", "11.87"},  // 1.365 and 11.865
        {"101.50", "1", 2, "1.02", "102.52"},  // 1.015 and 102.515
        {"13.50", "13", 2, "1.76", "15.26"},  // 1.755 and 15.255
        {"-10.50", "13", 2, "-1.37", "-11.87"},
        {"10.04", "13", 4, "1.3052", "11.3452"},
        {"10.04", "13", 0, "1", "11"},
        {"0", "13", 2, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amounts::percentOf(amount(c.base), amount(c.percent), c.decimals), amount(c.of)) << c.base;
        EXPECT_EQ(amounts::withPercentAdded(amount(c.base), amount(c.percent), c.decimals), amount(c.added)) << c.base;
    }
}

TEST(DocumentAmounts, DecimalPercentsAddedToDecimalBases)
{
    struct Case { double base; double percent; int decimals; const char* result; };
    // 7.3333 plus 25% is 9.166625, kept as 9.17; -100% takes the whole base away and leaves 0.
    const Case cases[] = {
        {8.0, 25.0, 2, "10"}, {7.3333, 25.0, 2, "9.17"}, {13.5, 13.0, 2, "15.26"}, {0.5, 13.0, 2, "0.57"},
        {10.0, 0.0, 2, "10"}, {10.0, -100.0, 2, "0"}, {10.0, 1000.0, 2, "110"}, {2.0, 12.5, 4, "2.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(amounts::withPercentAdded(ExactDecimal::fromDouble(c.base), ExactDecimal::fromDouble(c.percent),
                                            c.decimals),
                  amount(c.result))
            << c.base << " + " << c.percent << "%";
}

TEST(DocumentAmounts, PricesLoseTheirTaxToTheGivenPlaces)
{
    struct Case { const char* price; int decimals; const char* without; };
    // The tax is divided out, not subtracted: 50 / 1.13 is 44.24778..., so 44.2478 at four places.
    const Case cases[] = {
        {"113", 4, "100"}, {"50", 4, "44.2478"}, {"100", 4, "88.4956"}, {"0.01", 4, "0.0088"},
        {"1.13", 2, "1"},  {"0", 4, "0"},        {"-113", 4, "-100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asAmount(amounts::priceWithoutTax(price(c.price), amount("13"), c.decimals)), amount(c.without))
            << c.price;
    // More places than an amount keeps.
    const ExactDecimal fine = amounts::priceWithoutTax(price("50"), amount("13"), 6);
    // Digits and exponent are read directly because asAmount would round the six places to four:
    // 44247788 with exponent -6 is 44.247788.
    EXPECT_EQ(fine.digits(), 44247788);
    EXPECT_EQ(fine.exponent(), -6);
}

TEST(DocumentAmounts, ABalanceIsOwedOnCreditTermsOnly)
{
    EXPECT_EQ(amounts::termBalance(amount("10"), 0), Currency());
    EXPECT_EQ(amounts::termBalance(amount("10"), 30), amount("10"));
}

TEST(DocumentAmounts, ResultsBeyondTheAmountRangeAreAnOverflow)
{
    // Gives 0 when nothing is thrown, so a call that succeeds fails the comparison with the
    // expected error.
    auto errorOf = [](auto&& work) {
        try {
            work();
        } catch (const NvError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([] { amounts::rowTotal(Currency::max(), price("10"), 2); }), rt::Overflow);
    EXPECT_EQ(errorOf([] { amounts::withPercentAdded(Currency::max(), amount("13"), 2); }), rt::Overflow);
    // A tax of -100% makes the divisor, 1 + tax, equal to 0.
    EXPECT_EQ(errorOf([] { amounts::priceWithoutTax(price("1"), amount("-100"), 2); }), rt::DivisionByZero);
}

}  // namespace
}  // namespace nv
