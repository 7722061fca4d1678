/*
 * Checks how template formulas turn into text and account codes, and which formulas are accepted
 * beforehand. Tables of UTF-16 literals feed free functions, and a mismatch streams the formula so
 * that its row can be found. Failures are caught as errors and compared by number, in one test
 * also by source. Account lookup builds on segment filling: a code fetched from the document or
 * its line may itself hold runs to fill.
 */
#include "accounting/link/AccountResolution.h"
#include "accounting/link/LinkErrors.h"
#include "accounting/link/TemplateFormula.h"
#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

const QString Source = QStringLiteral("prueba");

TEST(FormulaTest, PlaceholdersRunToTheFirstBlankWhichIsConsumed)
{
    PlaceholderBag bag;
    bag.set(u"TOTAL"_qs, u"100"_qs);
    bag.set(u"DOCUMENTO"_qs, u"123"_qs);
    bag.set(u"FECHA"_qs, u"05/03/2024"_qs);
    // A name ends at a blank and that one blank goes with it: "@DOCUMENTO del" gives "123del",
    // while the blank after "del" stays because it ends no name. Lookup ignores case, as $total
    // shows.
    const struct {
        const char16_t* text;
        QChar marker;
        const char16_t* expected;
    } cases[] = {
        {u"$TOTAL *0.13", u'$', u"100*0.13"},
        {u"$total", u'$', u"100"},
        {u"@DOCUMENTO del @FECHA", u'@', u"123del 05/03/2024"},
        {u"Pago $TOTAL", u'@', u"Pago $TOTAL"},  // each marker counts only in its own formulas
        {u"", u'$', u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceTokens(QString::fromUtf16(c.text), bag, c.marker, Source), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(FormulaTest, APlaceholderOutsideTheVocabularyIsAFailure)
{
    PlaceholderBag bag;
    bag.set(u"TOTAL"_qs, u"100"_qs);
    // Without a blank the name runs on, so $TOTAL*0.13 looks up "TOTAL*0.13" and fails although
    // TOTAL is set. A lone marker fails too, its name being empty.
    for (const char16_t* text : {u"$TOTAL*0.13", u"$TOTALL + 1", u"2 * $"}) {
        const NvError error = errorOf([&] { replaceTokens(QString::fromUtf16(text), bag, u'$', Source); });
        EXPECT_EQ(error.number(), linkerr::UnknownPlaceholder);
        EXPECT_EQ(error.source(), Source);
    }
    EXPECT_TRUE(errorOf([&] { replaceTokens(u"$TOTAL*0.13"_qs, bag, u'$', Source); })
                    .description()
                    .endsWith(u"$TOTAL*0.13"));
}

TEST(FormulaTest, OnlyFormulasThatReadAlikeUnderPrecedencePass)
{
    // False marks a formula whose value hangs on precedence: 2+3*4 is 20 read left to right but 14
    // with precedence. 2*3+4 is 10 either way, and the brackets in 2+(3*4) settle the order.
    const struct {
        const char16_t* formula;
        bool alike;
    } cases[] = {
        {u"2+3*4", false},          {u"10-2/4", false},      {u"$NETO + $IVA *0.5", false},
        {u"(1+2)*3+4*5", false},    {u"2*3+4", true},        {u"(1+2)*(3+4)", true},
        {u"-5*2", true},            {u"$NETO+$IVA", true},   {u"2+(3*4)", true},
        {u"(-2*3)", true},          {u"", true},             {u"$TOTAL *0.13", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readsAlikeUnderPrecedence(QString::fromUtf16(c.formula)), c.alike)
            << QString::fromUtf16(c.formula).toStdString();
}

LinkDocument documentWithIds(const QString& bodega, const QString& vendedor, const QString& tipo)
{
    LinkDocument document;
    document.bodega.idContab = bodega;
    document.vendedor.idContab = vendedor;
    document.type.idContab = tipo;
    return document;
}

TEST(FormulaTest, RunsOfTwoOrMoreSegmentLettersBecomeTheMastersIdentifiers)
{
    // A run keeps its width, so the code keeps its length: for BB, id 3 gives 03, 345 is cut to 34
    // and an empty id gives 00. Single letters and lower case stay as written.
    const struct {
        const char16_t* account;
        const char16_t* bodega;
        const char16_t* expected;
    } cases[] = {
        {u"5BB1", u"3", u"5031"}, {u"VVV", u"3", u"012"},  {u"6TT", u"3", u"645"},  {u"BBV", u"3", u"03V"},
        {u"4B1", u"3", u"4B1"},   {u"BVT", u"3", u"BVT"},  {u"4bb", u"3", u"4bb"},  {u"BBB", u"3", u"003"},
        {u"BB", u"345", u"34"},   {u"5BB", u"", u"500"},
    };
    for (const auto& c : cases) {
        const LinkDocument document = documentWithIds(QString::fromUtf16(c.bodega), u"12"_qs, u"45"_qs);
        EXPECT_EQ(replaceSegments(QString::fromUtf16(c.account), document), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.account).toStdString();
    }
}

TEST(FormulaTest, AccountPlaceholdersTakeTheMastersAccounts)
{
    LinkDocument document;
    document.referencia = u"ABC"_qs;
    document.vendedor.cuentas = {u"41"_qs, u"            "_qs, u""_qs};
    document.vendedor.idContab = u"7"_qs;
    document.cuenta.cuentaProveedor2 = u"2101"_qs;
    LinkArticleLine line;
    line.hasArticle = true;
    line.articleAccounts = {u"5VV"_qs, {}, {}};
    line.lineAccounts = {u"512"_qs, u"61"_qs, {}};

    // #VEN+LIN1 lets 41 take the place of the 51 in 512, giving 412; a blank vendedor account
    // leaves the line's 61 whole. #ARTICULO1 fetches 5VV, whose run then takes vendedor id 7 and
    // gives 507.
    const struct {
        const char16_t* formula;
        const char16_t* expected;
    } cases[] = {
        {u"#REFERENCIA", u"ABC         "},
        {u"#VEN+LIN1", u"412"},
        {u"#VEN+LIN2", u"61"},
        {u"#BODEGA2", u""},
        {u"#ARTICULO1", u"507"},
        {u"  #PROVEEDOR2 ", u"2101"},
        {u" 1101 ", u"1101"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveAccount(QString::fromUtf16(c.formula), document, &line, Source), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.formula).toStdString();

    // The reference is fitted to 12 characters: ABC gained nine blanks above, and these fifteen
    // digits lose the last three. A null line is accepted until a formula needs it, as #LINEA1
    // does.
    document.referencia = u"123456789012345"_qs;
    EXPECT_EQ(resolveAccount(u"#REFERENCIA"_qs, document, nullptr, Source), u"123456789012"_qs);
    EXPECT_EQ(errorNumberOf([&] { resolveAccount(u"#LINEA1"_qs, document, nullptr, Source); }), rt::ObjectNotSet);
    EXPECT_EQ(errorNumberOf([&] { resolveAccount(u"#CLIENTE3"_qs, document, nullptr, Source); }),
              linkerr::UnknownPlaceholder);
}

// A template's account is one of the chart, a name the editor lists, or a
// code whose segment runs each document fills in; nothing else gives an account.
TEST(FormulaTest, AnAccountFormulaIsKnownByTheChartTheListOrItsSegmentRuns)
{
    // Names starting with # must match the list with their case, so #cliente fails, and the BB run
    // in #BBX does not rescue it. Surrounding blanks are ignored, and an empty formula counts as
    // known.
    const auto inChart = [](const QString& code) { return code == u"11101"; };
    const struct {
        const char16_t* formula;
        bool known;
    } cases[] = {
        {u"11101", true},       {u" 11101 ", true},    {u"11102", false},       {u"$TOTAL", false},
        {u"#CLIENTE", true},    {u"#CLIENTE2 ", true}, {u" #VEN+LIN3", true},   {u"#CLIENTE3", false},
        {u"#BBX", false},       {u"41BB01", true},     {u"4B101", false},       {u"   ", true},
        {u"", true},            {u"#cliente", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accountFormulaKnown(QString::fromUtf16(c.formula), inChart), c.known)
            << QString::fromUtf16(c.formula).toStdString();
}

}  // namespace
}  // namespace nv::test
