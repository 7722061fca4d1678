#pragma once

#include "runtime/Currency.h"

namespace nv {

// The moving-average unit cost of an article, shared by posting and by the
// cost recalculation so that both follow one rule.
//
// stockBefore: the article's stock in all warehouses before the line moves it;
// average: the stored average cost; quantity and unitCost: the line's.
namespace ArticleCost {

// How the stock value before dividing is taken: posting keeps the double as
// it is, the recalculation takes it to four decimals first.
enum class Value { Exact, FourDecimals };

// After an entry. With no stock, or stock below zero (whose cost would turn
// the average negative), the new average is the entry's unit cost.
double afterEntry(Currency stockBefore, double average, Currency quantity, double unitCost,
                  Value value = Value::Exact);

// After undoing an entry. The average stays as it was when no stock remains,
// or when the result would be below zero or not a number.
double afterEntryReversal(Currency stockBefore, double average, Currency quantity, double unitCost,
                          Value value = Value::Exact);

}  // namespace ArticleCost

}  // namespace nv
