/*
 * Adds up the grid lines into the gross, discount, tax and perception of a sales document. One
 * pass over the lines collects the sums, and the tax is then taken from line totals, line taxes or
 * the taxable net, depending on the tax book. Tax and perception come after the loop because both
 * need the finished taxable net. Nothing is kept between calls, and an empty grid gives zero
 * gross, discount and tax.
 */
#include "app/documents/sales/SalesTotals.h"

#include "app/documents/common/DocumentAmounts.h"

namespace nv {

namespace {

constexpr qint16 TaxCreditBook = 2;

}  // namespace

bool salesBookWithholds(const QString& includeCalcRetencion, qint16 taxBook)
{
    return includeCalcRetencion.contains(QString::number(taxBook));
}

Currency salesTaxOnTotal(Currency taxableNet, Currency taxRate)
{
    return amounts::percentOf(taxableNet, taxRate, 2);
}

Currency salesDocumentTax(const SalesTotals& sums, Currency lineTotalsWithTax, Currency lineTaxes,
                          const SalesTaxRules& rules)
{
    // For this book the tax is either the sum of rounded line taxes or one rounding on the whole
    // net; the two can differ by cents.
    if (rules.taxBook == TaxCreditBook)
        return rules.taxOnLines == 1 ? lineTaxes : salesTaxOnTotal(sums.taxableNet(), rules.taxRate);
    // The document total is then the sum of the rounded line totals with tax.
    return lineTotalsWithTax - sums.taxableNet();
}

Currency salesPerception(Currency taxableNet, int companyClass, int customerClass, int decimals)
{
    return amounts::perception(taxableNet, companyClass, customerClass, decimals);
}

SalesTotals computeSalesTotals(std::span<const SalesLine> lines, const SalesTaxRules& rules)
{
    // The lines' own tax figures are worked only where the document's tax is made of them.
    const bool taxCharged = !rules.customerExempt && !rules.customerZeroRated;
    const bool creditBook = rules.taxBook == TaxCreditBook;
    // At most one of the two flags is true. Both are false when no tax is charged or when the tax
    // is worked on the total.
    const bool byLineTotals = taxCharged && !creditBook;
    const bool byLineTaxes = taxCharged && creditBook && rules.taxOnLines == 1;
    SalesTotals totals;
    Currency lineTotalsWithTax;
    Currency lineTaxes;
    for (const SalesLine& line : lines) {
        const Currency gross = amounts::rowTotal(line.quantity, line.price, rules.decimals);
        const Currency discount = amounts::percentOf(gross, line.discountPercent, rules.decimals);
        // An exempt line's discount counts here only. `total()` subtracts it, while `taxableNet()`
        // must not, as its gross is not in the taxable sum.
        totals.discount += discount;
        if (!line.taxed) {
            totals.exemptGross += gross;
            continue;
        }
        totals.taxableGross += gross;
        totals.taxableDiscount += discount;
        if (!byLineTotals && !byLineTaxes)
            continue;
        // Tax on the unrounded gross, so that the line total with tax matches its price.
        const Currency net = amounts::exactProduct(line.quantity, line.price) - discount;
        // One unit at 4.4248 with 13 % gives 5.00, where the rounded gross of 4.42 would give
        // 4.99. The document's tax is then 5.00 - 4.42 = 0.58.
        if (byLineTotals)
            lineTotalsWithTax += amounts::withPercentAdded(net, rules.taxRate, rules.decimals);
        if (byLineTaxes)
            lineTaxes += amounts::percentOf(net, rules.taxRate, rules.decimals);
    }
    // A zero-rated customer's taxed lines stay in the taxable gross, with the tax left at zero.
    if (taxCharged)
        totals.tax = salesDocumentTax(totals, lineTotalsWithTax, lineTaxes, rules);
    // Does not depend on `taxCharged`: a document without tax can still carry a perception.
    if (rules.perceptionSubject)
        totals.perception =
            salesPerception(totals.taxableNet(), rules.companyClass, rules.customerClass, rules.decimals);
    return totals;
}

void salesRemoveTaxFromPrices(std::span<SalesLine> lines, Currency taxRate, int priceDecimals)
{
    for (SalesLine& line : lines) {
        if (!line.price.isZero())
            line.price = amounts::priceWithoutTax(line.price, taxRate, priceDecimals);
    }
}

}  // namespace nv
