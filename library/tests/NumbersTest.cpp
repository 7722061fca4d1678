/*
 * Checks how text, doubles and Value objects become decimal amounts and how those are rounded,
 * mostly through tables of inputs and expected results. Convert is compared with Currency::parse
 * of a plain spelling, Round and KXLRound share one table, and RoundArith has a column for each of
 * its two tie rules. ExactDecimal is compared with the double that Qt reads from the same digits
 * written as text. Input that is out of range or no number is checked through the error number
 * that errorOf hands back.
 */
#include "library/ExactDecimal.h"
#include "library/clsLibraryString.h"
#include "library/tests/ErrorOf.h"

#include <QLocale>
#include <gtest/gtest.h>

using nv::clsLibraryString;
using nv::Currency;
using nv::Value;

namespace {

// Sets the process's default locale for the life of a test.
class DefaultLocale {
public:
    explicit DefaultLocale(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    // A copy would restore the locale a second time when it is destroyed, so copying is ruled out.
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    // A default-constructed QLocale takes the current default, and members are initialised before
    // the constructor body runs, so this holds the locale that was in force before setDefault
    // replaced it.
    QLocale m_previous;
};

}  // namespace

TEST(Convert, ReadsPointDecimalAndCommaGroupingWhateverTheLocale)
{
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement and put the old locale back before the cases run.
    const DefaultLocale german(QLocale::German);  // "," decimal, "." grouping
    struct Case { const char16_t* text; const char16_t* amount; };
    // Amounts keep four decimals. 0.00005 lies halfway between 0.0000 and 0.0001 and goes to the
    // even 0, while 0.00015 goes up to 0.0002. Text that is not entirely a number reads as 0
    // instead of raising, and brackets negate only an unsigned number, so "(-1.50)" is 0 as well.
    const Case cases[] = {
        {u"1,234.50", u"1234.5"},
        {u" -12.5 ", u"-12.5"},
        {u"1e3", u"1000"},
        {u"0.00005", u"0"},       // five decimals round half to even
        {u"0.00015", u"0.0002"},
        {u"12.34567", u"12.3457"},
        {u"abc", u"0"},
        {u"", u"0"},
        {u"1.2.3", u"0"},
        {u"12abc", u"0"},
        {u"922337203685477.5807", u"922337203685477.5807"},
        {u"0.100000000000000000000000000001", u"0.1"},
        {u"(1.50)", u"-1.5"},     // the screen's negative form
        {u" (1,234.56) ", u"-1234.56"},
        {u"(0.00)", u"0"},
        {u"(-1.50)", u"0"},
        {u"(1.50", u"0"},
        {u"()", u"0"},
        {u"5.", u"5"},
        {u"-.5", u"-0.5"},
        {u"+7", u"7"},
        {u".", u"0"},
        {u"-", u"0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsLibraryString::Convert(QString::fromUtf16(c.text)), *Currency::parse(QString::fromUtf16(c.amount)))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Convert, ANumberBeyondTheAmountRangeIsAnOverflow)
{
    // The largest amount is 922337203685477.5807, so this whole number is just past it.
    // Well-formed numbers out of range raise, unlike malformed text, which reads as 0.
    EXPECT_EQ(errorOf([] { clsLibraryString::Convert(QStringLiteral("922337203685478")); }), nv::rt::Overflow);
    EXPECT_EQ(errorOf([] { clsLibraryString::Convert(QStringLiteral("-1e20")); }), nv::rt::Overflow);
}

TEST(Round, RoundsHalvesAwayFromZeroOnTheDecimalValue)
{
    struct Case { double number; int places; double expected; };
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00; the expected 1.01 needs the decimal digits as written. Negative places round to the
    // left of the point: 1250 with -2 is a tie between 1200 and 1300 and goes away from zero.
    const Case cases[] = {
        {1.2345, 2, 1.23}, {0.5, 0, 1.0},     {-0.5, 0, -1.0},  {2.5, 0, 3.0},     {-2.5, 0, -3.0},
        {1234, -2, 1200},  {1250, -2, 1300},  {1234.4, 0, 1234}, {2.675, 2, 2.68},  {1.005, 2, 1.01},
        {-1.005, 2, -1.01}, {0.1 + 0.2, 1, 0.3}, {1.15, 1, 1.2}, {123.456, 10, 123.456}, {0.0, 3, 0.0},
        {4.4999999, 0, 4.0}, {1e300, -299, 1e300},
    };
    for (const auto& c : cases) {
        // The comparison is exact, so the result must be the very double that the literal in the
        // table denotes.
        EXPECT_EQ(clsLibraryString::Round(c.number, c.places), c.expected) << c.number << " " << c.places;
        EXPECT_EQ(clsLibraryString::KXLRound(c.number, c.places), c.expected) << c.number << " " << c.places;
    }
    EXPECT_EQ(clsLibraryString::Round(2.4), 2.0);
}

TEST(Round, AResultBeyondTheDoubleRangeGivesTheNumberBack)
{
    const double nearMax = 1.7976931348623157e308;
    // In steps of 1e308 this is about 1.8, which rounds to 2e308. No finite double holds that, so
    // the argument itself is the answer.
    EXPECT_EQ(clsLibraryString::Round(nearMax, -308), nearMax);
    EXPECT_TRUE(std::isinf(clsLibraryString::Round(std::numeric_limits<double>::infinity(), 2)));
}

TEST(RoundArith, RoundsAwayFromZeroOrToEvenInDecimal)
{
    struct Case { Value number; int places; double halfAway; double halfEven; };
    // The two columns differ only where the digit before an exact half is even: 2.665 gives 2.67
    // or 2.66, but 2.675 gives 2.68 both ways because 7 is odd. True counts as -1 and an empty
    // Value as 0.
    const Case cases[] = {
        {Value(0.0), 2, 0.0, 0.0},
        {Value(0.125), 2, 0.13, 0.12},
        {Value(2.665), 2, 2.67, 2.66},
        {Value(2.675), 2, 2.68, 2.68},
        {Value(-2.675), 2, -2.68, -2.68},
        {Value(0.175), 2, 0.18, 0.18},
        {Value(QStringLiteral("2.5")), 0, 3.0, 2.0},
        {Value(QStringLiteral("1,234.565")), 2, 1234.57, 1234.56},
        {Value(Currency::fromRaw(12345)), 3, 1.235, 1.234},  // 1.2345
        {Value(7), 0, 7.0, 7.0},
        {Value(1250), -2, 1300.0, 1200.0},
        {Value(true), 0, -1.0, -1.0},
        {Value(), 2, 0.0, 0.0},
        {Value(1.5), 40, 1.5, 1.5},
        {Value(123.0), -40, 0.0, 0.0},
        {Value(100.0 / 8.75), 2, 11.43, 11.43},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clsLibraryString::RoundArith(c.number, c.places), c.halfAway) << c.number.toString().toStdString();
        EXPECT_EQ(clsLibraryString::RoundArith(c.number, c.places, true), c.halfEven)
            << c.number.toString().toStdString();
    }
}

TEST(RoundArith, RefusesWhatIsNoNumber)
{
    // Unlike Convert, which reads "abc" and empty text as 0, RoundArith raises for them. A null, a
    // missing value and a date are refused too, though an empty Value is accepted.
    for (const Value& notANumber : {Value(QStringLiteral("abc")), Value(QStringLiteral("")), Value::null(),
                                    Value(QDate(2008, 1, 1)), Value::missing(), Value(QStringLiteral(",5"))})
        EXPECT_EQ(errorOf([&] { clsLibraryString::RoundArith(notANumber, 2); }), nv::rt::InvalidArgument);
    EXPECT_EQ(errorOf([] { clsLibraryString::RoundArith(Value(1e30), 2); }), nv::rt::Overflow);
}

TEST(ExactDecimalText, PlainDecimalWithoutExponentOrTrailingZeros)
{
    struct Case { const char16_t* read; const char16_t* text; };
    const Case cases[] = {
        {u"-12.50", u"-12.5"}, {u"0.0088", u"0.0088"}, {u"1.2E3", u"1200"}, {u"0", u"0"},
        {u"1,234.5", u"1234.5"}, {u"-0.001", u"-0.001"}, {u"100", u"100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nv::ExactDecimal::parse(QString::fromUtf16(c.read))->toString(), QString::fromUtf16(c.text))
            << QString::fromUtf16(c.read).toStdString();
    // The smallest qint64 has no positive counterpart in the same type, so writing its digits must
    // not rely on negating it. Exponent -2 puts the point before the last two digits.
    EXPECT_EQ(nv::ExactDecimal::fromDigits(std::numeric_limits<qint64>::min(), -2).toString(),
              u"-92233720368547758.08"_qs);
    EXPECT_EQ(nv::ExactDecimal::fromDouble(44.2478).toString(), u"44.2478"_qs);
}

TEST(ExactDecimalDouble, IsTheNearestDoubleAsTheTextReadsIt)
{
    // 2^53 + 1 is the first whole number a double cannot hold, and 10^22 is the largest power of
    // ten it holds exactly. The exponents run past that on both sides, where rounding in two steps
    // could miss the nearest double.
    const qint64 digits[] = {1, 7, -4567, 123456789, 2675, (qint64(1) << 53) - 1, (qint64(1) << 53) + 1,
                             999999999999999999, -999999999999999999};
    for (const qint64 d : digits)
        for (int exponent = -30; exponent <= 30; ++exponent) {
            const double expected = (QString::number(d) + u'e' + QString::number(exponent)).toDouble();
            EXPECT_EQ(nv::ExactDecimal::fromDigits(d, exponent).toDouble(), expected) << d << "e" << exponent;
        }
    // Exponents far outside the double range give infinity or zero and raise no error.
    EXPECT_EQ(nv::ExactDecimal::fromDigits(5, 400).toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(nv::ExactDecimal::fromDigits(5, -400).toDouble(), 0.0);
}
