/*
 * Checks document totals that are worked out row by row: taxed and exempt sums, discount, tax,
 * perception or withholding, and the final total. Each table case pairs rows and rules, built by
 * the small helpers below, with expected amounts written as text, and one parameterised body
 * compares them. Plain tests then cover reading a row from cell texts and deciding whether a
 * document is subject to perception.
 */
#include "app/documents/common/RowwiseTotals.h"

#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

// The parse result is dereferenced unchecked, so each text passed here must be a valid amount.
Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

RowwiseLine row(const char* total, const char* discount, bool taxed)
{
    return {amount(total), amount(discount), taxed};
}

// Rules at 13 percent for a document that is subject to perception; the two classes then decide
// whether 1 percent is added, withheld or left out.
RowwiseRules creditFiscal(int companyClass, int customerClass)
{
    RowwiseRules rules;
    rules.taxRate = amount("13");
    rules.perceptionSubject = rowwisePerceptionSubject(2, true, false);
    rules.companyClass = companyClass;
    rules.customerClass = customerClass;
    return rules;
}

struct TotalsCase {
    const char* name;
    std::vector<RowwiseLine> rows;
    RowwiseRules rules;
    const char* gravado;
    const char* exento;
    const char* descuento;
    const char* impuesto;
    const char* percepcion;
    const char* total;
};

class RowwiseTotalsTest : public testing::TestWithParam<TotalsCase> {};

TEST_P(RowwiseTotalsTest, SumsRowsAndTaxes)
{
    const TotalsCase& c = GetParam();
    const RowwiseTotals t = computeRowwiseTotals(c.rows, c.rules);
    EXPECT_EQ(t.gravado, amount(c.gravado));
    EXPECT_EQ(t.exento, amount(c.exento));
    EXPECT_EQ(t.descuento, amount(c.descuento));
    EXPECT_EQ(t.impuesto, amount(c.impuesto));
    EXPECT_EQ(t.percepcion, amount(c.percepcion));
    // The total is gravado plus exento, less descuento, plus impuesto and percepcion; withholding
    // is a negative percepcion, as in 250 + 32.50 - 2.50 = 280.
    EXPECT_EQ(t.total(), amount(c.total));
}

// Only the tax falls away: classes 3 and 1 still add perception, so 200 taxed gives impuesto 0 and
// percepcion 2.
RowwiseRules zeroRated()
{
    RowwiseRules rules = creditFiscal(3, 1);
    rules.partyTaxFree = true;
    return rules;
}

// Same classes as the cases that do perceive, so a percepcion of 0 can come only from the book.
RowwiseRules consumerBook()
{
    RowwiseRules rules = creditFiscal(3, 1);
    rules.perceptionSubject = rowwisePerceptionSubject(3, true, true);
    return rules;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowwiseTotalsTest,
    testing::Values(
        TotalsCase{"Empty", {}, creditFiscal(3, 1), "0", "0", "0", "0", "0", "0"},
        TotalsCase{"TaxPerRow", {row("100", "10", true), row("100", "10", true)}, creditFiscal(2, 0), "200", "0",
                   "20", "23.40", "0", "203.40"},
        // 0.115 of tax per row rounds up in each: summed first it would be 0.23.
        TotalsCase{"HalfCentPerRow", {row("0.50", "0", true), row("0.50", "0", true)}, creditFiscal(2, 0), "1",
                   "0", "0", "0.14", "0", "1.14"},
        TotalsCase{"ExemptRowKeepsDiscount", {row("100", "0", true), row("50", "10", false)}, creditFiscal(2, 0),
                   "100", "50", "5", "13", "0", "158"},
        TotalsCase{"ZeroRatedKeepsSplitAndPerception", {row("200", "0", true)}, zeroRated(), "200", "0", "0", "0",
                   "2", "202"},
        TotalsCase{"PerceptionAtThreshold", {row("100", "0", true)}, creditFiscal(3, 1), "100", "0", "0", "13", "1",
                   "114"},
        TotalsCase{"NoPerceptionBelow", {row("99.99", "0", true)}, creditFiscal(3, 1), "99.99", "0", "0", "13",
                   "0", "112.99"},
        TotalsCase{"WithholdingBySmallCompany", {row("250", "0", true)}, creditFiscal(1, 2), "250", "0", "0",
                   "32.50", "-2.50", "280"},
        TotalsCase{"MiddleCompanyNever", {row("250", "0", true)}, creditFiscal(2, 2), "250", "0", "0", "32.50",
                   "0", "282.50"},
        TotalsCase{"ConsumerBookNever", {row("250", "0", true)}, consumerBook(), "250", "0", "0", "32.50", "0",
                   "282.50"},
        // The base takes the whole discount, the exempt row's too.
        TotalsCase{"BaseLessWholeDiscount", {row("150", "0", true), row("100", "60", false)}, creditFiscal(3, 1),
                   "150", "100", "60", "19.50", "0", "209.50"}),
    [](const testing::TestParamInfo<TotalsCase>& tc) { return std::string(tc.param.name); });

TEST(RowwiseLineTest, ReadsCellTexts)
{
    const RowwiseLine taxed = rowwiseLine(u"1,250.00"_qs, u"10.00"_qs, u"1"_qs);
    EXPECT_EQ(taxed.total, amount("1250"));
    EXPECT_EQ(taxed.discountPercent, amount("10"));
    EXPECT_TRUE(taxed.taxed);
    for (const QString& marker : {u"0"_qs, u""_qs, u"x"_qs})
        EXPECT_FALSE(rowwiseLine(u"1"_qs, u""_qs, marker).taxed) << marker.toStdString();
    // A total that cannot be read counts as zero instead of raising an error.
    EXPECT_EQ(rowwiseLine(u"abc"_qs, u""_qs, u"1"_qs).total, Currency());
}

// With book 2 either flag is enough; book 3 is refused even with both set.
TEST(RowwisePerceptionSubjectTest, OnlyCreditBookThatPerceivesOrWithholds)
{
    EXPECT_TRUE(rowwisePerceptionSubject(2, true, false));
    EXPECT_TRUE(rowwisePerceptionSubject(2, false, true));
    EXPECT_FALSE(rowwisePerceptionSubject(2, false, false));
    EXPECT_FALSE(rowwisePerceptionSubject(3, true, true));
}

}  // namespace
}  // namespace nv
