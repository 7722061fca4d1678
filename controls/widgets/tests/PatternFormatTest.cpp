/*
 * Checks the formatting of numbers, dates and texts by pattern, mostly with tables of text,
 * pattern and expected result that run through one parameterised test. The later tests call the
 * steps beneath directly: reading a decimal into digit text, rounding it, and telling date
 * patterns from others. The separate formatter for amounts is held to the same output as the
 * pattern.
 */
#include "controls/widgets/PatternFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace nv {
namespace {

// The strings are UTF-8 and are converted with fromUtf8 in the test, since some hold letters such
// as Ñ.
struct FormatCase {
    const char* text;
    const char* pattern;
    const char* shown;
};

class FormatByPattern : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatByPattern, ShowsTheTextAsThePatternSays)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatByPattern(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), QString::fromUtf8(c.shown))
        << c.text << " by " << c.pattern;
}

// A # shows a digit only where there is one, a 0 forces it: 0.5 by "#.00" gives ".50", though a
// lone zero by "####" still shows. Rounding can carry through the whole number, so 999.995 becomes
// 1,000.00 and gains a comma.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatByPattern,
    testing::Values(FormatCase{"1234.5", "###,###,##0.00", "1,234.50"},
                    FormatCase{"1234.5", "###,###,##0.0000", "1,234.5000"},
                    FormatCase{"12.5", "###,###,##0.00000000", "12.50000000"},
                    FormatCase{"0", "###,###,##0.00", "0.00"},
                    FormatCase{"1,234.5", "#,##0.00", "1,234.50"},
                    FormatCase{"-1234567.125", "#,##0.00", "-1,234,567.13"},  // halves away from zero
                    FormatCase{"2.675", "##0.00", "2.68"},                    // exact, no binary fraction
                    FormatCase{"0.005", "##0.00", "0.01"},
                    FormatCase{"-0.004", "##0.00", "0.00"},  // no minus sign on a zero
                    FormatCase{"999.995", "#,##0.00", "1,000.00"},
                    FormatCase{"123456789012345678.5", "###,###,##0.00", "123,456,789,012,345,678.50"},
                    FormatCase{"30", "####", "30"},
                    FormatCase{"0", "####", "0"},
                    FormatCase{"12.7", "####", "13"},
                    FormatCase{"0.5", "#.00", ".50"},
                    FormatCase{"1", "#.00", "1.00"},
                    FormatCase{"-88.8487886783417", "#,###.00", "-88.85"},
                    FormatCase{"1E+15", "#,###.00", "1,000,000,000,000,000.00"},
                    FormatCase{"1.5E-05", "General Number", "0.000015"},
                    FormatCase{"1,234.5000", "General Number", "1234.5"},
                    FormatCase{"-0.50", "general number", "-0.5"}));

// The sections are for positive, negative and zero values. A negative section brings its own sign,
// here brackets, so no minus is added. If it is empty, the first one serves with a minus, and -2
// gives -2.00. Without a third section a zero uses the first.
INSTANTIATE_TEST_SUITE_P(
    Sections, FormatByPattern,
    testing::Values(FormatCase{"-1.5", "#,##0.00;(#,##0.00);0.00", "(1.50)"},
                    FormatCase{"1234.5", "#,##0.00;(#,##0.00);0.00", "1,234.50"},
                    FormatCase{"0", "#,##0.00;(#,##0.00);0.00", "0.00"},
                    FormatCase{"-0.005", "#,##0.00;(#,##0.00);0.00", "(0.01)"},  // halves away from zero
                    FormatCase{"0.005", "#,##0.00;(#,##0.00);0.00", "0.01"},
                    FormatCase{"-1234.125", "#,##0.00;(#,##0.00)", "(1,234.13)"},
                    FormatCase{"0", "#,##0.00;(#,##0.00)", "0.00"},
                    FormatCase{"-2", "#,##0.00;;cero", "-2.00"},
                    FormatCase{"0", "#,##0.00;;cero", "cero"}));

// Digit masks fill from the right: 1234567 by "######-#" puts the 7 behind the dash. Surplus
// digits go to the leftmost group, and a dash with nothing before it is left out. Dates are read
// day first, or year first with dashes, and a time after the date is dropped.
INSTANTIATE_TEST_SUITE_P(
    DigitsAndDates, FormatByPattern,
    testing::Values(FormatCase{"1234567", "######-#", "123456-7"},
                    FormatCase{"123", "######-#", "12-3"},
                    FormatCase{"5", "######-#", "5"},
                    FormatCase{"06140101901013", "####-######-###-#", "0614-010190-101-3"},  // leading zero kept
                    FormatCase{"123456789012345", "####-######-###-#", "12345-678901-234-5"},
                    FormatCase{"31122024", "dd/mm/yyyy", "31/12/2024"},
                    FormatCase{"1/2/2024", "dd/mm/yyyy", "01/02/2024"},
                    FormatCase{"2024-02-29", "dd/mm/yyyy", "29/02/2024"},
                    FormatCase{"2024-02-29 10:30:00", "d/m/yy", "29/2/24"}));

INSTANTIATE_TEST_SUITE_P(
    Texts, FormatByPattern,
    testing::Values(FormatCase{"caja ñandú", ">", "CAJA ÑANDÚ"}, FormatCase{"CAJA", "<", "caja"},
                    FormatCase{"Caja", "@@@@", "Caja"}, FormatCase{"1234.5", ">", "1234.5"}));

// Input that does not fit its pattern comes back as it was, not as an error or an empty text:
// letters for a number, or a day 32. A blank pattern changes nothing either.
INSTANTIATE_TEST_SUITE_P(
    Unchanged, FormatByPattern,
    testing::Values(FormatCase{"", "###,###,##0.00", ""},
                    FormatCase{"abc", "#,##0.00", "abc"},
                    FormatCase{"1.2.3", "#,##0.00", "1.2.3"},
                    FormatCase{"12a", "######-#", "12a"},
                    FormatCase{"1234.5", "   ", "1234.5"},
                    FormatCase{"2100-02-29", "dd/mm/yyyy", "2100-02-29"},  // 2100 is no leap year
                    FormatCase{"32122024", "dd/mm/yyyy", "32122024"},
                    FormatCase{"hola", "General Number", "hola"}));

TEST(ReadDecimal, ReadsDigitsExactlyWhateverTheForm)
{
    // The parts are kept as digit text: commas and outer blanks go, but the last zero of .50
    // stays.
    const auto grouped = readDecimal(u" -1,234.50 ");
    ASSERT_TRUE(grouped);
    EXPECT_TRUE(grouped->negative);
    EXPECT_EQ(grouped->integer, QStringLiteral("1234"));
    EXPECT_EQ(grouped->fraction, QStringLiteral("50"));

    const auto exponent = readDecimal(u"2.5e3");
    ASSERT_TRUE(exponent);
    // The exponent moves the point within the digits, so 2.5e3 leaves nothing for the fraction.
    EXPECT_EQ(exponent->integer, QStringLiteral("2500"));
    EXPECT_TRUE(exponent->fraction.isEmpty());

    const auto point = readDecimal(u"+.5");
    ASSERT_TRUE(point);
    EXPECT_FALSE(point->negative);
    // No zero is filled in for a missing whole part, so callers must expect an empty text here.
    EXPECT_TRUE(point->integer.isEmpty());
    EXPECT_EQ(point->fraction, QStringLiteral("5"));

    // A number needs a digit before any exponent and another after the e. 1e999 is well formed but
    // still refused, and digits of other scripts do not count.
    for (const char16_t* notANumber : {u"", u"-", u".", u"1e", u"e5", u",5", u"1.2.3", u"12a", u"1e999", u"١٢"})
        EXPECT_FALSE(readDecimal(notANumber)) << QString::fromUtf16(notANumber).toStdString();
}

TEST(RoundDecimal, RoundsHalvesAwayFromZeroAndCarries)
{
    // The dropped 5 rounds .99 up to 1.00 and the carry turns 9 into 10, while the fraction keeps
    // its two places.
    const DecimalText up = roundDecimal(*readDecimal(u"-9.995"), 2);
    EXPECT_TRUE(up.negative);
    EXPECT_EQ(up.integer, QStringLiteral("10"));
    EXPECT_EQ(up.fraction, QStringLiteral("00"));
    // Only the first dropped digit decides, here the 4. Rounding place by place from the right
    // would turn 0.0049 into 0.005 and then 0.01.
    const DecimalText down = roundDecimal(*readDecimal(u"0.0049"), 2);
    EXPECT_TRUE(down.isZero());
}

TEST(GroupedAmountText, GivesWhatThePatternOfAmountsGives)
{
    const QString pattern = QStringLiteral("#,##0.00");
    QList<qint64> raws{0, 1, 49, 50, 51, 99, 100, 149, 150, 9999, 10000, 9994999, 9995000, 12345678, 999999995000,
                       1234567890123, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    // Runs through 1, 10, 73, 514 and so on. The limit of a seventh of the maximum keeps raw * 7 +
    // 3 within qint64.
    for (qint64 raw = 1; raw < std::numeric_limits<qint64>::max() / 7; raw = raw * 7 + 3)
        raws << raw;
    // Goes over a copy, because the loop appends to raws and that can move its data. The smallest
    // qint64 has no positive counterpart, so negating it would overflow.
    for (const qint64 raw : QList<qint64>(raws))
        if (raw != std::numeric_limits<qint64>::min())
            raws << -raw;
    for (const qint64 raw : raws) {
        const Currency amount = Currency::fromRaw(raw);
        // The pattern serves as the reference, so a change of rounding or grouping in one function
        // has to be made in the other too.
        EXPECT_EQ(groupedAmountText(amount), formatByPattern(amount.toString(), pattern)) << raw;
    }
}

TEST(IsDatePattern, TellsDatesFromNumbers)
{
    EXPECT_TRUE(isDatePattern(QStringLiteral("dd/mm/yyyy")));
    EXPECT_FALSE(isDatePattern(QStringLiteral("###,##0.00")));
    // "Number" contains an m, so a single pattern letter is not enough to make a date.
    EXPECT_FALSE(isDatePattern(QStringLiteral("General Number")));
    EXPECT_FALSE(isDatePattern(QStringLiteral("  ")));
}

}  // namespace
}  // namespace nv
