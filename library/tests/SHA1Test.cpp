/*
 * Tests SHA-1 built on hexadecimal text, where 32-bit words are strings of digits and the
 * arithmetic works on those strings. Several word operations exist both digit by digit and in a
 * grouped form, and tables of cases run against both where their answers must agree. The two sums
 * can differ in width, so they are compared by value over a repeatable sequence of words. Bad
 * digits and counts are checked by the error number raised.
 */
#include "library/SHA1.h"
#include "runtime/NvError.h"

#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace S = nv::SHA1;

using Binary = QString (*)(const QString&, const QString&);
using Unary = QString (*)(const QString&);

// One row of operands and result. The complement test takes a single operand and leaves b empty
// and unused.
struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
};

// Pairs a table with the functions that must satisfy it; the name serves only to label failures.
struct BinaryOperation {
    const char* name;
    std::vector<Binary> forms;  // the digit-by-digit form and its grouped twin answer alike
    std::vector<BinaryCase> cases;
};

QString q(const char* text)
{
    return QString::fromLatin1(text);
}

}  // namespace

TEST(SHA1, BothRoutinesGiveTheStandardDigest)
{
    EXPECT_EQ(S::SHA1ByDigits(QStringLiteral("abc")), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(S::SHA1ByGroups(QStringLiteral("abc")), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    // The grouped routine refuses a text this long with an error instead of returning a digest.
    EXPECT_EQ(nv::test::errorNumberOf([] { S::SHA1ByGroups(QString(4096, QLatin1Char('a'))); }), nv::rt::Overflow);
}

TEST(SHA1, BinaryWordOperations)
{
    // The sums treat a carry differently: FFFFFFFF + 1 is 100000000 in HexSum, but HexWordAdd
    // keeps the last eight digits and pads to eight, giving 00000000. HexWordAnd is as wide as the
    // shorter operand, so ABC and 0F give 0C, whereas HexWordOr and HexWordXor are as wide as the
    // longer one and keep leading zeros.
    const std::vector<BinaryOperation> operations = {
        {"HexSum",
         {&S::HexSum},
         {{"FFFFFFFF", "00000001", "100000000"},
          {"67452301", "EFCDAB89", "15712CE8A"},
          {"1", "FFF", "1000"},
          {"abc", "1", "ABD"},
          {"0", "0", "0"},
          {"", "", ""}}},
        {"HexWordAdd",
         {&S::HexWordAdd},
         {{"FFFFFFFF", "00000001", "00000000"},
          {"67452301", "EFCDAB89", "5712CE8A"},
          {"123456789", "1", "2345678A"},
          {"1", "1", "00000002"}}},
        {"HexSumGrouped",
         {&S::HexSumGrouped},
         {{"00000001", "00000001", "0000002"},
          {"FFFFFFFF", "00000001", "100000000"},
          {"80000000", "80000000", "100000000"},
          {"67452301", "efcdab89", "15712CE8A"},
          {"FFFFFF", "1", "1000000"},
          {"12", "34", "46"},
          {"", "", "0"}}},
        {"HexWordAnd",
         {&S::HexWordAnd, &S::HexWordAndGrouped},
         {{"F0F0F0F0", "FFFF0000", "F0F00000"},
          {"ABC", "0F", "0C"},
          {"0F", "ABC", "0C"},
          {"ffffffff", "12345678", "12345678"}}},
        {"HexWordOr",
         {&S::HexWordOr, &S::HexWordOrGrouped},
         {{"F0F0F0F0", "0F0F0000", "FFFFF0F0"}, {"A00", "0F", "A0F"}, {"0", "abc", "ABC"}}},
        {"HexWordXor",
         {&S::HexWordXor, &S::HexWordXorGrouped},
         {{"FFFFFFFF", "12345678", "EDCBA987"}, {"1234", "FF", "12CB"}, {"123456789", "123456789", "000000000"}}},
    };
    for (const BinaryOperation& op : operations) {
        // Running the same cases through each form is what ties the grouped functions to the
        // digit-by-digit ones.
        for (const Binary form : op.forms) {
            for (const BinaryCase& c : op.cases) {
                EXPECT_EQ(form(q(c.a), q(c.b)), q(c.expected))
                    << op.name << "(" << c.a << ", " << c.b << ")";
            }
        }
    }
}

TEST(SHA1, ComplementWorksOnTheLastEightDigits)
{
    // Short words are padded with zeros first, so "1" becomes 00000001 and then FFFFFFFE. Longer
    // ones lose their leading digits: 123456789 is cut to 23456789, whose complement is DCBA9876.
    const BinaryCase cases[] = {
        {"00000000", "", "FFFFFFFF"},
        {"1", "", "FFFFFFFE"},
        {"123456789", "", "DCBA9876"},
        {"a5a5a5a5", "", "5A5A5A5A"},
        {"", "", "FFFFFFFF"},
    };
    for (const Unary form : {&S::HexWordNot, &S::HexWordNotGrouped}) {
        for (const BinaryCase& c : cases)
            EXPECT_EQ(form(q(c.a)), q(c.expected)) << c.a;
    }
}

TEST(SHA1, RotateLeft)
{
    struct Case {
        const char* word;
        qint16 count;
        const char* expected;
    };
    // The count works modulo 32, so 36 turns the word as 4 does. Otherwise the word is first
    // brought to eight digits: "1" by 4 gives 00000010, and 123456789 by 4 starts from 23456789.
    const Case cases[] = {
        {"80000000", 1, "00000001"},
        {"12345678", 4, "23456781"},
        {"12345678", 36, "23456781"},
        {"EFCDAB89", 30, "7BF36AE2"},
        {"67452301", 5, "E8A4602C"},
        {"1", 4, "00000010"},
        {"123456789", 4, "34567892"},
        // A whole number of turns answers the text as it came, whatever its length or case.
        {"1", 0, "1"},
        {"123456789", 32, "123456789"},
        {"abc", 64, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S::HexWordRotateLeft(q(c.word), c.count), q(c.expected)) << c.word << " by " << c.count;
}

TEST(SHA1, GroupedSumHasTheValueOfTheDigitSum)
{
    // A fixed linear congruential sequence of words, so the run is the same every time.
    quint32 seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps modulo 2^32, which keeps the sequence within one word and well
        // defined.
        seed = seed * 1103515245u + 12345u;
        return QString::number(seed, 16).rightJustified(8, QLatin1Char('0'));
    };
    for (int i = 0; i < 500; ++i) {
        const QString a = next();
        const QString b = next();
        // A failed conversion returns 0, and two failures would compare equal, so both flags are
        // checked after the comparison.
        bool ok1 = false;
        bool ok2 = false;
        // Two 32-bit words can add up to 33 bits, hence the 64-bit conversion. Values are compared
        // because the grouped form may drop leading zeros: 00000001 + 00000001 gives 0000002.
        EXPECT_EQ(S::HexSumGrouped(a, b).toULongLong(&ok1, 16), S::HexSum(a, b).toULongLong(&ok2, 16))
            << a.toStdString() << " + " << b.toStdString();
        EXPECT_TRUE(ok1 && ok2);
    }
}

TEST(SHA1, BadArgumentsRaise)
{
    struct Case {
        const char* name;
        std::function<void()> call;
        int error;
    };
    // Digits that would be cut off are still checked. The X of "X1" lies beyond the width of the
    // result and the Z of "Z12345678" is a ninth digit, yet both raise.
    const Case cases[] = {
        {"HexSum with a letter past F", [] { S::HexSum(q("12G4"), q("1")); }, nv::rt::TypeMismatch},
        {"HexSumGrouped with a blank", [] { S::HexSumGrouped(q("12 4"), q("1")); }, nv::rt::TypeMismatch},
        {"HexWordAnd with a bad dropped digit", [] { S::HexWordAnd(q("X1"), q("1")); }, nv::rt::TypeMismatch},
        {"HexWordNot with a bad leading digit", [] { S::HexWordNot(q("Z12345678")); }, nv::rt::TypeMismatch},
        {"HexWordRotateLeft with a negative count", [] { S::HexWordRotateLeft(q("1"), -1); }, nv::rt::InvalidArgument},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nv::test::errorNumberOf(c.call), c.error) << c.name;
}
