/*
 * Pins down the plain functions behind the charge cells and the compound line labels, through
 * tables of input and expected result. Typed text becomes a shown amount, shown amounts are read
 * back and summed, and both directions share one convention: a zero is shown as a single space.
 * Account codes are brought to a ten-character form, which the duplicate search then compares. The
 * tests share no state.
 */
#include "app/documents/compound/editor/ChargeRules.h"
#include "app/documents/compound/editor/CompoundLineRules.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

TEST(ChargeRules, TypedAmountsTakeTheirLeadingNumberMadePositive)
{
    struct Case { const char* typed; const char* shown; };
    // "0.005" gives 0.01 by rounding to two decimals, and "12abc" gives 12.00 because reading
    // stops at the first character that is not part of the number. Text with no leading number
    // counts as zero and shows as a space.
    const Case cases[] = {
        {"2500", "2,500.00"},   {"1234.5", "1,234.50"}, {"-7.25", "7.25"},  {"-15.5", "15.50"},
        {"0", " "},             {"", " "},              {"abc", " "},       {"12abc", "12.00"},
        {"-3x", "3.00"},        {"1,234.5", "1,234.50"}, {"0.005", "0.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(committedChargeAmount(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
}

TEST(ChargeRules, ShownAmountsReadBackAndSum)
{
    struct Case { const char* shown; const char* value; };
    // Parentheses mark a negative, so "(3.00)" reads back as -3 and the sum is 2500 - 3 + 7.25 =
    // 2504.25.
    const Case cases[] = {{" ", "0"}, {"", "0"}, {"2,500.00", "2500"}, {"(3.00)", "-3"}, {"7.25", "7.25"}};
    QList<ChargeRow> rows;
    Currency expected;
    for (const auto& c : cases) {
        EXPECT_EQ(chargeAmountOf(QString::fromLatin1(c.shown)), amount(c.value)) << c.shown;
        ChargeRow row;
        row.total = QString::fromLatin1(c.shown);
        rows.append(row);
        expected += amount(c.value);
    }
    EXPECT_EQ(chargesTotal(rows), expected);
    EXPECT_EQ(chargeAmountText(Currency()), QStringLiteral(" "));
    EXPECT_EQ(chargeAmountText(amount("-1234.5")), QStringLiteral("(1,234.50)"));
}

TEST(ChargeRules, AccountCodesAreTrimmedCutAndRightAligned)
{
    EXPECT_EQ(chargeAccountCode(QStringLiteral("123")), QStringLiteral("       123"));
    // Trimming comes before the alignment, so the outer spaces do not count towards the ten
    // characters; a code that is too long keeps its first ten.
    EXPECT_EQ(chargeAccountCode(QStringLiteral("  C1  ")), QStringLiteral("        C1"));
    EXPECT_EQ(chargeAccountCode(QStringLiteral("123456789012")), QStringLiteral("1234567890"));
}

TEST(ChargeRules, EditsNeedAnAccountAndNeverTouchTheName)
{
    struct Case { const char* key; const char* account; bool editable; };
    // CUENTA opens on a blank row because a charge starts there. An account then unlocks CONCEPTO
    // and TOTAL, but not NOMBRE.
    const Case cases[] = {
        {"CUENTA", "", true},     {"NOMBRE", "         1", false}, {"CONCEPTO", "", false},
        {"TOTAL", "", false},     {"CONCEPTO", "         1", true}, {"TOTAL", "         1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chargeCellEditable(QString::fromLatin1(c.key), QString::fromLatin1(c.account)), c.editable)
            << c.key << "/" << c.account;
}

TEST(ChargeRules, AnAccountInAnotherRowIsADuplicate)
{
    // Row 1 stays blank and plays the row being typed in. The search skips the row it is given and
    // returns an index counted from 0, or -1.
    QList<ChargeRow> rows(3);
    rows[0].cuenta = QStringLiteral("        A1");
    rows[2].cuenta = QStringLiteral("        B2");
    EXPECT_EQ(chargeRowOfAccount(rows, 1, QStringLiteral("        A1")), 0);
    EXPECT_EQ(chargeRowOfAccount(rows, 1, QStringLiteral("        B2")), 2);
    EXPECT_EQ(chargeRowOfAccount(rows, 0, QStringLiteral("        A1")), -1);  // its own row
    EXPECT_EQ(chargeRowOfAccount(rows, 1, QStringLiteral("        C3")), -1);
    EXPECT_EQ(chargeRowOfAccount(rows, 1, QString()), -1);
}

TEST(CompoundLineRules, StockLabelShowsTheAmountFormatAndColour)
{
    struct Case { const char* stock; const char* text; bool red; };
    // The zero case ends in two spaces, one from the label and one from the blank that stands for
    // a zero amount.
    const Case cases[] = {
        {"1234.5", "Existencia: 1,234.50", false},
        {"-3", "Existencia: (3.00)", true},
        {"0", "Existencia:  ", false},
    };
    for (const auto& c : cases) {
        const StockLabel label = compoundStockLabel(amount(c.stock));
        EXPECT_EQ(label.text, QString::fromLatin1(c.text)) << c.stock;
        EXPECT_EQ(label.negative, c.red) << c.stock;
    }
}

TEST(CompoundLineRules, TakingTheTaxOutDividesEveryNonZeroPriceAgain)
{
    struct Case { const char* cell; const char* net; };
    // The rate is a percentage, so the divisor is 1.13: 10 / 1.13 = 8.84955..., kept to four
    // decimals as 8.8496.
    const Case cases[] = {
        {"113.0000", "100"}, {"10.0000", "8.8496"}, {"100.0000", "88.4956"}, {"1,130.0000", "1000"},
    };
    for (const auto& c : cases) {
        const auto net = priceWithoutTaxAgain(QString::fromLatin1(c.cell), amount("13"));
        ASSERT_TRUE(net.has_value()) << c.cell;
        EXPECT_EQ(net->toString(), QString::fromLatin1(c.net)) << c.cell;
    }
    // Zero and empty cells give an empty optional instead of a price of 0, so a caller has to
    // check before using the result.
    EXPECT_FALSE(priceWithoutTaxAgain(QStringLiteral("0.0000"), amount("13")).has_value());
    EXPECT_FALSE(priceWithoutTaxAgain(QString(), amount("13")).has_value());
}

}  // namespace
}  // namespace nv
