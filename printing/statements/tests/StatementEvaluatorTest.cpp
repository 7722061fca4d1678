/*
 * Feeds cell texts to the evaluator over a small set of balances and checks the printed text, the
 * box and the amount flag. After leading blanks, "=" or "+" starts a formula; "@" as the very
 * first character starts a call; other text is printed with its outer blanks removed. Contents
 * that cannot be evaluated do not throw: they give an empty or plain text, and certain faults are
 * also reported.
 */
#include "printing/statements/StatementEvaluator.h"

#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv::statements {
namespace {

// The text must be a valid amount, as the result is used unchecked. Text also gives 0.1 exactly,
// which a binary floating-point number cannot.
Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// Accounts 3, 4 and 5 hold 0.1, 0.2 and 0.3, so that 3+4-5 must be exactly zero; 6, 7, 9 and 10
// test rounding on both sides of zero; the second 1101 must not be the one found.
Balances sampleBalances()
{
    // Codes are padded with blanks to 12 characters, yet a formula finds them as plain "1101".
    const auto row = [](const char* code, const char* name, const char* balance, const char* previous) {
        return BalanceRow{QString::fromLatin1(code).leftJustified(12), QString::fromLatin1(name), amount(balance),
                          amount(previous)};
    };
    return Balances({row("1101", "Caja General", "1234.5", "1000"), row("1102", "Bancos", "0", "75"),
                     row("2101", "Proveedores", "-1234.5", "0"), row("2", "Activo", "10", "0"),
                     row("11", "Circulante", "50", "20"), row("3", "", "0.1", "0"), row("4", "", "0.2", "0"),
                     row("5", "", "0.3", "0"), row("6", "", "0.005", "0"), row("7", "", "-0.005", "0"),
                     row("8", "", "1234567.89", "0"), row("9", "", "0.004", "0"), row("10", "", "-0.004", "0"),
                     row("1101", "Repetida", "99", "0")});
}

TEST(StatementEvaluator, FormulasAndTextsFollowTheGrammar)
{
    // In a formula a number is an account code, not a constant: "=1101+1101*2" is (1234.50 +
    // 1234.50) * 10, as account 2 holds 10. SM is the balance less the previous one, 1234.50 -
    // 1000 = 234.50, and is empty when the balance is zero. A zero result is blank only if exact:
    // 0.004 still prints 0.00.
    const struct {
        const char* cell;
        const char* printed;
    } cases[] = {
        {"=1101", "1,234.50"},
        {"+1101", "1,234.50"},
        {"  =1101  ", "1,234.50"},
        {"-1101", "-1101"},              // no "=" or "+": a text
        {"=2101", "(1,234.50)"},
        {"=1102", ""},                   // zero prints nothing
        {"=NOMBRE(1101)", "Caja General"},  // the first row of a code
        {"=nombre(1101)", "Caja General"},
        {"=NOMBRE(1102)", ""},           // a zero balance hides the name
        {"=NOMBRE(9999)", ""},
        {"=NOMBRE (1101)", ""},          // a blank makes another name
        {"= 1101", ""},
        {"=SM(1101)", "234.50"},
        {"=SM(1102)", ""},               // no balance, no movement
        {"=1101/1102", ""},              // division by zero is empty
        {"=11/2", "5.00"},
        {"=1101+1101*2", "24,690.00"},   // left to right, "2" is an account
        {"=(1101+1101)*2", "24,690.00"},
        {"=-2101", "1,234.50"},
        {"=+11", "50.00"},
        {"=*11", ""},
        {"=NOMBRE(11)+SM(11)", "30.00"},       // the name's number is 0
        {"=SM(11)+NOMBRE(11)", "30Circulante"},  // number text, then the name
        {"=1101+NOMBRE", "1,234.50"},    // a last name without digits is ignored
        {"=OTRA(1101)", ""},
        {"=3+4-5", ""},                  // exact: no stray 0.00
        {"=6", "0.01"},                  // halves away from zero
        {"=7", "(0.01)"},
        {"=9", "0.00"},                  // not exactly zero
        {"=10", "(0.00)"},
        {"=8", "1,234,567.89"},
        {"=1234567890123", ""},          // more than 12 digits: no account
        {"  Total activo  ", "Total activo"},
        {" @X(y)", "@X(y)"},             // "@" only as the very first character
        {"", ""},
    };
    const Balances balances = sampleBalances();
    const StatementEvaluator evaluator(balances);
    for (const auto& c : cases)
        EXPECT_EQ(evaluator.evaluate(QString::fromUtf8(c.cell)).text, QString::fromUtf8(c.printed)) << c.cell;
}

TEST(StatementEvaluator, DirectCellsPrintTheirArgumentInTheirOwnBox)
{
    // The argument is split at "|" into text, box width and offset; four parts are too many and
    // only the name is printed. In "@DIRECT(lejos|100|99999)" the bad offset becomes 0 while the
    // good width 100 stays.
    const struct {
        const char* cell;
        const char* printed;
        // Empty when the cell keeps its column's width.
        std::optional<qint32> box;
        qint32 offset;
    } cases[] = {
        {"@DIRECT(ACTIVO CIRCULANTE|6000|300)", "ACTIVO CIRCULANTE", 6000, 300},
        {"@DIRECT(  uno)", "  uno", std::nullopt, 0},
        {"@DIRECT(dos|4000)", "dos", 4000, 0},
        {"@DIRECT()", "@DIRECT()", std::nullopt, 0},
        {"@DIRECT(abierto", "@DIRECT(abierto", std::nullopt, 0},
        {"@DIRECT(a|b|c|d)", "DIRECT", std::nullopt, 0},
        {"@DIRECT(ancho|x)", "ancho", std::nullopt, 0},          // a bad width keeps the column's
        {"@DIRECT(lejos|100|99999)", "lejos", 100, 0},           // an offset past 16 bits is 0
        {"@direct(a)", "direct", std::nullopt, 0},
        {"@OTRO(a)", "OTRO", std::nullopt, 0},
        {"@SIN", "", std::nullopt, 0},
        {"@", "", std::nullopt, 0},
    };
    const Balances balances = sampleBalances();
    const StatementEvaluator evaluator(balances);
    for (const auto& c : cases) {
        const CellText cell = evaluator.evaluate(QString::fromUtf8(c.cell));
        EXPECT_EQ(cell.text, QString::fromUtf8(c.printed)) << c.cell;
        EXPECT_EQ(cell.boxWidth, c.box) << c.cell;
        EXPECT_EQ(cell.offset, c.offset) << c.cell;
        EXPECT_FALSE(cell.amount) << c.cell;
    }
}

TEST(StatementEvaluator, AmountsAreToldFromTextsAndFaultsAreLoggedWithoutADialog)
{
    auto reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope scope{reporter};
    const Balances balances = sampleBalances();
    const StatementEvaluator evaluator(balances);
    EXPECT_TRUE(evaluator.evaluate(QStringLiteral("=2101")).amount);
    EXPECT_FALSE(evaluator.evaluate(QStringLiteral("=NOMBRE(1101)")).amount);
    // A zero result prints nothing and so does not count as an amount, though it comes from a
    // formula.
    EXPECT_FALSE(evaluator.evaluate(QStringLiteral("=1102")).amount);
    EXPECT_TRUE(reporter->reports().isEmpty());
    // One fault in each: 13 digits where 12 are allowed, a width that is no number, and an offset
    // past 16 bits.
    for (const char* faulty : {"=1234567890123", "@DIRECT(a|x)", "@DIRECT(a|1|70000)"})
        (void)evaluator.evaluate(QString::fromLatin1(faulty));
    ASSERT_EQ(reporter->reports().size(), 3);
    for (const auto& report : reporter->reports())
        EXPECT_TRUE(report.fromDataLayer) << report.description.toStdString();
}

TEST(StatementEvaluator, AnEmptyBalancesSetLeavesEveryFormulaEmpty)
{
    const Balances none;
    const StatementEvaluator evaluator(none);
    // With no accounts to find, even the sum prints nothing, while the plain text below needs no
    // balances.
    for (const char* cell : {"=1101", "=SM(11)", "=NOMBRE(11)", "=1101+2"})
        EXPECT_EQ(evaluator.evaluate(QString::fromLatin1(cell)).text, QString()) << cell;
    EXPECT_EQ(evaluator.evaluate(QStringLiteral("Texto")).text, QStringLiteral("Texto"));
}

}  // namespace
}  // namespace nv::statements
