#pragma once

#include "library/ExactDecimal.h"
#include "runtime/Currency.h"

#include <QString>
#include <span>

namespace nv {

// One grid line as the totals read it.
struct SalesLine {
    Currency quantity;
    Currency discountPercent;
    ExactDecimal price;
    bool taxed = false;
};

// What decides the tax and the perception of a sales document.
struct SalesTaxRules {
    qint16 taxBook = 0;       // the type's tax book: 2 tax-credit sales, 3 consumer sales
    qint16 taxOnLines = 0;    // 1: a tax-credit document sums its line taxes
    Currency taxRate;         // percent
    int decimals = 2;         // places of line amounts
    bool customerExempt = false;
    bool customerZeroRated = false;
    bool perceptionSubject = false;  // see salesPerceptionSubject()
    int companyClass = 0;     // the company's withholding class, 0..3
    int customerClass = 0;    // the customer's classification, 0..3

    bool operator==(const SalesTaxRules&) const = default;
};

struct SalesTotals {
    Currency taxableGross;
    Currency exemptGross;
    Currency discount;         // of every line
    Currency taxableDiscount;  // of taxed lines
    Currency tax;
    Currency perception;       // negative for a withholding

    // The base of the tax on the total and of the perception.
    Currency taxableNet() const { return taxableGross - taxableDiscount; }
    Currency total() const { return taxableGross + exemptGross - discount + tax + perception; }
};

// A line is taxed unless its article or the customer is exempt; worked again
// whenever the customer changes.
inline bool salesLineTaxed(bool articleExempt, bool customerExempt) { return !articleExempt && !customerExempt; }

// Whether the type's tax book is among those the "IncludeCalcRetencion"
// setting lists (a plain substring test: "12" covers books 1, 2 and 12).
bool salesBookWithholds(const QString& includeCalcRetencion, qint16 taxBook);

// The perception or withholding is computed only where the posting adds it to
// the balance too, so that screen, print, balance and entry agree.
inline bool salesPerceptionSubject(bool bookWithholds, bool typeAppPercepcion, bool typeIsRetencion)
{
    return bookWithholds && (typeAppPercepcion || typeIsRetencion);
}

// The tax of a tax-credit document worked on its taxable net: always two places.
Currency salesTaxOnTotal(Currency taxableNet, Currency taxRate);

// The tax by the type's book, before a customer's exemption.
Currency salesDocumentTax(const SalesTotals& sums, Currency lineTotalsWithTax, Currency lineTaxes,
                          const SalesTaxRules& rules);

// 1 % of a taxable net of at least 100.00: charged (positive) by a company that
// perceives to a customer subject to it, withheld (negative) by a customer that
// withholds from a company subject to it; otherwise 0.
Currency salesPerception(Currency taxableNet, int companyClass, int customerClass, int decimals);

SalesTotals computeSalesTotals(std::span<const SalesLine> lines, const SalesTaxRules& rules);

// Prices typed with tax lose it: every non-zero price, exempt lines' too; each
// call divides again. Line totals are the caller's to work again.
void salesRemoveTaxFromPrices(std::span<SalesLine> lines, Currency taxRate, int priceDecimals);

}  // namespace nv
