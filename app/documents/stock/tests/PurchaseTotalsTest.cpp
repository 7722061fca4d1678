/*
 * Pins the arithmetic of purchase totals with tables of cases. A PurchaseTaxRules value decides
 * whether tax and perception apply; purchaseGridTotals works from article lines,
 * purchaseHeaderTotals from amounts already summed, and both can take a stored tax to use in place
 * of the computed one. Many cases start from purchase() and alter a few settings through with(),
 * so changing that baseline shifts many expected figures.
 */
#include "app/documents/stock/PurchaseTotals.h"

#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// The discount is a percentage of the line: 10 on a line of 200.00 takes off 20.
PurchaseLine taxed(const char* total, const char* discount = "0")
{
    return {amount(total), amount(discount), true};
}

PurchaseLine exempt(const char* total, const char* discount = "0")
{
    return {amount(total), amount(discount), false};
}

// A purchase with tax by a company that is perceived by an "Agente Percepcion".
PurchaseTaxRules purchase()
{
    // taxBook 1 together with appImpuesto selects the purchase rule for perception, under which
    // company class 1 facing party class 3 is charged 1 %.
    PurchaseTaxRules rules;
    rules.taxRate = amount("13");
    rules.taxBook = 1;
    rules.appImpuesto = true;
    rules.appPercepcion = true;
    rules.companyClass = 1;
    rules.partyClass = 3;
    return rules;
}

// Takes the rules by value, so the caller's object stays unchanged and calls can nest. The plain
// function pointer accepts only lambdas without captures.
PurchaseTaxRules with(PurchaseTaxRules rules, void (*change)(PurchaseTaxRules&))
{
    change(rules);
    return rules;
}

// Amounts stay as text until compared. In each row total = gross - discount + exempt + tax +
// perception, for example 100 - 1 + 10 + 13 + 0 = 122.
struct Expected {
    const char* gross;
    const char* discount;
    const char* exempt;
    const char* tax;
    const char* perception;
    const char* total;
};

void expectAmounts(const PurchaseAmounts& got, const Expected& e, const char* name)
{
    // Adds the row's name to failures, which would otherwise point only at this shared helper.
    SCOPED_TRACE(name);
    EXPECT_EQ(got.gross, amount(e.gross));
    EXPECT_EQ(got.discount, amount(e.discount));
    EXPECT_EQ(got.exempt, amount(e.exempt));
    EXPECT_EQ(got.tax, amount(e.tax));
    EXPECT_EQ(got.perception, amount(e.perception));
    EXPECT_EQ(got.total(), amount(e.total));
}

TEST(PurchaseTotals, GridArrangement)
{
    struct Case {
        const char* name;
        std::vector<PurchaseLine> lines;
        PurchaseTaxRules rules;
        Expected expected;
    };
    // Perception needs a base of at least 100, and discounts on exempt lines lower it too: 100 - 1
    // = 99 yields none. Tax is summed before rounding: three lines of 0.03 give 3 x 0.0039 =
    // 0.0117, hence 0.01, where rounding each line would give 0. Halves round away from zero,
    // 0.065 to 0.07.
    const Case cases[] = {
        {"no lines", {}, purchase(), {"0", "0", "0", "0", "0", "0"}},
        {"taxed and exempt, perceived", {taxed("100.00"), exempt("50.00")}, purchase(),
         {"100", "0", "50", "13.00", "1.00", "164.00"}},
        {"exempt line discount counts, no tax", {exempt("200.00", "10")}, purchase(),
         {"0", "20", "200", "0", "0", "180"}},
        {"full discount: gross and discount, no tax", {taxed("80.00", "100")}, purchase(),
         {"80", "80", "0", "0", "0", "0"}},
        {"base is gross less every discount", {taxed("100.00"), exempt("10.00", "10")}, purchase(),
         {"100", "1", "10", "13.00", "0", "122.00"}},
        {"tax summed unrounded, rounded once", {taxed("0.03"), taxed("0.03"), taxed("0.03")}, purchase(),
         {"0.09", "0", "0", "0.01", "0", "0.10"}},
        {"half cent away from zero", {taxed("0.50")}, purchase(), {"0.50", "0", "0", "0.07", "0", "0.57"}},
        {"type without tax still taxes its taxed articles", {taxed("10.00")},
         with(purchase(), [](PurchaseTaxRules& r) { r.appImpuesto = false; }), {"10", "0", "0", "1.30", "0", "11.30"}},
        {"excluded subject carries no tax", {taxed("10.00")},
         with(purchase(), [](PurchaseTaxRules& r) { r.impComprasExcl = true; }), {"10", "0", "0", "0", "0", "10"}},
        {"1 % on 1,234.56", {taxed("1234.56")}, purchase(), {"1234.56", "0", "0", "160.49", "12.35", "1407.40"}},
    };
    for (const Case& c : cases)
        expectAmounts(purchaseGridTotals(c.lines, c.rules), c.expected, c.name);
}

TEST(PurchaseTotals, PerceptionRule)
{
    struct Case {
        const char* name;
        PurchaseTaxRules rules;
        const char* subTotal;
        const char* expected;
    };
    auto other = [](int company, int party, bool flag) {
        PurchaseTaxRules rules = purchase();
        rules.taxBook = 2;
        rules.withholdingFlag = flag;
        rules.companyClass = company;
        rules.partyClass = party;
        return rules;
    };
    // Outside the purchase case the flag must be set; company 3 with party 1 then gives +1 %,
    // while 0 with 2, or 1 with 3, gives -1 %. Inside it, 3 with 1 yields 0 even with the flag
    // set. isRetencion can post the amount when appPercepcion is off.
    const Case cases[] = {
        {"below the threshold", purchase(), "99.99", "0"},
        {"threshold inclusive", purchase(), "100.00", "1.00"},
        {"exact decimal half", purchase(), "102.50", "1.03"},
        {"purchase, agent company", with(purchase(), [](PurchaseTaxRules& r) { r.companyClass = 3; }), "500", "0"},
        {"purchase decides alone whatever the flag",
         with(purchase(), [](PurchaseTaxRules& r) { r.companyClass = 3; r.partyClass = 1; r.withholdingFlag = true; }),
         "500", "0"},
        {"purchase without tax is not the purchase case",
         with(purchase(), [](PurchaseTaxRules& r) { r.appImpuesto = false; }), "500", "0"},
        {"perception charged", other(3, 1, true), "100", "1.00"},
        {"charged needs the flag", other(3, 1, false), "100", "0"},
        {"withholding suffered", other(0, 2, true), "100", "-1.00"},
        {"withholding suffered, class 1 by agent", other(1, 3, true), "250", "-2.50"},
        {"no party counts as class 0", other(3, 0, true), "100", "0"},
        {"company class 2 never", other(2, 3, true), "1000", "0"},
        {"type that does not post it",
         with(purchase(), [](PurchaseTaxRules& r) { r.appPercepcion = false; }), "500", "0"},
        {"withholding type posts it",
         with(other(0, 2, true), [](PurchaseTaxRules& r) { r.appPercepcion = false; r.isRetencion = true; }), "100",
         "-1.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(purchasePerception(amount(c.subTotal), c.rules), amount(c.expected)) << c.name;
}

TEST(PurchaseTotals, CompactArrangement)
{
    struct Case {
        const char* name;
        const char* gross;
        const char* discount;
        const char* exempt;
        PurchaseTaxRules rules;
        Expected expected;
    };
    // Tax is worked on gross less discount, 900 x 13 % = 117, and the exempt 50 enters only the
    // total. Without appImpuesto there is no tax here, whereas the grid still taxes lines marked
    // as taxed. impComprasExcl removes the tax but leaves the perception.
    const Case cases[] = {
        {"taxed purchase", "1000", "100", "50", purchase(), {"1000", "100", "50", "117.00", "9.00", "1076.00"}},
        {"type without tax", "1000", "0", "0", with(purchase(), [](PurchaseTaxRules& r) { r.appImpuesto = false; }),
         {"1000", "0", "0", "0", "0", "1000"}},
        {"excluded subject", "1000", "0", "0", with(purchase(), [](PurchaseTaxRules& r) { r.impComprasExcl = true; }),
         {"1000", "0", "0", "0", "10.00", "1010.00"}},
        {"negative gross", "-10", "0", "0", purchase(), {"-10", "0", "0", "-1.30", "0", "-11.30"}},
    };
    for (const Case& c : cases)
        expectAmounts(purchaseHeaderTotals(amount(c.gross), amount(c.discount), amount(c.exempt), c.rules),
                      c.expected, c.name);
}

TEST(PurchaseTotals, SavedTaxKeptOnlyWhileTheGrossIsUnchanged)
{
    const std::vector<PurchaseLine> lines{taxed("100.00")};
    const Currency stored = amount("100");
    const Currency corrected = amount("12.99");
    // The gross passed in serves only for the comparison with the stored one; the lines stay at
    // 100.00. A difference of 0.01, or not editing, brings back the computed 13.00.
    auto tax = [&](bool editing, const char* gross) {
        return purchaseGridTotals(lines, purchase(), purchaseKeptTax(editing, stored, amount(gross), corrected)).tax;
    };
    EXPECT_EQ(tax(true, "100"), corrected);
    EXPECT_EQ(tax(true, "100.01"), amount("13.00"));
    EXPECT_EQ(tax(false, "100"), amount("13.00"));
}

// The shipped type "88", and one a year made before may hold with tax set:
// the taxed article moved between warehouses adds no IVA, nor does a stored tax stay.
TEST(PurchaseTotals, ATransferCarriesNoTax)
{
    PurchaseTaxRules shipped;
    shipped.taxRate = amount("13");
    shipped.transfer = true;
    const PurchaseTaxRules taxSet = with(shipped, [](PurchaseTaxRules& r) {
        r.appImpuesto = true;
        r.taxBook = 1;
    });
    const std::vector<PurchaseLine> lines{taxed("20.00")};
    for (const PurchaseTaxRules& rules : {shipped, taxSet}) {
        expectAmounts(purchaseGridTotals(lines, rules), {"20", "0", "0", "0", "0", "20.00"}, "grid");
        // 2.60 is 13 % of 20, the tax such a document would otherwise carry; transfer must
        // override it as well as appImpuesto.
        expectAmounts(purchaseGridTotals(lines, rules, amount("2.60")), {"20", "0", "0", "0", "0", "20.00"},
                      "grid, stored tax");
        expectAmounts(purchaseHeaderTotals(amount("20"), {}, {}, rules, amount("2.60")),
                      {"20", "0", "0", "0", "0", "20.00"}, "compact");
    }
}

TEST(PurchaseTotals, ConversionsAndTaxRemoval)
{
    // Each press converts again: nothing records the currency.
    const Currency once = convertAmount(amount("1000"), true, 2);
    // The figures imply a rate of 8.75: 1000 / 8.75 = 114.2857, rounded to 114.29, and 114.29 x
    // 8.75 = 1000.0375, rounded to 1000.04. Converting back therefore need not restore the
    // starting amount.
    EXPECT_EQ(once, amount("114.29"));
    EXPECT_EQ(convertAmount(once, false, 2), amount("1000.04"));
    EXPECT_EQ(convertAmount(amount("-1000"), true, 2), amount("-114.29"));

    const ExactDecimal cost = *ExactDecimal::parse(u"17.5");
    EXPECT_EQ(convertCost(cost, true).toString(), QStringLiteral("2"));
    EXPECT_EQ(convertCost(convertCost(cost, true), false).toString(), QStringLiteral("17.5"));

    // The tax is taken out by dividing by 1.13, not by subtracting 13 %. A second call strips it
    // again: 127.69 becomes 113, then 100.
    EXPECT_EQ(costWithoutTax(*ExactDecimal::parse(u"11.3"), amount("13")).toString(), QStringLiteral("10"));
    EXPECT_EQ(costWithoutTax(costWithoutTax(*ExactDecimal::parse(u"127.69"), amount("13")), amount("13")).toString(),
              QStringLiteral("100"));
    EXPECT_EQ(amountWithoutTax(amount("100"), amount("13"), 2), amount("88.50"));
    EXPECT_EQ(amountWithoutTax(amount("113"), amount("13"), 2), amount("100"));
}

TEST(PurchaseTotals, SettingsReadByTheTotals)
{
    // The last argument is looked up as a digit within the text: 1 is found in "12" but not in
    // "2". A match counts only when the second argument is true.
    EXPECT_TRUE(purchaseWithholdingFlag(QStringLiteral("2"), true, 2));
    EXPECT_FALSE(purchaseWithholdingFlag(QStringLiteral("2"), true, 1));
    EXPECT_FALSE(purchaseWithholdingFlag(QStringLiteral("12"), false, 1));
    EXPECT_TRUE(purchaseWithholdingFlag(QStringLiteral("12"), true, 1));

    // Counts the decimals of one section, so the later ones after each semicolon add nothing. No
    // point gives 0, and six zeros are capped at 4.
    EXPECT_EQ(formatDecimals(QStringLiteral("#,##0.00;(#,##0.00);0.00")), 2);
    EXPECT_EQ(formatDecimals(QStringLiteral("#,##0")), 0);
    EXPECT_EQ(formatDecimals(QStringLiteral("0.0000")), 4);
    EXPECT_EQ(formatDecimals(QStringLiteral("0.000000")), 4);
}

}  // namespace
}  // namespace nv
