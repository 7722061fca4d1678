#include "library/clsLibraryString.h"
#include "library/tests/ErrorOf.h"

#include <gtest/gtest.h>

using nv::clsLibraryString;
using nv::Currency;

TEST(CheckSpell, AcceptsBalancedFormulasWithoutCommaOrTrailingOperator)
{
    struct Case { const char16_t* formula; bool accepted; };
    const Case cases[] = {
        {u"2+3*4", true}, {u"(1+2)", true},  {u")(", true},     {u"", true},      {u"  ", true},
        {u"2+3*", false}, {u"2+3 - ", false}, {u"1,5+2", false}, {u"(1+2", false}, {u"1+2)", false},
        {u"4/", false},   {u"-5", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsLibraryString::CheckSpell(QString::fromUtf16(c.formula)), c.accepted)
            << QString::fromUtf16(c.formula).toStdString();
}

TEST(OperateString, WorksStrictlyFromLeftToRight)
{
    struct Case { const char16_t* formula; const char16_t* value; };
    const Case cases[] = {
        {u"2+3*4", u"20"},
        {u"10-2-3", u"5"},
        {u"-5", u"-5"},
        {u"*5", u"0"},         // the starting total 0 times 5
        {u"1/3", u"0.3333"},
        {u"2/3", u"0.6667"},
        {u"10/0", u"0"},       // a failed step gives 0 and the work goes on
        {u"10/0+4", u"4"},
        {u"7", u"7"},
        {u" 1 2 ", u"12"},
        {u"2+3*", u"0"},       // refused by the check
        {u"", u"0"},
        {u"1.5*1.5", u"2.25"},
        {u"922337203685477*10+1", u"1"},  // the overflowing step gives 0
        {u"100000000000000000000+1", u"1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsLibraryString::OperateString(QString::fromUtf16(c.formula)),
                  *Currency::parse(QString::fromUtf16(c.value)))
            << QString::fromUtf16(c.formula).toStdString();
}

TEST(OperateString, WorksPartsInParenthesesOnTheirOwn)
{
    struct Case { const char16_t* formula; const char16_t* value; };
    const Case cases[] = {
        {u"2*(3+4)", u"14"},
        {u"(1+2)*(3+4)", u"21"},
        {u"((1+2)*3)+1", u"10"},
        {u"(0-5)*2", u"-10"},
        {u"10/(4*(1+1))", u"1.25"},
        {u"(2+)", u"0"},  // a part the check refuses is worth 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsLibraryString::OperateString(QString::fromUtf16(c.formula)),
                  *Currency::parse(QString::fromUtf16(c.value)))
            << QString::fromUtf16(c.formula).toStdString();
}

TEST(OperateString, AnOperatorWithoutANumberIsATypeMismatch)
{
    for (const char16_t* formula : {u"2++3", u"2+*3", u"1.2.3+1", u"5*.+1"})
        EXPECT_EQ(errorOf([&] { clsLibraryString::OperateString(QString::fromUtf16(formula)); }),
                  nv::rt::TypeMismatch)
            << QString::fromUtf16(formula).toStdString();
}
