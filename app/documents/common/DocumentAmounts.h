#pragma once

#include "library/ExactDecimal.h"
#include "runtime/Currency.h"

#include <QString>
#include <optional>

namespace nv {

// The exact arithmetic of document lines and totals. Amounts are `Currency`,
// unit prices are decimals as typed; every product and quotient is worked in
// exact decimals and rounded once, halves away from zero unless stated, so
// that 13.50 x 1.13 gives 15.26 where binary doubles would give 15.25.
namespace amounts {

// The price a grid cell shows ("1,234.5"); 0 when the text is no number.
ExactDecimal priceOf(const QString& text);

// quantity x price rounded to `decimals` (0..4): the line total.
Currency rowTotal(Currency quantity, ExactDecimal price, int decimals);
// The line total, with its tax at `taxRate` percent, when the system can hold
// both; none for a line too large for an amount.
std::optional<Currency> heldRowTotal(Currency quantity, ExactDecimal price, int decimals,
                                     Currency taxRate = Currency());
// What a person is told of grid row `row` (from 1) whose total no amount holds.
QString rowTooLargeText(int row);
// quantity x price to four decimals, halves to even: the exact line gross.
Currency exactProduct(Currency quantity, ExactDecimal price);
// (amount x percent, an amount product) / 100 rounded to `decimals`.
Currency percentOf(Currency amount, Currency percent, int decimals);
// amount x (1 + percent / 100) rounded to `decimals`.
Currency withPercentAdded(Currency amount, Currency percent, int decimals);
// base x (1 + percent / 100) rounded to `decimals` (0..4), for decimal inputs.
Currency withPercentAdded(ExactDecimal base, ExactDecimal percent, int decimals);
// quantity x price x percent / 100 rounded to `decimals`.
Currency percentOfProduct(Currency quantity, ExactDecimal price, Currency percent, int decimals);
// quantity x price x (1 + percent / 100) rounded to `decimals`.
Currency productWithPercentAdded(Currency quantity, ExactDecimal price, Currency percent, int decimals);
// price less percent / 100 of it, exactly (to 18 significant digits).
ExactDecimal netOfPercent(ExactDecimal price, Currency percent);
// price / (1 + percent / 100) rounded to `decimals` (0..10) places.
ExactDecimal priceWithoutTax(ExactDecimal price, Currency percent, int decimals);

// 1 % of a taxable net of at least 100.00: charged (positive) by a company that
// perceives (class 3) to a customer subject to it (class 1), withheld
// (negative) by a customer that withholds (class 2 or more) from a company
// subject to it (class 0 or 1); otherwise 0.
Currency perception(Currency taxableNet, int companyClass, int customerClass, int decimals);
// The caption of that figure: "Percepcion" for an agent (class 2 or more), else "Retencion".
QString perceptionCaption(int companyClass);
// What a document not yet paid owes: its total on a credit term, nothing on a
// cash term (or none chosen).
inline Currency termBalance(Currency total, int termDays) { return termDays > 0 ? total : Currency(); }

}  // namespace amounts

}  // namespace nv
