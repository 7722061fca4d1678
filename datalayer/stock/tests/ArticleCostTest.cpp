/*
 * Checks the arithmetic behind an article's average cost. afterEntry blends an incoming quantity
 * into the average, and afterEntryReversal takes a past entry out again. Both parameterized suites
 * share one case record and pass its fields in the same order, while two plain tests cover
 * infinite costs and the rounding of the stock value.
 */
#include "datalayer/stock/ArticleCost.h"

#include <gtest/gtest.h>

#include <limits>

namespace nv::test {
namespace {

Currency qty(double v)
{
    return Currency::fromDouble(v);
}

// In the reversal cases stockBefore still contains the entry being undone: 40 held at 9 less 10 at
// 12 is (360 - 120) / 30 = 8, the mirror of (240 + 120) / 40 = 9.
struct CostCase {
    const char* name;
    double stockBefore, average, quantity, unitCost;
    double expected;
};

class AfterEntryTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(AfterEntryTest, GivesTheNewAverage)
{
    const CostCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ArticleCost::afterEntry(qty(c.stockBefore), c.average, qty(c.quantity), c.unitCost), c.expected);
}

// The new stock is the divisor, so 5 and -5 leave nothing to divide by and the unit cost 12 is
// taken. The fractional case is (0.5 x 10 + 1.5 x 20) / 2 = 17.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AfterEntryTest,
    ::testing::Values(CostCase{"Weighted", 30, 8, 10, 12, 9},
                      CostCase{"NoStockTakesTheEntryCost", 0, 8, 10, 12, 12},
                      // Stock below zero would give (60 - 500) / 1 = -440.
                      CostCase{"NegativeStockTakesTheEntryCost", -5, 100, 6, 10, 10},
                      CostCase{"NegativeQuantityEmptyingTheStock", 5, 8, -5, 12, 12},
                      CostCase{"FractionalQuantities", 0.5, 10, 1.5, 20, 17.5}),
    [](const auto& p) { return std::string(p.param.name); });

class AfterReversalTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(AfterReversalTest, GivesTheAverageWithoutTheEntry)
{
    const CostCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ArticleCost::afterEntryReversal(qty(c.stockBefore), c.average, qty(c.quantity), c.unitCost),
                     c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterReversalTest,
    ::testing::Values(CostCase{"UndoesTheWeighting", 40, 9, 10, 12, 8},
                      CostCase{"NoStockLeftKeepsTheAverage", 10, 9, 10, 12, 9},
                      CostCase{"MoreReversedThanHeldKeepsTheAverage", 5, 9, 10, 12, 9},
                      // Entry 10 @ 50 into 30 @ 8 gave 18.5; 25 sold; (15 x 18.5 - 10 x 50) / 5 = -44.5.
                      CostCase{"NegativeResultKeepsTheAverage", 15, 18.5, 10, 50, 18.5}),
    [](const auto& p) { return std::string(p.param.name); });

// Taking out an entry at minus infinity gives plus infinity, which a check for negative results
// alone would let through, so both signs are tried.
TEST(ArticleCostTest, ANonFiniteCostNeverBecomesTheAverage)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_DOUBLE_EQ(ArticleCost::afterEntryReversal(qty(40), 9, qty(10), inf), 9);
    EXPECT_DOUBLE_EQ(ArticleCost::afterEntryReversal(qty(40), 9, qty(10), -inf), 9);
}

TEST(ArticleCostTest, TheRecalculationTakesTheStockValueToFourDecimals)
{
    // 1 x 0.00004 + 1 x 0.00004 = 0.00008: four decimals make it 0.0001, halved 0.00005.
    EXPECT_DOUBLE_EQ(ArticleCost::afterEntry(qty(1), 0.00004, qty(1), 0.00004), 0.00004);
    EXPECT_DOUBLE_EQ(ArticleCost::afterEntry(qty(1), 0.00004, qty(1), 0.00004, ArticleCost::Value::FourDecimals),
                     0.00005);
}

}  // namespace
}  // namespace nv::test
