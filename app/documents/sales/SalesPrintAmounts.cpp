/*
 * Works out the figures of a printed sales document without storing or formatting anything.
 * Document totals come from the stored amounts, while line figures are worked again from quantity,
 * price and discount. The class from `salesPrintClass` is passed in the line's `kind` and decides
 * which of the line's fields are filled and whether tax is added.
 */
#include "app/documents/sales/SalesPrintAmounts.h"

#include "app/documents/common/DocumentAmounts.h"

namespace nv {

SalesPrintTotals salesPrintTotals(const SalesStoredAmounts& stored, Currency taxRate, Currency freight, int decimals)
{
    SalesPrintTotals totals;
    totals.net = stored.taxableGross - stored.discount;
    totals.discountWithTax = amounts::withPercentAdded(stored.discount, taxRate, decimals);
    totals.subTotal = totals.net + stored.tax;
    // With a taxable gross of 210, discount 10, exempt 20, tax 26, perception 2 and freight 5, the
    // net is 200, the subtotal 226, this total 248 and the CIF 251.
    totals.general = totals.net + stored.exemptGross + stored.tax + stored.perception;
    totals.cif = totals.net + stored.exemptGross + stored.tax + freight;
    return totals;
}

SalesPrintClass salesPrintClass(bool articleExempt, bool customerExempt, bool customerZeroRated)
{
    // Exemption is tested first, so an exempt article stays exempt for a zero-rated customer.
    if (articleExempt || customerExempt)
        return SalesPrintClass::Exempt;
    return customerZeroRated ? SalesPrintClass::ZeroRated : SalesPrintClass::Taxed;
}

SalesPrintLine salesPrintLine(const SalesPrintLineInput& line, Currency taxRate, int decimals, int priceDecimals)
{
    const Currency one = Currency::fromInt(1);
    // Fields that a case below does not set keep their defaults, so an exempt line has zero
    // taxable amounts.
    SalesPrintLine out;
    out.netPrice = amounts::netOfPercent(line.price, line.discountPercent);
    const Currency sale = amounts::rowTotal(line.quantity, line.price, decimals);
    const Currency saleNet = amounts::rowTotal(line.quantity, out.netPrice, decimals);
    switch (line.kind) {
    case SalesPrintClass::Exempt:
        out.priceShown = line.price;
        out.netPriceShown = out.netPrice;
        out.exemptSale = sale;
        out.exemptUnitNet = amounts::rowTotal(one, out.netPrice, decimals);
        break;
    case SalesPrintClass::ZeroRated:
        out.priceShown = line.price;
        out.netPriceShown = out.netPrice;
        out.taxableSale = sale;
        out.taxableSaleNet = saleNet;
        // No tax is added, so the figures "with tax" repeat the plain ones.
        out.taxableSaleWithTax = sale;
        out.taxableSaleNetWithTax = saleNet;
        break;
    case SalesPrintClass::Taxed: {
        const ExactDecimal rate = ExactDecimal::fromCurrency(taxRate);
        out.priceShown = ExactDecimal::fromCurrency(amounts::withPercentAdded(line.price, rate, priceDecimals));
        out.netPriceShown = ExactDecimal::fromCurrency(amounts::withPercentAdded(out.netPrice, rate, priceDecimals));
        out.taxableSale = sale;
        out.taxableSaleNet = saleNet;
        out.taxableSaleWithTax = amounts::productWithPercentAdded(line.quantity, line.price, taxRate, decimals);
        // The discount comes off the product before it is cut to `decimals`. At 13 %, 3 units at
        // 1.1155 give 3.3465 and then 3.78; starting from the rounded 3.35 would give 3.79.
        const Currency gross = amounts::exactProduct(line.quantity, line.price);
        const Currency discount = amounts::percentOfProduct(line.quantity, line.price, line.discountPercent, decimals);
        out.taxableSaleNetWithTax = amounts::withPercentAdded(gross - discount, taxRate, decimals);
        break;
    }
    }
    return out;
}

}  // namespace nv
