/*
 * Pins the Spanish wording that clsLibraryString::NumberToString gives a Currency amount. The
 * tests feed decimal text through one helper that parses it and asks for the words, so an
 * expectation covers parsing and wording together. Whole amounts, cut cents, amounts below one,
 * and zero with negatives are kept apart because each follows its own rule. The tests share no
 * state and can run in any order.
 */
#include "library/clsLibraryString.h"

#include <gtest/gtest.h>

using nv::clsLibraryString;
using nv::Currency;

namespace {

// The amount must be text that Currency::parse accepts, because its result is dereferenced at
// once. Text also carries all four decimals exactly, which a double could not do for
// 922337203685477.5807.
QString words(const char16_t* amount)
{
    return clsLibraryString::NumberToString(*Currency::parse(QString::fromUtf16(amount)));
}

}  // namespace

TEST(AmountInWords, ReadsAsSpanishOnAChequeForEveryRange)
{
    struct Case { const char16_t* amount; const char16_t* words; };
    // The rows sit where the wording changes: 1 is UNO at the end but UN before MIL or MILLON, and
    // an exact 100 is CIEN while 101 is CIENTO UNO. 2147483647 and its successor straddle the
    // signed 32-bit limit. The digits of the last row, without the point, are the largest signed
    // 64-bit integer.
    const Case cases[] = {
        {u"1", u"UNO 00/100"},
        {u"10", u"DIEZ 00/100"},
        {u"11", u"ONCE 00/100"},
        {u"15", u"QUINCE 00/100"},
        {u"16", u"DIEZ Y SEIS 00/100"},
        {u"19", u"DIEZ Y NUEVE 00/100"},
        {u"20", u"VEINTE 00/100"},
        {u"21", u"VEINTE Y UNO 00/100"},
        {u"22", u"VEINTE Y DOS 00/100"},
        {u"29", u"VEINTE Y NUEVE 00/100"},
        {u"30", u"TREINTA 00/100"},
        {u"31", u"TREINTA Y UNO 00/100"},
        {u"99", u"NOVENTA Y NUEVE 00/100"},
        {u"100", u"CIEN 00/100"},
        {u"101", u"CIENTO UNO 00/100"},
        {u"115", u"CIENTO QUINCE 00/100"},
        {u"116", u"CIENTO DIEZ Y SEIS 00/100"},
        {u"121", u"CIENTO VEINTE Y UNO 00/100"},
        {u"200", u"DOSCIENTOS 00/100"},
        {u"555", u"QUINIENTOS CINCUENTA Y CINCO 00/100"},
        {u"1000", u"UN MIL 00/100"},
        {u"1001", u"UN MIL UNO 00/100"},
        {u"1100", u"UN MIL CIEN 00/100"},
        {u"11011", u"ONCE MIL ONCE 00/100"},
        {u"12012", u"DOCE MIL DOCE 00/100"},
        {u"15015", u"QUINCE MIL QUINCE 00/100"},
        {u"16016", u"DIEZ Y SEIS MIL DIEZ Y SEIS 00/100"},
        {u"21000", u"VEINTE Y UN MIL 00/100"},
        {u"21021", u"VEINTE Y UN MIL VEINTE Y UNO 00/100"},
        {u"31000", u"TREINTA Y UN MIL 00/100"},
        {u"100000", u"CIEN MIL 00/100"},
        {u"101000", u"CIENTO UN MIL 00/100"},
        {u"1000000", u"UN MILLON 00/100"},
        {u"1001000", u"UN MILLON UN MIL 00/100"},
        {u"1500000", u"UN MILLON QUINIENTOS MIL 00/100"},
        {u"2000000", u"DOS MILLONES 00/100"},
        {u"21000000", u"VEINTE Y UN MILLONES 00/100"},
        {u"100000000", u"CIEN MILLONES 00/100"},
        {u"1000000000", u"UN MIL MILLONES 00/100"},
        {u"2147483647",
         u"DOS MIL CIENTO CUARENTA Y SIETE MILLONES CUATROCIENTOS OCHENTA Y TRES MIL "
         u"SEISCIENTOS CUARENTA Y SIETE 00/100"},
        {u"2147483648",
         u"DOS MIL CIENTO CUARENTA Y SIETE MILLONES CUATROCIENTOS OCHENTA Y TRES MIL "
         u"SEISCIENTOS CUARENTA Y OCHO 00/100"},
        {u"1000000000000", u"UN BILLON 00/100"},
        {u"922337203685477.5807",
         u"NOVECIENTOS VEINTE Y DOS BILLONES TRESCIENTOS TREINTA Y SIETE MIL DOSCIENTOS TRES MILLONES SEISCIENTOS "
         u"OCHENTA Y CINCO MIL CUATROCIENTOS SETENTA Y SIETE 58/100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words(c.amount), QString::fromUtf16(c.words)) << QString::fromUtf16(c.amount).toStdString();
}

TEST(AmountInWords, CentsAreTheFirstTwoDecimalsCut)
{
    // Rounding would give 57 here and turn 7.0999 into 7.10.
    EXPECT_EQ(words(u"1234.5678"), QStringLiteral("UN MIL DOSCIENTOS TREINTA Y CUATRO 56/100"));
    EXPECT_EQ(words(u"7.0999"), QStringLiteral("SIETE 09/100"));
}

TEST(AmountInWords, BelowOneTheCentsStandAloneAfterABlank)
{
    struct Case { const char16_t* amount; const char16_t* words; };
    // The text starts with the blank because no word stands for the missing units. 0.0001 still
    // yields " 00/100", unlike an exact zero, and 1.05 is the contrast with a unit.
    const Case cases[] = {
        {u"0.05", u" 05/100"},
        {u"0.5", u" 50/100"},
        {u"0.99", u" 99/100"},
        {u"0.9999", u" 99/100"},
        {u"0.0099", u" 00/100"},
        {u"0.0001", u" 00/100"},
        {u"1.05", u"UNO 05/100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words(c.amount), QString::fromUtf16(c.words)) << QString::fromUtf16(c.amount).toStdString();
}

TEST(AmountInWords, ZeroIsEmptyAndNegativeIsAConversionError)
{
    EXPECT_EQ(words(u"0"), QString());
    EXPECT_EQ(words(u"-5"), QStringLiteral("ERROR DE CONVERSION"));
    EXPECT_EQ(words(u"-0.5"), QStringLiteral("ERROR DE CONVERSION"));
    // Cut to cents this amount would be zero, so the sign has to be judged on the full value.
    EXPECT_EQ(words(u"-0.0001"), QStringLiteral("ERROR DE CONVERSION"));
}
