/*
 * Checks the lenient and the strict reading of numbers, and the conversion of texts to and from
 * the Windows-1252 code page.
 */
#include "runtime/Cp1252.h"
#include "runtime/NvError.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

TEST(Numbers, ValReadsTheLeadingNumber)
{
    struct Case { const char16_t* text; double expected; };
    // Spaces between digits are skipped, D serves as an exponent like E, and a comma ends the
    // number. Four hex digits are read as a signed 16-bit number, so &HFFFF is -1.
    const Case cases[] = {
        {u"1 2", 12},        {u"  -3.5abc", -3.5}, {u"abc", 0},     {u"", 0},
        {u"1.2.3", 1.2},     {u"2e3x", 2000},      {u"2D2", 200},   {u"&HFF", 255},
        {u"&HFFFF", -1},     {u"&O17", 15},        {u"1,234", 1},   {u"+7", 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(nv::val(c.text), c.expected) << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, StrictReadingNeedsTheWholeText)
{
    EXPECT_DOUBLE_EQ(*nv::parseNumber(u" 1,234.50 "), 1234.5);
    EXPECT_DOUBLE_EQ(*nv::parseNumber(u"-1e2"), -100);
    EXPECT_FALSE(nv::parseNumber(u"12abc"));
    EXPECT_FALSE(nv::parseNumber(u""));
    EXPECT_FALSE(nv::parseNumber(u"1.5,0"));
    // Half to even gives 2 here; half away from zero would give 3.
    EXPECT_EQ(nv::toInt32Strict(u"2.5"), 2);
    try {
        (void)nv::toInt32Strict(u"abc");
        FAIL();
    } catch (const nv::NvError& e) {
        EXPECT_EQ(e.number(), nv::rt::TypeMismatch);
    }
    EXPECT_THROW((void)nv::toInt32Strict(u"3000000000"), nv::NvError);
}

TEST(Cp1252, EncodesTheCodePageAndMarksTheRest)
{
    const QString text = QStringLiteral("Año €5 “x” Ω");
    const QByteArray bytes = nv::cp1252::encode(text);
    // The literal is split after \x80 because the digit 5 would be read as part of the escape. Ω
    // has no byte in the code page and becomes a question mark, which decoding can't undo.
    EXPECT_EQ(bytes, QByteArray("A\xF1o \x80" "5 \x93x\x94 ?"));
    EXPECT_EQ(nv::cp1252::decode(bytes), QStringLiteral("Año €5 “x” ?"));
    EXPECT_FALSE(nv::cp1252::canEncode(text));
    EXPECT_TRUE(nv::cp1252::canEncode(u"Peña"));
}
