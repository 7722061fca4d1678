/*
 * Pins down the arithmetic of sales totals: tax, discount, and the 1 % perception that is added or
 * withheld according to company and customer class. Small builders make lines and tax rules, and a
 * table of cases runs them through computeSalesTotals. Further tests cover the single rules on
 * their own: the sign table of the perception, the tax book setting, the tax flag of a line and
 * the removal of tax from prices. Amounts are compared as exact Currency values, so a difference
 * in rounding fails a test.
 */
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/sales/SalesTotals.h"
#include "controls/widgets/PatternFormat.h"
#include "library/clsLibraryString.h"

#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

SalesLine taxed(const char* quantity, const char* price, const char* discount = "0")
{
    // Positional: quantity, discount percentage, unit price, taxed flag. The price goes through
    // priceOf rather than amount, as it keeps more places than a two-place amount (1.2345 in one
    // case).
    return {amount(quantity), amount(discount), amounts::priceOf(QString::fromLatin1(price)), true};
}

SalesLine exempt(const char* quantity, const char* price, const char* discount = "0")
{
    SalesLine line = taxed(quantity, price, discount);
    line.taxed = false;
    return line;
}

SalesTaxRules consumerSale()
{
    SalesTaxRules rules;
    rules.taxBook = 3;
    rules.taxRate = amount("13");
    return rules;
}

// The default classes 3 and 1 are the one pair in the sign table that adds the perception; 0 with
// 2 or 3 withholds it instead.
SalesTaxRules taxCreditSale(int companyClass = 3, int customerClass = 1)
{
    SalesTaxRules rules = consumerSale();
    rules.taxBook = 2;
    rules.perceptionSubject = true;
    rules.companyClass = companyClass;
    rules.customerClass = customerClass;
    return rules;
}

struct Expected {
    const char* taxable;
    const char* exempt;
    const char* discount;
    const char* tax;
    const char* perception;
    const char* total;
};

struct Case {
    const char* name;
    std::vector<SalesLine> lines;
    SalesTaxRules rules;
    Expected expected;
};

// Works on its own copy, so a case can alter one rule without touching the others. The plain
// function pointer accepts only lambdas that capture nothing.
SalesTaxRules with(SalesTaxRules rules, void (*change)(SalesTaxRules&))
{
    change(rules);
    return rules;
}

TEST(SalesTotals, DocumentsOfEveryBookAndClass)
{
    // Where the tax is rounded matters: two lines of 10.04 give 20.08 x 13 % = 2.61 on the total,
    // but 1.31 + 1.31 = 2.62 when each line is taxed. The perception threshold applies to the net:
    // 110 less 10 % is 99, below 100, so none is due. Halves round up, 1.015 to 1.02. An exempt
    // discount lowers the total but not the tax base: 100 + 50 - 5 + 13 = 158.
    const Case cases[] = {
        {"no lines", {}, taxCreditSale(), {"0", "0", "0", "0", "0", "0"}},
        {"consumer", {taxed("2", "10.00")}, consumerSale(), {"20", "0", "0", "2.60", "0", "22.60"}},
        {"consumer sum of rounded lines", {taxed("1", "1.2345")}, consumerSale(),
         {"1.23", "0", "0", "0.16", "0", "1.39"}},
        {"consumer halfway line", {taxed("1", "13.50")}, consumerSale(), {"13.50", "0", "0", "1.76", "0", "15.26"}},
        {"tax on the total", {taxed("1", "10.04"), taxed("1", "10.04")}, taxCreditSale(),
         {"20.08", "0", "0", "2.61", "0", "22.69"}},
        {"sum of line taxes", {taxed("1", "10.04"), taxed("1", "10.04")},
         with(taxCreditSale(), [](SalesTaxRules& r) { r.taxOnLines = 1; }), {"20.08", "0", "0", "2.62", "0", "22.70"}},
        {"tax on the total at two places whatever the line places", {taxed("1", "10.04")},
         with(taxCreditSale(), [](SalesTaxRules& r) { r.decimals = 4; }), {"10.04", "0", "0", "1.31", "0", "11.35"}},
        {"perception at the threshold", {taxed("1", "100.00")}, taxCreditSale(),
         {"100", "0", "0", "13", "1", "114"}},
        {"no perception below it", {taxed("1", "99.99")}, taxCreditSale(), {"99.99", "0", "0", "13", "0", "112.99"}},
        {"halfway perception", {taxed("1", "101.50")}, taxCreditSale(), {"101.50", "0", "0", "13.20", "1.02", "115.72"}},
        {"withholding", {taxed("1", "150.00")}, taxCreditSale(0, 2), {"150", "0", "0", "19.50", "-1.50", "168"}},
        {"perception not subject", {taxed("1", "150.00")},
         with(taxCreditSale(), [](SalesTaxRules& r) { r.perceptionSubject = false; }),
         {"150", "0", "0", "19.50", "0", "169.50"}},
        {"zero-rated customer keeps lines taxable and the perception", {taxed("2", "100.00")},
         with(taxCreditSale(), [](SalesTaxRules& r) { r.customerZeroRated = true; }), {"200", "0", "0", "0", "2", "202"}},
        {"exempt customer", {exempt("1", "150.00")},
         with(taxCreditSale(), [](SalesTaxRules& r) { r.customerExempt = true; }), {"0", "150", "0", "0", "0", "150"}},
        {"exempt discount stays out of the tax base", {taxed("1", "100.00"), exempt("1", "50.00", "10")},
         consumerSale(), {"100", "50", "5", "13", "0", "158"}},
        {"taxed discount", {taxed("1", "10.50", "10")}, taxCreditSale(), {"10.50", "0", "1.05", "1.23", "0", "10.68"}},
        {"perception base is the taxable net", {taxed("1", "110.00", "10")}, taxCreditSale(),
         {"110", "0", "11", "12.87", "0", "111.87"}},
    };
    for (const Case& c : cases) {
        // The expected total is written out in the table rather than summed here, so total() is
        // tested too, including the sign of a withheld perception: 150 + 19.50 - 1.50 = 168.
        const SalesTotals t = computeSalesTotals(c.lines, c.rules);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.taxableGross, amount(c.expected.taxable));
        EXPECT_EQ(t.exemptGross, amount(c.expected.exempt));
        EXPECT_EQ(t.discount, amount(c.expected.discount));
        EXPECT_EQ(t.tax, amount(c.expected.tax));
        EXPECT_EQ(t.perception, amount(c.expected.perception));
        EXPECT_EQ(t.total(), amount(c.expected.total));
    }
}

TEST(SalesTotals, ShownTotalsReadBackAsComputed)
{
    // The boxes show the screen format; the document stores what they read back.
    const QString screen = u"#,##0.00;(#,##0.00);0.00"_qs;
    // Classes 0 and 3 withhold, which gives a negative perception of 1500 x 1 % = 15.00. That
    // sends one value through the parentheses of the screen format, and Convert has to read it
    // back as negative.
    const SalesTotals t = computeSalesTotals(std::vector<SalesLine>{taxed("1", "1500.00"), exempt("1", "0.50")},
                                             taxCreditSale(0, 3));
    for (const Currency shown : {t.taxableGross, t.exemptGross, t.discount, t.tax, t.perception, t.total()})
        EXPECT_EQ(clsLibraryString::Convert(formatByPattern(shown.toString(), screen)), shown) << shown.toString().toStdString();
    EXPECT_EQ(formatByPattern(t.perception.toString(), screen), u"(15.00)"_qs);
}

TEST(SalesTotals, PerceptionByCompanyAndCustomerClass)
{
    // Rows: company class 0..4; columns: customer classification 0..3; sign of the 1 %.
    const int sign[5][4] = {{0, 0, -1, -1}, {0, 0, -1, -1}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    for (int company = 0; company < 5; ++company) {
        for (int customer = 0; customer < 4; ++customer) {
            // 150 x 1 % = 1.50, multiplied by the sign, so a zero in the table expects no
            // perception at all.
            const Currency expected = amount("1.50") * Currency::fromInt(sign[company][customer]);
            EXPECT_EQ(salesPerception(amount("150"), company, customer, 2), expected) << company << "/" << customer;
            // Just below the threshold of 100 every pair of classes yields zero, whatever its
            // sign.
            EXPECT_EQ(salesPerception(amount("99.99"), company, customer, 2), Currency()) << company << "/" << customer;
        }
    }
}

TEST(SalesTotals, PerceptionOnlyWhereTheBookIsListedAndTheTypePostsIt)
{
    struct BookCase { const char* setting; qint16 book; bool withholds; };
    // The setting is matched digit by digit as well as whole: "12" covers books 1, 2 and 12. An
    // empty setting covers no book.
    const BookCase books[] = {{"2", 2, true}, {"2", 3, false}, {"12", 1, true}, {"12", 2, true},
                          {"12", 12, true}, {"", 2, false}, {"3", 2, false}};
    for (const auto& c : books)
        EXPECT_EQ(salesBookWithholds(QString::fromLatin1(c.setting), c.book), c.withholds) << c.setting << c.book;

    // The first condition is required, and at least one of the other two must hold with it.
    EXPECT_TRUE(salesPerceptionSubject(true, true, false));
    EXPECT_TRUE(salesPerceptionSubject(true, false, true));
    EXPECT_FALSE(salesPerceptionSubject(true, false, false));
    EXPECT_FALSE(salesPerceptionSubject(false, true, true));
}

TEST(SalesTotals, LineTaxFlagFollowsArticleAndCustomer)
{
    // A line is taxed only when neither the article nor the customer is exempt.
    EXPECT_TRUE(salesLineTaxed(false, false));
    EXPECT_FALSE(salesLineTaxed(true, false));
    EXPECT_FALSE(salesLineTaxed(false, true));
    EXPECT_FALSE(salesLineTaxed(true, true));
}

TEST(SalesTotals, RemovingTaxDividesEveryPricedLineOnEachCall)
{
    std::vector<SalesLine> lines{taxed("1", "113"), taxed("2", "50"), taxed("1", "0"), exempt("1", "113")};
    // Each price is divided by 1.13 and rounded to four places: 113 becomes 100 and 50 becomes
    // 44.2478. A zero price stays zero, and the exempt line is divided like the taxed ones.
    salesRemoveTaxFromPrices(lines, amount("13"), 4);
    const char* once[] = {"100", "44.2478", "0", "100"};
    // Multiplying by one turns the price into a Currency that can be compared with the expected
    // amount.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(amounts::exactProduct(Currency::fromInt(1), lines[i].price), amount(once[i])) << i;
    // Nothing records that the tax was already taken out, so a second call divides again: 100 /
    // 1.13 = 88.4956. Callers must run it once per set of prices.
    salesRemoveTaxFromPrices(lines, amount("13"), 4);
    EXPECT_EQ(amounts::exactProduct(Currency::fromInt(1), lines[0].price), amount("88.4956"));
    EXPECT_EQ(amounts::exactProduct(Currency::fromInt(1), lines[3].price), amount("88.4956"));
}

}  // namespace
}  // namespace nv
