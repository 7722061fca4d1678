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

SalesLineAmounts salesLineAmounts(const SalesLine& line, Currency taxRate, int decimals)
{
    SalesLineAmounts result;
    result.gross = amounts::rowTotal(line.quantity, line.price, decimals);
    result.discount = amounts::percentOf(result.gross, line.discountPercent, decimals);
    if (line.taxed) {
        // Tax on the unrounded gross, so that the line total with tax matches its price.
        const Currency net = amounts::exactProduct(line.quantity, line.price) - result.discount;
        result.totalWithTax = amounts::withPercentAdded(net, taxRate, decimals);
        result.tax = amounts::percentOf(net, taxRate, decimals);
    }
    return result;
}

Currency salesTaxOnTotal(Currency taxableNet, Currency taxRate)
{
    return amounts::percentOf(taxableNet, taxRate, 2);
}

Currency salesDocumentTax(const SalesTotals& sums, Currency lineTotalsWithTax, Currency lineTaxes,
                          const SalesTaxRules& rules)
{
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
    SalesTotals totals;
    Currency lineTotalsWithTax;
    Currency lineTaxes;
    for (const SalesLine& line : lines) {
        const SalesLineAmounts a = salesLineAmounts(line, rules.taxRate, rules.decimals);
        totals.discount += a.discount;
        if (line.taxed) {
            totals.taxableGross += a.gross;
            totals.taxableDiscount += a.discount;
            lineTotalsWithTax += a.totalWithTax;
            lineTaxes += a.tax;
        } else {
            totals.exemptGross += a.gross;
        }
    }
    if (!rules.customerExempt && !rules.customerZeroRated)
        totals.tax = salesDocumentTax(totals, lineTotalsWithTax, lineTaxes, rules);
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
