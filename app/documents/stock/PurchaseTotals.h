#pragma once

#include "library/ExactDecimal.h"
#include "runtime/Currency.h"

#include <QString>
#include <optional>
#include <span>

namespace nv {

// One article line as the totals read it: the line total (quantity x cost,
// already rounded), its discount in percent and whether the article bears tax.
struct PurchaseLine {
    Currency total;
    Currency discountPercent;
    bool taxed = false;
};

// What decides the tax and the perception of an inventory or purchase document.
struct PurchaseTaxRules {
    Currency taxRate;          // the company's, in percent
    int decimals = 2;          // "RoundDecimalPlaces"
    int shownDecimals = 2;     // places of the amount format
    qint16 taxBook = 0;        // 1 purchases, 2 taxpayer sales, 3 consumer sales
    bool appImpuesto = false;
    bool impComprasExcl = false;
    bool appPercepcion = false;
    bool isRetencion = false;
    bool transfer = false;     // a warehouse transfer: no tax, whatever its type or articles say
    bool withholdingFlag = false;  // see purchaseWithholdingFlag()
    int companyClass = 0;      // the company's withholding class, 0..3
    int partyClass = 0;        // the party's classification, 0..3; 0 without a party
};

// The figures of the amount frame, each as its box shows it.
struct PurchaseAmounts {
    Currency gross;
    Currency discount;
    Currency exempt;
    Currency tax;
    Currency perception;  // negative for a withholding

    Currency subTotal() const { return gross - discount; }
    Currency total() const { return gross + exempt - discount + tax + perception; }
};

// The withholding calculation applies when the type applies tax and its tax
// book's digits occur in the "IncludeCalcRetencion" setting.
bool purchaseWithholdingFlag(const QString& includeCalcRetencion, bool appImpuesto, qint16 taxBook);

// 1 % of a sub-total of at least 100.00 by the purchase, charged or withheld
// case; 0 otherwise, and 0 on a type whose posting would not add it to the
// balance (neither `AppPercepcion` nor `IsRetencion`).
Currency purchasePerception(Currency subTotal, const PurchaseTaxRules& rules);

// The tax a box already shows is kept while editing a saved document whose
// gross has not changed; otherwise the computed one is shown.
std::optional<Currency> purchaseKeptTax(bool editingSaved, Currency storedGross, Currency cachedGross,
                                        Currency shownTax);

// The grid arrangement: the figures summed from the article lines. A
// transfer carries no tax in either arrangement.
PurchaseAmounts purchaseGridTotals(std::span<const PurchaseLine> lines, const PurchaseTaxRules& rules,
                                   std::optional<Currency> keptTax = {});

// The compact arrangement: the figures from the typed gross, discount and exempt value.
PurchaseAmounts purchaseHeaderTotals(Currency gross, Currency discount, Currency exempt,
                                     const PurchaseTaxRules& rules, std::optional<Currency> keptTax = {});

// A cost entered with tax, without it, unrounded (the cost column keeps full precision).
ExactDecimal costWithoutTax(ExactDecimal cost, Currency taxRate);
// A header amount entered with tax, without it, rounded to `decimals`.
Currency amountWithoutTax(Currency amount, Currency taxRate, int decimals);

// The fixed exchange factor between the two currencies.
inline constexpr double ExchangeFactor = 8.75;
// Ctrl+D divides and Ctrl+Y multiplies by the factor: costs unrounded,
// header amounts rounded to `decimals`.
ExactDecimal convertCost(ExactDecimal cost, bool divide);
Currency convertAmount(Currency amount, bool divide, int decimals);

// The places of the first section of a number format ("#,##0.00;(#,##0.00)" gives 2).
int formatDecimals(const QString& format);

}  // namespace nv
