/*
 * Checks the amounts printed on a sales document: first the totals derived from stored sums, then
 * the values of single lines by tax class. Both use a tax of 13 percent, and the figures are
 * chosen to land on rounding halves.
 */
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/sales/SalesPrintAmounts.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

Currency asAmount(ExactDecimal value)
{
    return amounts::exactProduct(Currency::fromInt(1), value);
}

TEST(SalesPrintAmounts, TotalGeneralCarriesThePerceptionAndCifTheFreight)
{
    const SalesStoredAmounts stored{amount("150"), amount("10.50"), amount("50"), amount("18.20"), amount("-1.40")};
    // Net is 150 - 10.50, and adding 18.20 gives the subtotal of 157.70. The general total is
    // 157.70 + 50 - 1.40 = 206.30, without the 5 passed here. The cif total is 157.70 + 50 + 5 =
    // 212.70 and leaves the -1.40 out.
    const SalesPrintTotals t = salesPrintTotals(stored, amount("13"), amount("5"), 2);
    EXPECT_EQ(t.net, amount("139.50"));
    EXPECT_EQ(t.discountWithTax, amount("11.87"));  // 11.865
    EXPECT_EQ(t.subTotal, amount("157.70"));
    EXPECT_EQ(t.general, amount("206.30"));
    EXPECT_EQ(t.cif, amount("212.70"));
}

TEST(SalesPrintAmounts, LineValuesByClass)
{
    // Either of the first two flags makes a line exempt, and the first outranks the third.
    EXPECT_EQ(salesPrintClass(true, false, true), SalesPrintClass::Exempt);
    EXPECT_EQ(salesPrintClass(false, true, false), SalesPrintClass::Exempt);
    EXPECT_EQ(salesPrintClass(false, false, true), SalesPrintClass::ZeroRated);
    EXPECT_EQ(salesPrintClass(false, false, false), SalesPrintClass::Taxed);

    struct Case {
        const char* name;
        const char* quantity;
        const char* price;
        const char* discount;
        SalesPrintClass kind;
        // net price, price shown, net price shown, exempt sale, exempt unit net,
        // taxable sale, taxable net, with tax, net with tax
        const char* values[9];
    };
    // Unit prices keep their extra places while sale amounts round to two: 9.45 x 1.13 stays
    // 10.6785, but 18.90 x 1.13 = 21.357 becomes 21.36. The exempt unit net is for one unit, 9.045
    // rounded to 9.05, not multiplied by the quantity of 3. Zero-rated lines fill the taxable
    // columns with no tax added.
    const Case cases[] = {
        {"taxed", "2", "10.50", "10", SalesPrintClass::Taxed,
         {"9.45", "11.865", "10.6785", "0", "0", "21", "18.90", "23.73", "21.36"}},
        {"taxed halfway", "1", "13.50", "0", SalesPrintClass::Taxed,
         {"13.50", "15.255", "15.255", "0", "0", "13.50", "13.50", "15.26", "15.26"}},
        {"exempt", "3", "10.05", "10", SalesPrintClass::Exempt,
         {"9.045", "10.05", "9.045", "30.15", "9.05", "0", "0", "0", "0"}},
        {"zero-rated", "2", "10.50", "10", SalesPrintClass::ZeroRated,
         {"9.45", "10.50", "9.45", "0", "0", "21", "18.90", "21", "18.90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SalesPrintLine l = salesPrintLine(
            {amount(c.quantity), amounts::priceOf(QString::fromLatin1(c.price)), amount(c.discount), c.kind},
            amount("13"), 2, 4);
        // This order must match the values column by column, since a failure reports only the
        // index.
        const Currency got[9] = {asAmount(l.netPrice),       asAmount(l.priceShown), asAmount(l.netPriceShown),
                                 l.exemptSale,               l.exemptUnitNet,        l.taxableSale,
                                 l.taxableSaleNet,           l.taxableSaleWithTax,   l.taxableSaleNetWithTax};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(got[i], amount(c.values[i])) << "value " << i;
    }
}

}  // namespace
}  // namespace nv
