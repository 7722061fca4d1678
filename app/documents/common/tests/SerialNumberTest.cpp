/*
 * Checks serial numbers of any length: parsing from text, adding a 64-bit count and comparing.
 * Values are followed past 64 bits, where a built-in integer would overflow.
 */
#include "app/documents/common/SerialNumber.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// Outer spaces and leading zeros are dropped, but a text of zeros keeps one: 000 reads as 0.
// Signs, separators and inner spaces are refused, and so is a digit outside ASCII, which
// Unicode-aware digit tests would accept.
TEST(SerialNumberTest, ReadsPlainDigitsOnly)
{
    struct Case {
        const char16_t* text;
        const char16_t* number;  // nullptr: not a serial number
    };
    const Case cases[] = {
        {u"500", u"500"}, {u"0500", u"500"}, {u" 0001000 ", u"1000"}, {u"0", u"0"}, {u"000", u"0"},
        {u"1234567890123456789012345", u"1234567890123456789012345"},
        {u"", nullptr}, {u"   ", nullptr}, {u"A12", nullptr}, {u"-5", nullptr}, {u"+5", nullptr},
        {u"1.5", nullptr}, {u"1,000", nullptr}, {u"1e5", nullptr}, {u"1 2", nullptr}, {u"٣", nullptr},
    };
    for (const Case& c : cases) {
        const auto n = SerialNumber::parse(QString::fromUtf16(c.text));
        if (c.number)
            EXPECT_EQ(n ? n->toString() : u"none"_qs, QString::fromUtf16(c.number)) << QString::fromUtf16(c.text).toStdString();
        else
            EXPECT_FALSE(n) << QString::fromUtf16(c.text).toStdString();
    }
}

// The cases cover a carry that lengthens the number (99 + 1), an addend with more digits than the
// number (5 + 123) and the largest 64-bit addend.
TEST(SerialNumberTest, AddsExactlyBeyondSixtyFourBits)
{
    struct Case {
        const char16_t* first;
        quint64 k;
        const char16_t* sum;
    };
    const Case cases[] = {
        {u"500", 9, u"509"},
        {u"99", 1, u"100"},
        {u"5", 123, u"128"},
        {u"9223372036854775807", 1, u"9223372036854775808"},      // 2^63 - 1
        {u"18446744073709551615", 1, u"18446744073709551616"},    // 2^64 - 1
        {u"12345678901234567890", 1, u"12345678901234567891"},
        {u"9999999999999999999999999", 1, u"10000000000000000000000000"},
        {u"1", 18446744073709551615ULL, u"18446744073709551616"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerialNumber::parse(QString::fromUtf16(c.first))->plus(c.k).toString(), QString::fromUtf16(c.sum));
}

// As text, 10 would sort before 9. Length counts the digits left once leading zeros are gone, so
// 0001000 has 4.
TEST(SerialNumberTest, ComparesAsNumbers)
{
    const auto n = [](const char16_t* t) { return *SerialNumber::parse(QString::fromUtf16(t)); };
    EXPECT_TRUE(n(u"9") < n(u"10"));
    EXPECT_TRUE(n(u"0010") == n(u"10"));
    EXPECT_FALSE(n(u"18446744073709551616") < n(u"18446744073709551615"));
    EXPECT_EQ(n(u"0001000").length(), 4);
}

}  // namespace
}  // namespace nv
