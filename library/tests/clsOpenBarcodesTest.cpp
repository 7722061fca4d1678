#include "library/clsOpenBarcodes.h"

#include <gtest/gtest.h>

namespace {

using Member = QString (*)(QString&);

struct Case {
    QString input;
    QString expected;
    QString after;  // `chaine` after the call; null when it must stay as it came
};

// Runs every case and checks both the answer and what the member left in its argument.
void check(const char* name, Member member, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        QString chaine = c.input;
        EXPECT_EQ(member(chaine), c.expected) << name << "(\"" << c.input.toStdString() << "\")";
        EXPECT_EQ(chaine, c.after.isNull() ? c.input : c.after) << name << "(\"" << c.input.toStdString() << "\")";
    }
}

QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

}  // namespace

TEST(clsOpenBarcodes, EAN8AppendsTheCheckDigit)
{
    // Check digit: 3 x (d1 + d3 + d5 + d7) + (d2 + d4 + d6), then up to the next ten.
    check("EAN8", &nv::clsOpenBarcodes::EAN8,
          {
              {s(u"1234567"), s(u":BCDE*fgha+"), s(u"12345670")},  // 48 + 12 = 60 -> 0
              {s(u"9638507"), s(u":JGDI*fahe+"), s(u"96385074")},  // 72 + 14 = 86 -> 4
              {s(u"0000000"), s(u":AAAA*aaaa+"), s(u"00000000")},
              {s(u"123456"), {}, {}},
              {s(u"12345678"), {}, {}},
              {s(u"123456A"), {}, {}},
              {s(u"123 567"), {}, {}},
              {s(u"\u0661\u0662\u0663\u0664\u0665\u0666\u0667"), {}, {}},  // digits of another script
              {QString(), {}, {}},
          });
}

TEST(clsOpenBarcodes, EAN13AppendsTheCheckDigitAndWritesTheFirstDigitsParity)
{
    // Check digit: 3 x (even positions) + (odd positions), then up to the next ten.
    check("EAN13", &nv::clsOpenBarcodes::EAN13,
          {
              {s(u"123456789012"), s(u"1CDOFQR*ijabci+"), s(u"1234567890128")},  // 66 + 26 = 92 -> 8
              {s(u"912345678901"), s(u"9BMNEPG*hijabd+"), s(u"9123456789013")},
              {s(u"400638133393"), s(u"4AKGDSL*dddjdb+"), s(u"4006381333931")},  // 69 + 20 = 89 -> 1
              {s(u"012345678901"), s(u"0BCDEFG*hijabc+"), s(u"0123456789012")},
              {s(u"12345678901"), {}, {}},
              {s(u"1234567890123"), {}, {}},
              {s(u"12345678901A"), {}, {}},
              {s(u"1234567890 1"), {}, {}},
          });
}

TEST(clsOpenBarcodes, EAN13FollowsTheParityPatternOfEveryFirstDigit)
{
    // Zeros show the pattern: "A" is odd parity (set A), "K" even parity (set B); the check digit is 10 - d1.
    check("EAN13", &nv::clsOpenBarcodes::EAN13,
          {
              {s(u"000000000000"), s(u"0AAAAAA*aaaaaa+"), s(u"0000000000000")},
              {s(u"100000000000"), s(u"1AAKAKK*aaaaaj+"), s(u"1000000000009")},
              {s(u"200000000000"), s(u"2AAKKAK*aaaaai+"), s(u"2000000000008")},
              {s(u"300000000000"), s(u"3AAKKKA*aaaaah+"), s(u"3000000000007")},
              {s(u"400000000000"), s(u"4AKAAKK*aaaaag+"), s(u"4000000000006")},
              {s(u"500000000000"), s(u"5AKKAAK*aaaaaf+"), s(u"5000000000005")},
              {s(u"600000000000"), s(u"6AKKKAA*aaaaae+"), s(u"6000000000004")},
              {s(u"700000000000"), s(u"7AKAKAK*aaaaad+"), s(u"7000000000003")},
              {s(u"800000000000"), s(u"8AKAKKA*aaaaac+"), s(u"8000000000002")},
              {s(u"900000000000"), s(u"9AKKAKA*aaaaab+"), s(u"9000000000001")},
          });
}

TEST(clsOpenBarcodes, AddOnWritesTheSupplementParity)
{
    check("AddOn", &nv::clsOpenBarcodes::AddOn,
          {
              // Two digits: the number modulo 4 selects odd-odd, odd-even, even-odd, even-even.
              {s(u"12"), s(u"[B\\C"), {}},
              {s(u"01"), s(u"[A\\L"), {}},
              {s(u"02"), s(u"[K\\C"), {}},
              {s(u"99"), s(u"[T\\T"), {}},
              // Five digits: 3 x (d1 + d3 + d5) + 9 x (d2 + d4), modulo 10, selects the pattern.
              {s(u"52495"), s(u"[P\\C\\O\\J\\F"), {}},  // 42 + 99 = 141 -> 1
              {s(u"12345"), s(u"[L\\C\\N\\E\\F"), {}},  // 27 + 54 = 81 -> 1
              {s(u"00000"), s(u"[K\\K\\A\\A\\A"), {}},  // 0
              {s(u"00005"), s(u"[A\\A\\K\\K\\F"), {}},  // 15 -> 5
              {s(u"1234"), {}, {}},
              {s(u"1"), {}, {}},
              {s(u"123456"), {}, {}},
              {s(u"1A"), {}, {}},
              {QString(), {}, {}},
          });
}

TEST(clsOpenBarcodes, Code128SwitchesCodeSetsAndWeighsTheCheck)
{
    // Start B = U+00CC (104), start C = U+00CD (105), to C = U+00C7 (99), to B = U+00C8 (100), stop = U+00CE.
    check("code128", &nv::clsOpenBarcodes::code128,
          {
              {s(u"12345678"), s(u"\u00CD,BXnO\u00CE"), {}},  // 105 + 12 + 2x34 + 3x56 + 4x78 = 665 -> 47 "O"
              {s(u"1234"), s(u"\u00CD,Br\u00CE"), {}},        // 105 + 12 + 2x34 = 185 -> 82 "r"
              {s(u"AB12"), s(u"\u00CCAB123\u00CE"), {}},      // two digits at the end stay in set B
              {s(u"A1234567"), s(u"\u00CCA\u00C7,BX\u00C87#\u00CE"), {}},
              {s(u"A123456B"), s(u"\u00CCA\u00C7,BX\u00C8Bp\u00CE"), {}},  // 1625 mod 103 = 80 "p"
              {s(u"A12345B"), s(u"\u00CCA12345BL\u00CE"), {}},            // five digits never switch
              {s(u"A12345"), s(u"\u00CCA1\u00C77M`\u00CE"), {}},          // the last four switch, 785 -> 64
              {s(u"AB1234"), s(u"\u00CCAB\u00C7,B\u00CA\u00CE"), {}},     // check 102 written as U+00CA
              {s(u"12345"), s(u"\u00CD,B\u00C85V\u00CE"), {}},
              {s(u"123"), s(u"\u00CC123(\u00CE"), {}},                    // 104 + 17 + 36 + 57 = 214 -> 8
              {s(u"\u00C6"), s(u"\u00CC\u00C6\u00C7\u00CE"), {}},         // 198 is data of value 98
              {s(u" ~"), s(u"\u00CC ~v\u00CE"), {}},                 // 104 + 0 + 2x94 = 292 -> 86
              {QString(), {}, {}},
              {s(u"a\u00F1b"), {}, {}},
              {s(u"A\tB"), {}, {}},
              {s(u"A\u007FB"), {}, {}},
              {s(u"\u20AC"), {}, {}},  // in the code page, but not 32 to 126
              {s(u"\u03A9"), {}, {}},  // outside the code page
          });
}

TEST(clsOpenBarcodes, Code39AcceptsItsOwnCharactersOnly)
{
    check("code39", &nv::clsOpenBarcodes::code39,
          {
              {s(u"CODE 39"), s(u"*CODE 39*"), {}},
              {s(u"$%+-./ 0Z"), s(u"*$%+-./ 0Z*"), {}},
              {s(u"abc"), {}, {}},
              {s(u"A*B"), {}, {}},
              {s(u"\u00D1"), {}, {}},
              {QString(), {}, {}},
          });
}
