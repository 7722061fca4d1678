/*
 * Checks the texts printed on documents: masked numbers, whole percents, amounts in words and
 * wrapped lines. The expected strings keep their blanks, because padding is part of the result.
 */
#include "app/documents/common/DocumentPrintText.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(DocumentPrintText, MasksFillFromTheRight)
{
    struct Case { const char* text; const char* mask; const char* shown; };
    // "123" fills from the last place: 3, then 12 in the group before; unused places turn into
    // blanks while the dashes stay. Characters beyond the mask are kept, as "ABC" shows.
    const Case cases[] = {
        {"06140101901013", "@@@@-@@@@@@-@@@-@", "0614-010190-101-3"},
        {"123", "@@@@-@@@@@@-@@@-@", "    -      - 12-3"},
        {"     12345", "@@@@@@@@@-@", "     1234-5"},
        {"", "@@-@", "  - "},
        {"ABC", "@@", "ABC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printtext::maskedFromRight(QString::fromLatin1(c.text), QString::fromLatin1(c.mask)),
                  QString::fromLatin1(c.shown))
            << c.text;
}

TEST(DocumentPrintText, WholePercents)
{
    struct Case { const char* percent; const char* shown; };
    // 12.5 rounds up to 13%; 0.4 rounds to nothing and leaves the bare sign, while an exact 0
    // gives one blank.
    const Case cases[] = {{"0", " "}, {"10", "10%"}, {"12.5", "13%"}, {"0.4", "%"}, {"100", "100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(printtext::wholePercent(*Currency::parse(QString::fromLatin1(c.percent))), QString::fromLatin1(c.shown))
            << c.percent;
}

TEST(DocumentPrintText, WordsAndWrappedLines)
{
    EXPECT_EQ(printtext::amountInWords(*Currency::parse(u"1234.56"), u"DOLARES"_qs),
              u"UN MIL DOSCIENTOS TREINTA Y CUATRO 56/100  DOLARES"_qs);
    EXPECT_EQ(printtext::amountInWords(*Currency::parse(u"1"), QString()), u"UNO 00/100  "_qs);

    const QString text = u"UNO DOS TRES CUATRO"_qs;
    EXPECT_EQ(printtext::wrappedLine(text, 8, 1), u"UNO DOS "_qs);
    EXPECT_EQ(printtext::wrappedLine(text, 8, 2), u"TRES    "_qs);
    EXPECT_EQ(printtext::wrappedLine(text, 8, 3), u"CUATRO"_qs);
    EXPECT_EQ(printtext::wrappedLine(text, 8, 4), QString());
    // A bar ends the line even though both words would fit in eight places.
    EXPECT_EQ(printtext::wrappedLine(u"UNO|DOS"_qs, 8, 2), u"DOS     "_qs);
    EXPECT_EQ(printtext::wrappedLine(u"   "_qs, 8, 1), QString());
}

}  // namespace
}  // namespace nv
