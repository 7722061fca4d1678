#include "app/documents/stock/PurchaseTotals.h"

#include "app/documents/common/DocumentAmounts.h"

#include <algorithm>

namespace nv {

namespace {

constexpr qint16 PurchaseBook = 1;
const Currency PerceptionRate = Currency::fromInt(1);         // percent
const Currency PerceptionThreshold = Currency::fromInt(100);  // inclusive
constexpr qint64 HundredPercent = 100 * Currency::Scale;

qint64 tenPower(int exponent)
{
    qint64 result = 1;
    for (int k = 0; k < exponent; ++k)
        result *= 10;
    return result;
}

// raw x numerator / denominator rounded half away from zero to `decimals` places.
Currency scaledRounded(Currency amount, qint64 numerator, qint64 denominator, int decimals)
{
    const qint64 unit = tenPower(4 - std::clamp(decimals, 0, 4));
    const qint64 units =
        divideRounded(Int128(amount.raw()) * numerator, Int128(denominator) * unit, Rounding::HalfAwayFromZero);
    return Currency::fromRaw(units) * unit;
}

Currency shown(Currency amount, const PurchaseTaxRules& rules)
{
    return amount.rounded(std::clamp(rules.shownDecimals, 0, 4), Rounding::HalfAwayFromZero);
}

PurchaseAmounts finish(PurchaseAmounts sums, Currency unroundedTax, const PurchaseTaxRules& rules,
                       std::optional<Currency> keptTax)
{
    // What is stored is what the boxes show.
    sums.gross = shown(sums.gross, rules);
    sums.discount = shown(sums.discount, rules);
    sums.exempt = shown(sums.exempt, rules);
    sums.tax = keptTax ? *keptTax : shown(unroundedTax, rules);
    sums.perception = shown(purchasePerception(sums.subTotal(), rules), rules);
    return sums;
}

}  // namespace

bool purchaseWithholdingFlag(const QString& includeCalcRetencion, bool appImpuesto, qint16 taxBook)
{
    return appImpuesto && includeCalcRetencion.contains(QString::number(taxBook));
}

Currency purchasePerception(Currency subTotal, const PurchaseTaxRules& rules)
{
    if (!rules.appPercepcion && !rules.isRetencion)
        return {};
    if (subTotal < PerceptionThreshold)
        return {};
    const Currency amount = amounts::percentOf(subTotal, PerceptionRate, rules.decimals);
    if (rules.taxBook == PurchaseBook && rules.appImpuesto)
        return rules.companyClass == 1 && rules.partyClass == 3 ? amount : Currency();
    if (!rules.withholdingFlag)
        return {};
    if (rules.companyClass == 3)
        return rules.partyClass == 1 ? amount : Currency();
    if (rules.companyClass <= 1)
        return rules.partyClass >= 2 ? -amount : Currency();
    return {};
}

std::optional<Currency> purchaseKeptTax(bool editingSaved, Currency storedGross, Currency cachedGross,
                                        Currency shownTax)
{
    if (editingSaved && storedGross == cachedGross)
        return shownTax;
    return std::nullopt;
}

PurchaseAmounts purchaseGridTotals(std::span<const PurchaseLine> lines, const PurchaseTaxRules& rules,
                                   std::optional<Currency> keptTax)
{
    PurchaseAmounts sums;
    Currency tax;
    for (const PurchaseLine& line : lines) {
        const Currency discount = amounts::percentOf(line.total, line.discountPercent, rules.decimals);
        sums.discount += discount;
        if (line.taxed) {
            sums.gross += line.total;
            tax += amounts::percentOf(line.total - discount, rules.taxRate, 4);
        } else {
            sums.exempt += line.total;
        }
    }
    // A purchase from a subject excluded from tax carries none.
    if (rules.impComprasExcl)
        tax = {};
    // Goods moved between warehouses carry none, whatever the box held.
    if (rules.transfer)
        return finish(sums, {}, rules, Currency());
    return finish(sums, tax, rules, keptTax);
}

PurchaseAmounts purchaseHeaderTotals(Currency gross, Currency discount, Currency exempt,
                                     const PurchaseTaxRules& rules, std::optional<Currency> keptTax)
{
    PurchaseAmounts sums{gross, discount, exempt, {}, {}};
    Currency tax;
    if (rules.transfer)
        return finish(sums, {}, rules, Currency());
    if (rules.appImpuesto && !rules.impComprasExcl)
        tax = amounts::percentOf(gross - discount, rules.taxRate, 4);
    return finish(sums, tax, rules, keptTax);
}

ExactDecimal costWithoutTax(ExactDecimal cost, Currency taxRate)
{
    return amounts::priceWithoutTax(cost, taxRate, 10);
}

Currency amountWithoutTax(Currency amount, Currency taxRate, int decimals)
{
    return scaledRounded(amount, HundredPercent, HundredPercent + taxRate.raw(), decimals);
}

ExactDecimal convertCost(ExactDecimal cost, bool divide)
{
    return ExactDecimal::fromDouble(divide ? cost.toDouble() / ExchangeFactor : cost.toDouble() * ExchangeFactor);
}

Currency convertAmount(Currency amount, bool divide, int decimals)
{
    // 8.75 = 35 / 4, so the conversion is one exact rational step.
    return divide ? scaledRounded(amount, 4, 35, decimals) : scaledRounded(amount, 35, 4, decimals);
}

int formatDecimals(const QString& format)
{
    const QString first = format.section(QLatin1Char(';'), 0, 0);
    const qsizetype point = first.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int places = 0;
    for (qsizetype k = point + 1; k < first.size(); ++k) {
        if (first[k] == QLatin1Char('0') || first[k] == QLatin1Char('#'))
            ++places;
    }
    return std::min(places, 4);
}

}  // namespace nv
