/*
 * Checks the text, code, lookup and sorting helpers of clsLibraryString, mostly by running a table
 * of inputs and expected results through one static function. Failures go through errorOf, whose
 * result is compared with the numbers in nv::rt. The two line layout functions may change the
 * variable they are given, and SortArray works in place, so those tests look at the argument as
 * well as the result. No state passes from one test to another.
 */
#include "library/clsLibraryString.h"
#include "library/tests/ErrorOf.h"

#include <QComboBox>
#include <QStringListModel>
#include <gtest/gtest.h>

using nv::clsLibraryString;
using nv::Value;

namespace {

QString text(const char16_t* t)
{
    return QString::fromUtf16(t);
}

}  // namespace

TEST(Padl, RightAlignsCutsAndFills)
{
    struct Case { const char16_t* text; int size; const char16_t* fill; const char16_t* expected; };
    const Case cases[] = {
        {u"123", 8, u"0", u"00000123"},
        {u"123", 8, u"", u"     123"},
        {u"ABCDEFGHIJ", 8, u"", u"ABCDEFGH"},
        {u"", 3, u"0", u"000"},
        {u"12", 0, u"0", u""},
        {u"12", 2, u"", u"12"},
        {u"7", 3, u"*-", u"**7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsLibraryString::padl(text(c.text), c.size, text(c.fill)), text(c.expected))
            << QString::fromUtf16(c.text).toStdString() << " " << c.size;
    // A size of 0 gives an empty text, but a negative one is an error.
    EXPECT_EQ(errorOf([] { clsLibraryString::padl(QStringLiteral("1"), -1); }), nv::rt::InvalidArgument);
}

TEST(SumarCadena, AdvancesTheLastRunOfDigitsKeepingItsWidth)
{
    struct Case { const char16_t* code; const char16_t* next; };
    // Leading zeros absorb a carry (0009 becomes 0010), and the run grows only when it is all
    // nines (9999 becomes 10000). Text after the digits stays in place, a code without digits
    // comes back unchanged, and a blank one starts at 1. Twenty nines exceed even an unsigned
    // 64-bit integer.
    const Case cases[] = {
        {u"", u"1"},
        {u"   ", u"1"},
        {u"9", u"10"},
        {u"99", u"100"},
        {u"0012", u"0013"},
        {u"F-0009", u"F-0010"},
        {u"F-9999", u"F-10000"},
        {u"C-099", u"C-100"},
        {u"A.19", u"A.20"},
        {u"A.1-5", u"A.1-6"},
        {u"F-", u"F-"},
        {u"ABC", u"ABC"},
        {u"12A", u"13A"},
        {u"12A12", u"12A13"},  // only the last number moves
        {u"A12", u"A13"},      // a letter prefix never repeats a number
        {u"A10", u"A11"},
        {u"A099", u"A100"},
        {u"     123", u"     124"},
        {u"F-12A", u"F-13A"},
        {u"99999999999999999999", u"100000000000000000000"},  // no precision lost on long numbers
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsLibraryString::SumarCadena(text(c.code)), text(c.next))
            << QString::fromUtf16(c.code).toStdString();
}

TEST(ReadParameter, PicksOneCommaSeparatedFieldAsItStands)
{
    struct Case { const char16_t* line; int item; const char16_t* field; };
    // Items count from 1 and blanks belong to the field. An item out of range gives the same empty
    // text as an empty field, such as the third one of "a,b,", so a caller cannot tell them apart
    // by the result.
    const Case cases[] = {
        {u"Dolar,US$,$,1", 2, u"US$"}, {u"a, b", 2, u" b"}, {u"a,b,", 3, u""}, {u"a", 1, u"a"},
        {u"", 1, u""},                 {u"a,b", 3, u""},    {u"a,b", 0, u""}, {u"a,b", -1, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsLibraryString::ReadParameter(text(c.line), c.item), text(c.field));
}

TEST(Proper, CapitalisesEachWordAndTrims)
{
    // Only the outer blanks go. The double blank between words stays, and letters after the first
    // become small, so DE turns into De.
    EXPECT_EQ(clsLibraryString::Proper(QStringLiteral("  cuenta  DE caja ")), QStringLiteral("Cuenta  De Caja"));
    EXPECT_EQ(clsLibraryString::Proper(QStringLiteral("ñandu")), QStringLiteral("Ñandu"));
    EXPECT_EQ(clsLibraryString::Proper(QString()), QString());
}

TEST(EliminaEspaciosDuplicados, CollapsesEveryRunOfBlanks)
{
    EXPECT_EQ(clsLibraryString::Elimina_Espacios_Duplicados(QStringLiteral("A  B   C")), QStringLiteral("A B C"));
    // Nothing is trimmed here: a run at either end shrinks to one blank.
    EXPECT_EQ(clsLibraryString::Elimina_Espacios_Duplicados(QStringLiteral("  A  ")), QStringLiteral(" A "));
    EXPECT_EQ(clsLibraryString::Elimina_Espacios_Duplicados(QString()), QString());
}

TEST(SepararLineas, MovesCrossingWordsToTheNextLine)
{
    struct Case { const char16_t* text; int width; const char16_t* laidOut; };
    // Lines are not separated by a character; each one but the last is filled with blanks to the
    // width. With width 5, "ABC DEF GHI" becomes "ABC  ", "DEF  " and "GHI". With width 4 the
    // ten-letter word runs over ABCD and EFGH, then IJ takes two blanks so that KL starts a line.
    const Case cases[] = {
        {u"ABC DEF GHI", 5, u"ABC  DEF  GHI"},
        {u"HOLA MUN", 4, u"HOLAMUN"},  // the first line ends at a word end
        {u"ABC", 10, u"ABC"},
        {u"ABC", 1, u""},
        {u"   ", 5, u""},
        {u"", 5, u""},
        {u"ABCDEFGHIJ KL", 4, u"ABCDEFGHIJ  KL"},  // a word longer than a line is broken at the line end
        {u"UNO DOS TRES CUATRO", 8, u"UNO DOS TRES    CUATRO"},
    };
    for (const auto& c : cases) {
        // The function changes its argument, so each case works on a fresh copy.
        QString variable = text(c.text);
        const QString result = clsLibraryString::SepararLineas(variable, c.width);
        EXPECT_EQ(result, text(c.laidOut)) << QString::fromUtf16(c.text).toStdString();
        // The caller's variable holds the result, except for texts that are not laid out.
        EXPECT_EQ(variable, result.isEmpty() ? text(c.text) : result);
    }
}

TEST(SepararLineas, NoWordIsCutAcrossLines)
{
    const QString original = QStringLiteral("el cliente pagara la factura en treinta dias calendario");
    QString variable = original;
    const QString laidOut = clsLibraryString::SepararLineas(variable, 12);
    QStringList wordsByLine;
    // Slicing at multiples of 12 recovers the lines. A word lying across a boundary would be split
    // into two pieces and the lists would differ. "treinta dias" fills its 12 places exactly,
    // which tests the tightest fit.
    for (qsizetype at = 0; at < laidOut.size(); at += 12)
        wordsByLine << laidOut.mid(at, 12).split(u' ', Qt::SkipEmptyParts);
    EXPECT_EQ(wordsByLine, original.split(u' '));
}

TEST(SepararParrafos, StartsEachParagraphOnANewLine)
{
    struct Case { const char16_t* text; int width; const char16_t* laidOut; };
    // Once a "|" is present the last line is filled too: "ABC DEF|GH" with width 5 gives three
    // full lines, 15 characters. An empty paragraph between two bars adds no line, and a text
    // without bars keeps its last line unfilled.
    const Case cases[] = {
        {u"AB|CD", 4, u"AB  CD  "},
        {u"AB||CD", 4, u"AB  CD  "},
        {u"AB", 4, u"AB"},
        {u"ABC DEF|GH", 5, u"ABC  DEF  GH   "},
        {u"   ", 4, u""},
    };
    for (const auto& c : cases) {
        QString variable = text(c.text);
        EXPECT_EQ(clsLibraryString::SepararParrafos(variable, c.width), text(c.laidOut))
            << QString::fromUtf16(c.text).toStdString();
    }
    // With paragraphs the caller's variable stays as it was; without, it is laid out.
    QString variable = QStringLiteral("AB|CD");
    clsLibraryString::SepararParrafos(variable, 4);
    EXPECT_EQ(variable, QStringLiteral("AB|CD"));
    QString single = QStringLiteral("ABC DEF");
    clsLibraryString::SepararParrafos(single, 5);
    EXPECT_EQ(single, QStringLiteral("ABC  DEF"));
    EXPECT_EQ(errorOf([&] { clsLibraryString::SepararParrafos(variable, 0); }), nv::rt::DivisionByZero);
}

TEST(GETListIndexCombo, FindsTheFirstExactEntry)
{
    QComboBox combo;
    // "B" and "b" differ only in case, so the positions 1 and 2 below show that the comparison
    // respects it.
    combo.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("b")});
    EXPECT_EQ(clsLibraryString::GETListIndexCombo(combo.model(), QStringLiteral("b")), 2);
    EXPECT_EQ(clsLibraryString::GETListIndexCombo(combo.model(), QStringLiteral("B")), 1);
    EXPECT_EQ(clsLibraryString::GETListIndexCombo(combo.model(), QStringLiteral("C")), -1);
    QStringListModel empty;
    EXPECT_EQ(clsLibraryString::GETListIndexCombo(&empty, QStringLiteral("A")), -1);
    // A null model is answered like an empty one.
    EXPECT_EQ(clsLibraryString::GETListIndexCombo(nullptr, QStringLiteral("A")), -1);
}

namespace {

// Builds rows of two columns: the key and its position in the list, counted from 1. The position
// lets a test see that a row moved as a whole.
nv::ValueTable rowsOf(std::initializer_list<Value> keys)
{
    nv::ValueTable rows;
    int n = 0;
    for (const Value& k : keys)
        rows.push_back({k, Value(++n)});
    return rows;
}

std::vector<Value> firstColumn(const nv::ValueTable& rows)
{
    std::vector<Value> keys;
    for (const auto& row : rows)
        keys.push_back(row.front());
    return keys;
}

}  // namespace

TEST(SortArray, SortsWholeRowsByTheFirstColumn)
{
    // Key 1 stood second, 2 third and 3 first, so after sorting the second column reads 2, 3, 1.
    nv::ValueTable rows = rowsOf({3, 1, 2});
    // Both bounds are row indexes and inclusive: 0 to 2 covers all three rows.
    nv::ValueTable& result = clsLibraryString::SortArray(rows, 0, 2);
    EXPECT_EQ(&result, &rows);
    EXPECT_EQ(firstColumn(rows), (std::vector<Value>{1, 2, 3}));
    // Each row keeps its other columns.
    EXPECT_EQ(rows[0][1], Value(2));
    EXPECT_EQ(rows[1][1], Value(3));
    EXPECT_EQ(rows[2][1], Value(1));
}

TEST(SortArray, OrdersNumbersBeforeTextsAndTextsByCharacterCode)
{
    // Numbers compare by value whatever their type, so 3 comes before 10, and the date ranks by
    // its day number, between -1 and 2.5. "B" precedes "a" because its code is 66 against 97.
    nv::ValueTable rows = rowsOf({QStringLiteral("b"), 10, QStringLiteral("B"), 2.5, QStringLiteral("a"), -1,
                                  nv::Currency::fromInt(3), QDate(1900, 1, 1)});
    clsLibraryString::SortArray(rows, 0, 7);
    EXPECT_EQ(firstColumn(rows),
              (std::vector<Value>{-1, QDate(1900, 1, 1), 2.5, nv::Currency::fromInt(3), 10, QStringLiteral("B"),
                                  QStringLiteral("a"), QStringLiteral("b")}));  // 1 January 1900 is day 2
}

TEST(SortArray, SortsOnlyTheGivenRowsAndIgnoresBadBounds)
{
    nv::ValueTable rows = rowsOf({9, 5, 3, 1, 0});
    // Only the keys 5, 3 and 1 are reordered; 9 and 0 lie outside the bounds and keep their
    // places.
    clsLibraryString::SortArray(rows, 1, 3);
    EXPECT_EQ(firstColumn(rows), (std::vector<Value>{9, 1, 3, 5, 0}));
    // Index 5 is one past the last row. Bounds outside the table leave it untouched instead of
    // being narrowed to fit, since sorting rows 0 to 2 would have moved the 9.
    clsLibraryString::SortArray(rows, 0, 5);
    clsLibraryString::SortArray(rows, -1, 2);
    EXPECT_EQ(firstColumn(rows), (std::vector<Value>{9, 1, 3, 5, 0}));
}

TEST(SortArray, ManyRowsWithRepeatsComeOutInOrder)
{
    nv::ValueTable rows;
    // 7919 is not a multiple of 97, so any 97 consecutive rows hold each key from 0 to 96 once, in
    // scattered order. Over 500 rows each key appears five or six times.
    for (int i = 0; i < 500; ++i)
        rows.push_back({Value((i * 7919) % 97)});
    clsLibraryString::SortArray(rows, 0, 499);
    for (size_t i = 1; i < rows.size(); ++i)
        ASSERT_LE(rows[i - 1][0].toInt64(), rows[i][0].toInt64()) << i;
}
