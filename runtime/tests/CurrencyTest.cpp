/*
 * Checks the amount type against worked cases: reading texts, rounding, arithmetic and printing.
 * Most expectations are given as raw numbers, which count ten-thousandths, so 1 is raw 10000.
 * Tables hold the input beside the expected result, and a loop runs the same checks on each row.
 * The cases gather at the limits of the 64-bit raw number and at exact halves, where the two
 * rounding rules part.
 */
#include "runtime/Currency.h"
#include "runtime/DecimalText.h"
#include "runtime/NvError.h"

#include <gtest/gtest.h>

using nv::Currency;
using nv::Rounding;

TEST(Currency, TenTimesOneTenthIsExactlyOne)
{
    Currency sum;
    // One tenth is exactly raw 1000, so ten of them make 10000. The same sum in doubles stops at
    // 0.9999999999999999.
    for (int i = 0; i < 10; ++i)
        sum += *Currency::parse(u"0.1");
    EXPECT_EQ(sum, Currency::fromInt(1));
    EXPECT_EQ(sum.toString(4), QStringLiteral("1.0000"));
}

TEST(Currency, ParsesAndPrints)
{
    struct Case { const char16_t* text; qint64 raw; const char16_t* shortest; };
    // Commas are passed over even when doubled or misplaced. For the halves, 12.34565 is raw
    // 123456.5 and goes down to the even 123456; 12.34575 is 123457.5 and goes up to 123458.
    const Case cases[] = {
        {u"1,234.50", 12345000, u"1234.5"},
        {u"-12,345,678.9", -123456789000, u"-12345678.9"},
        {u"0,001.5", 15000, u"1.5"},
        {u"1,,2", 120000, u"12"},
        {u" -0.0001 ", -1, u"-0.0001"},
        {u"12.34565", 123456, u"12.3456"},  // five decimals: half to even
        {u"12.34575", 123458, u"12.3458"},
        {u"1e3", 10000000, u"1000"},
    };
    for (const auto& c : cases) {
        const auto v = Currency::parse(QString::fromUtf16(c.text));
        // Asserted, not expected: the lines after it read through the optional and must not run
        // when it is empty.
        ASSERT_TRUE(v.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(v->raw(), c.raw);
        EXPECT_EQ(v->toString(), QString::fromUtf16(c.shortest));
    }
    EXPECT_FALSE(Currency::parse(u"abc"));
    EXPECT_FALSE(Currency::parse(u""));
    // A number too large to hold gives no value, as a text that is no number does; parse doesn't
    // raise.
    EXPECT_FALSE(Currency::parse(u"99999999999999999999"));
}

TEST(Currency, ReadsAmountsWithTheOneDecimalReader)
{
    // `number` is what readDecimal and Currency::parse must agree on; `plain` is the narrower form
    // without commas, exponent or spaces. A comma needs a digit of the whole part somewhere before
    // it: "1," is read, while ",5", "-,5" and "1,2.3,4" are refused.
    struct Case { const char16_t* text; bool number; bool plain; };
    const Case cases[] = {
        {u"1,234.5", true, false}, {u"+.5", true, true}, {u"2.5E-3", true, false}, {u",5", false, false},
        {u"\u0661\u0662", false, false}, {u"1e999", false, false}, {u"1e", false, false},
        {u"1.2.3", false, false}, {u"-007.50", true, true}, {u"5.", true, true}, {u".", false, false},
        {u"-", false, false}, {u" 5", true, false}, {u"1,", true, false}, {u"-,5", false, false},
        {u"1,2.3,4", false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(nv::readDecimal(text).has_value(), c.number) << text.toStdString();
        EXPECT_EQ(Currency::parse(text).has_value(), c.number) << text.toStdString();
        EXPECT_EQ(nv::isPlainDecimal(text), c.plain) << text.toStdString();
    }
    EXPECT_EQ(Currency::parse(u"-007.50"), Currency::fromRaw(-75000));
    EXPECT_EQ(Currency::parse(u"-922337203685477.5808"), Currency::min());
    // Half a unit above the largest amount: raw 9223372036854775807.5 rounds to the even ...808,
    // which no longer fits. The smallest amount, on the line before, ends in that very 5808 and
    // does.
    EXPECT_FALSE(Currency::parse(u"922337203685477.58075"));
    EXPECT_EQ(Currency::parse(u"0.100000000000000000000000000001"), Currency::fromRaw(1000));
}

TEST(Currency, RoundsByTheNamedRule)
{
    const Currency half = *Currency::parse(u"2.5");
    EXPECT_EQ(half.rounded(0, Rounding::HalfEven), Currency::fromInt(2));
    EXPECT_EQ(half.rounded(0, Rounding::HalfAwayFromZero), Currency::fromInt(3));
    EXPECT_EQ((-half).rounded(0, Rounding::HalfAwayFromZero), Currency::fromInt(-3));
    // With no rule named, toString rounds halves away from zero; half to even would print 1.00.
    EXPECT_EQ(Currency::parse(u"1.005")->toString(2), QStringLiteral("1.01"));
    EXPECT_EQ(Currency::fromDouble(0.1), *Currency::parse(u"0.1"));
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0);  // half to even
}

TEST(Currency, ArithmeticIsExactAndOverflowIsAnError)
{
    // Raw 199900 three times is 599700, printed as 59.97 with no binary remainder.
    const Currency price = *Currency::parse(u"19.99");
    EXPECT_EQ((price * Currency::fromInt(3)).toString(), QStringLiteral("59.97"));
    EXPECT_EQ(Currency::parse(u"13")->dividedBy(Currency::fromInt(100)).toString(), QStringLiteral("0.13"));
    // One raw unit past the largest amount must raise, not wrap round to the smallest.
    try {
        (void)(Currency::max() + Currency::fromRaw(1));
        FAIL() << "no overflow";
    } catch (const nv::NvError& e) {
        EXPECT_EQ(e.number(), nv::rt::Overflow);
    }
    EXPECT_THROW((void)Currency::fromInt(1).dividedBy(Currency()), nv::NvError);
}

TEST(Currency, PrintsAtEveryWidthUpToTheLimits)
{
    struct Case { qint64 raw; int decimals; Rounding rule; const char16_t* text; };
    // A result that rounds to zero loses its minus sign: raw -4999 without decimals is "0", and
    // raw -5 with three is "0.000". The last row prints a whole number whose own raw form would
    // lie outside 64 bits.
    const Case cases[] = {
        {0, 0, Rounding::HalfEven, u"0"},
        {0, 4, Rounding::HalfEven, u"0.0000"},
        {-4999, 0, Rounding::HalfAwayFromZero, u"0"},
        {-5000, 0, Rounding::HalfAwayFromZero, u"-1"},
        {-5, 3, Rounding::HalfEven, u"0.000"},
        {-15, 3, Rounding::HalfEven, u"-0.002"},
        {1234567, 2, Rounding::HalfAwayFromZero, u"123.46"},
        {100000, 1, Rounding::HalfEven, u"10.0"},
        {Currency::max().raw(), 4, Rounding::HalfEven, u"922337203685477.5807"},
        {Currency::min().raw(), 4, Rounding::HalfEven, u"-922337203685477.5808"},
        {Currency::min().raw(), 0, Rounding::HalfEven, u"-922337203685478"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).toString(c.decimals, c.rule), QString::fromUtf16(c.text)) << c.raw;
    // The shortest form drops trailing zeros, and the point with them when nothing follows it. The
    // smallest amount is here because its raw number has no positive counterpart in 64 bits.
    const struct { qint64 raw; const char16_t* shortest; } shortest[] = {
        {0, u"0"}, {10000, u"1"}, {-10, u"-0.001"}, {123400, u"12.34"}, {-1230000, u"-123"},
        {Currency::min().raw(), u"-922337203685477.5808"}, {Currency::max().raw(), u"922337203685477.5807"},
    };
    for (const auto& c : shortest)
        EXPECT_EQ(Currency::fromRaw(c.raw).toString(), QString::fromUtf16(c.shortest)) << c.raw;
}
