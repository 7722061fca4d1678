/*
 * Tests the calculator in layers: the engine fed with key names, the functions that read and write
 * numbers, the tvm formulas, and last the window with typed keys and clicked buttons. The engine
 * carries its state from key to key (open entry, pending operation, memory, financial registers,
 * tape), so the order of the keys is what a test says. The window tests repeat some engine
 * sequences to show that letters and buttons reach the same operations.
 */
#include "app/tools/QuickCalc.h"
#include "app/tools/frmOpenQuickCalc.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Feeds the space-separated key names to a new engine and returns it, so a test can read its state
// or press more keys. Empty parts are skipped: an empty string presses nothing and shows the
// starting "0.00".
QuickCalcEngine pressed(const QString& keys)
{
    QuickCalcEngine calc;
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts))
        calc.processKey(key);
    return calc;
}

// Key names as pressed() takes them, and the exact text the display must show after the last one.
struct Sequence {
    const char* keys;
    const char* display;
};

class QuickCalcKeys : public testing::TestWithParam<Sequence> {};

TEST_P(QuickCalcKeys, ShowsTheExpectedDisplay)
{
    const Sequence& s = GetParam();
    EXPECT_EQ(pressed(QString::fromLatin1(s.keys)).display(), QString::fromLatin1(s.display)) << s.keys;
}

// Operations run from left to right without precedence: 10 - 4 / 3 is (10 - 4) / 3 = 2. Results
// carry 15 significant digits, while a typed number stays as text, so twenty digits are shown
// whole. "%" divides by 100, turning 50 into 0.5. "m+" leaves the entry open, so 8 m+ 3 reads 83,
// but a square root closes it and the next digit starts a new number.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, QuickCalcKeys,
    testing::Values(Sequence{"", "0.00"},
                    Sequence{"5 + 3 =", "8"},
                    Sequence{"5 + 3 = * 2 =", "16"},
                    Sequence{"1 0 - 4 / 3 =", "2"},
                    Sequence{"1 / 3 =", "0.333333333333333"},
                    Sequence{"5 / 0 =", "error"},
                    Sequence{"1 0 0 0 0 0 0 0 * 1 0 0 0 0 0 0 0 0 =", "1E+15"},
                    Sequence{". .", "."},
                    Sequence{"1 . . 5", "1.5"},
                    Sequence{"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0", "12345678901234567890"},
                    Sequence{"5 +/-", "-5"},
                    Sequence{"5 +/- 3", "-53"},  // the sign change leaves the entry open
                    Sequence{"5 0 %", "0.5"},
                    Sequence{"4 1/x", "0.25"},
                    Sequence{"0 1/x", "error"},
                    Sequence{"4 + 0 1/x ce", "4"},  // the running total survives the error
                    Sequence{"4 1/x 0", "0.250"},    // "1/x" leaves the entry open
                    Sequence{"2 5 sqrt", "5"},
                    Sequence{"5 +/- sqrt", "error"},
                    Sequence{"2 5 sqrt 1", "1"},
                    Sequence{"7 + 5 = back", "12"},  // "Back" after a result changes nothing
                    Sequence{"5 back", "0"},
                    Sequence{"5 back 3", "3"},
                    Sequence{"1 2 3 back", "12"},
                    Sequence{"5 + 3 ce", "5"},
                    Sequence{"ce", "0.00"},
                    Sequence{"5 m+ c mr", "5"},  // "C" keeps the memory
                    Sequence{"5 m+ mc mr", "0"},
                    Sequence{"8 m+ c 3 m- mr", "5"},
                    Sequence{"8 m+ 3", "83"}));

// A number followed by a register key is stored; after "cpt" the same key computes that register
// from the others. Amounts show two decimals and grouped thousands, periods are whole. "i" takes a
// percentage per period: "i/12" turns a yearly 12 into 1.00 a month, and "nx12" turns 30 years
// into 360 months. Money received is positive and money paid negative, so a loan of 1000 over 12
// periods at 1 has the payment -88.85. In the last row the display reads 1000 and not 1005:
// storing a register drops the pending "5 +".
INSTANTIATE_TEST_SUITE_P(
    Financial, QuickCalcKeys,
    testing::Values(Sequence{"1 0 0 0 pv", "1,000.00"},
                    Sequence{"1 0 0 0 pv 1 2 n", "12"},
                    Sequence{"1 0 0 0 pv 1 2 n 1 i", "1.00"},
                    Sequence{"1 0 0 0 pv 1 2 n 1 i cpt pmt", "-88.85"},
                    Sequence{". 5 i", ".50"},
                    Sequence{"1 2 i/12", "1.00"},
                    Sequence{"3 0 nx12", "360"},
                    Sequence{"2 . 5 n", "2"},  // halves to the even neighbour
                    Sequence{"3 . 5 n", "4"},
                    Sequence{"1 0 0 0 +/- pv 1 0 n 5 i 0 pmt cpt fv", "1,628.89"},
                    Sequence{"1 2 n 1 i 8 8 . 8 4 8 8 +/- pmt 0 fv cpt pv", "1,000.00"},
                    Sequence{"1 0 0 0 pv 1 i 8 8 . 8 5 +/- pmt 0 fv cpt n", "12"},
                    Sequence{"1 0 0 0 pv 1 2 n 8 8 . 8 4 8 8 +/- pmt cpt i", "1.00"},
                    Sequence{"1 2 3 4 . 5 pv +/-", "-1234.5"},  // a grouped display reads whole
                    Sequence{"cpt i", "error"},                 // no rate converges from nothing
                    Sequence{"1 0 0 0 pv c cpt pmt", "error"},  // "C" clears the registers
                    Sequence{"5 + 1 0 0 0 pv =", "1000"}));

TEST(QuickCalcEngine, TapeRecordsNumbersAndResults)
{
    QuickCalcEngine calc = pressed(QStringLiteral("5 + 3 ="));
    // A number goes on the tape with the operator that was waiting for it: 5 had none, 3 had "+".
    // The result follows on a padded line of its own.
    EXPECT_EQ(calc.tape(), (QStringList{QStringLiteral("5"), QStringLiteral("3+"), QStringLiteral("          8=")}));
    calc.processKey(QStringLiteral("*"));
    // Pressing "*" after a result records the 8 once more, now with "=" as the operator before it,
    // and repeats the result line. mid(3) skips the three earlier lines.
    EXPECT_EQ(calc.tape().mid(3), (QStringList{QStringLiteral("8="), QStringLiteral("          8=")}));
    calc.processKey(QStringLiteral("c"));
    EXPECT_EQ(calc.tape().last(), QStringLiteral("0.00"));
}

// The mode is ended by the next key, be it a second "cpt" or the register to compute.
TEST(QuickCalcEngine, ComputeModeLastsForOneKey)
{
    EXPECT_TRUE(pressed(QStringLiteral("cpt")).computeMode());
    EXPECT_FALSE(pressed(QStringLiteral("cpt cpt")).computeMode());
    EXPECT_FALSE(pressed(QStringLiteral("1 0 0 0 pv 1 2 n 1 i cpt pmt")).computeMode());
}

TEST(QuickCalcEngine, MemoryIndicatorFollowsTheMemory)
{
    EXPECT_TRUE(pressed(QStringLiteral("5 m+")).memoryShown());
    // 5 - 5 leaves 0 in the memory, and a zero memory counts as empty, just as after "mc".
    EXPECT_FALSE(pressed(QStringLiteral("5 m+ c 5 m-")).memoryShown());
    EXPECT_FALSE(pressed(QStringLiteral("5 m+ mc")).memoryShown());
}

TEST(QuickCalcEngine, FailedFinancialKeyKeepsEveryRegister)
{
    QuickCalcEngine calc = pressed(QStringLiteral("1 0 0 0 pv 1 2 n 1 i"));
    calc.processKey(QStringLiteral("c"));  // clears the registers...
    for (const char* key : {"1", "0", "0", "0", "pv", "1", "2", "n", "1", "i", "cpt", "i"})
        calc.processKey(QString::fromLatin1(key));  // ...a rate from no payment and no future value fails
    EXPECT_EQ(calc.display(), QStringLiteral("error"));
    // The payment needs the periods, the rate and the present value. -88.85 can only come from 12,
    // 1 and 1000, so the failed computation did not overwrite the rate.
    calc.processKey(QStringLiteral("cpt"));
    calc.processKey(QStringLiteral("pmt"));
    EXPECT_EQ(calc.display(), QStringLiteral("-88.85")) << "n and the rate kept their values";
}

TEST(QuickCalcEngine, ReloadKeepsOnlyTheFinancialRegisters)
{
    // Leaves something in every place that reload() treats differently: 1000 in a financial
    // register, 5 in the memory, and an addition begun with 7 on the tape.
    QuickCalcEngine calc = pressed(QStringLiteral("1 0 0 0 pv 5 m+ 7 +"));
    calc.reload();
    EXPECT_EQ(calc.display(), QStringLiteral("0.00"));
    EXPECT_TRUE(calc.tape().isEmpty());
    EXPECT_FALSE(calc.memoryShown());
    calc.processKey(QStringLiteral("mr"));
    EXPECT_EQ(calc.display(), QStringLiteral("0"));
    calc.processKey(QStringLiteral("cpt"));
    calc.processKey(QStringLiteral("fv"));  // no rate, no periods: FV = -PV
    EXPECT_EQ(calc.display(), QStringLiteral("-1,000.00"));
}

TEST(QuickCalcNumbers, StrictAndLenientReading)
{
    // The strict reader returns no value for text that is not wholly a number, which differs from
    // reading 0. The lenient one takes the number at the start and ignores the rest, so "2.5E2x"
    // gives 250, and it gives 0 when there is none.
    EXPECT_EQ(readStrict(QStringLiteral("1,000.00")), 1000.0);
    EXPECT_EQ(readStrict(QStringLiteral("-.5")), -0.5);
    EXPECT_EQ(readStrict(QStringLiteral("1E+15")), 1e15);
    EXPECT_FALSE(readStrict(QStringLiteral("error")));
    EXPECT_FALSE(readStrict(QStringLiteral(".")));
    EXPECT_FALSE(readStrict(QString(400, u'9')));  // beyond a double

    EXPECT_EQ(readLenient(QStringLiteral("error")), 0.0);
    EXPECT_EQ(readLenient(QStringLiteral("12abc")), 12.0);
    EXPECT_EQ(readLenient(QStringLiteral("-88.85")), -88.85);
    EXPECT_EQ(readLenient(QStringLiteral("2.5E2x")), 250.0);

    // Negative zero loses its sign, and small values turn to an exponent of at least two digits,
    // as in 1E-05.
    EXPECT_EQ(generalNumber(-0.0), QStringLiteral("0"));
    EXPECT_EQ(generalNumber(0.00001), QStringLiteral("1E-05"));
    EXPECT_EQ(generalNumber(123456789012345.0), QStringLiteral("123456789012345"));
}

TEST(Tvm, StandardFunctions)
{
    // Rates are fractions per period here, 0.01 for the 1 typed on the "i" key. The -88.8487887
    // used further down is this payment rounded, so the values computed back from it are compared
    // with a tolerance.
    EXPECT_NEAR(*tvm::payment(0.01, 12, 1000, 0), -88.8487887, 1e-6);
    // A zero rate needs its own case, as the usual formula divides by the rate: 1000 over 10
    // periods is 100 each.
    EXPECT_NEAR(*tvm::payment(0, 10, 1000, 0), -100, 1e-12);
    EXPECT_NEAR(*tvm::futureValue(0.05, 10, 0, -1000), 1628.894627, 1e-6);
    EXPECT_NEAR(*tvm::presentValue(0.01, 12, -88.8487887, 0), 1000, 1e-5);
    EXPECT_NEAR(*tvm::periods(0.01, -88.8487887, 1000, 0), 12, 1e-6);
    EXPECT_NEAR(*tvm::rate(12, -88.8487887, 1000, 0), 0.01, 1e-8);
    EXPECT_NEAR(*tvm::rate(10, -100, 1000, 0), 0, 1e-8);
    // The functions return no value when there is no answer: with zero periods there is nothing to
    // spread the amount over.
    EXPECT_FALSE(tvm::payment(0, 0, 1000, 0));
    EXPECT_FALSE(tvm::periods(0.01, 0, 1000, 0));  // no payment never pays it off
    EXPECT_FALSE(tvm::rate(12, 100, 1000, 0));     // money only comes in: no rate
    EXPECT_FALSE(tvm::rate(0, -100, 1000, 0));
}

// The window driven as a person drives it: typing on the keys, clicking buttons.
class QuickCalcWindow : public testing::Test {
protected:
    void SetUp() override
    {
        calc.show();
        calc.activateWindow();
        // The keys typed below go to the focused widget, which is null until the window is active.
        // A failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&calc));
    }

    void type(const QString& keys)
    {
        // The focused widget is looked up again for each character, because a key press may move
        // the focus.
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    QString display() const { return calc.findChild<QLabel*>(QStringLiteral("txtDisplay"))->text(); }
    QListWidget* tape() const { return calc.findChild<QListWidget*>(QStringLiteral("List1")); }
    QPushButton* button(const char* name) const { return calc.findChild<QPushButton*>(QString::fromLatin1(name)); }

    frmOpenQuickCalc calc;
};

TEST_F(QuickCalcWindow, LoadsEmpty)
{
    EXPECT_EQ(calc.windowTitle(), QStringLiteral("Calculadora"));
    EXPECT_EQ(display(), QStringLiteral("0.00"));
    EXPECT_EQ(tape()->count(), 0);
    EXPECT_TRUE(calc.findChild<QLabel*>(QStringLiteral("lblMemory"))->text().isEmpty());
    const auto* financial = calc.findChild<QGroupBox*>(QStringLiteral("fra_0"));
    EXPECT_GE(financial->x(), calc.width()) << "the financial keys lie outside the visible area";
}

TEST_F(QuickCalcWindow, KeyboardReachesEveryKey)
{
    // The letters stand for register keys: p for "pv", m for "pmt", n and i for themselves, and
    // lower-case c for "cpt". This is the engine sequence that gives -88.85.
    type(QStringLiteral("1000p12n1icm"));
    EXPECT_EQ(display(), QStringLiteral("-88.85"));
    // r is the square root and, below, x the reciprocal. Both close the entry here before the next
    // digits, so 25 and 4 start as new numbers.
    type(QStringLiteral("25r"));
    EXPECT_EQ(display(), QStringLiteral("5"));
    type(QStringLiteral("4x"));
    EXPECT_EQ(display(), QStringLiteral("0.25"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // Esc is "C"
    // The tape keeps its newest line current, so currentItem() is what the last key wrote.
    EXPECT_EQ(tape()->currentItem()->text(), QStringLiteral("0.00"));
    type(QStringLiteral("5+3="));
    EXPECT_EQ(display(), QStringLiteral("8"));
    EXPECT_EQ(tape()->currentItem()->text(), QStringLiteral("          8="));
    // The 7 starts a new entry after the result; clearing only that entry brings back the 8.
    type(QStringLiteral("7C"));  // upper-case C clears the entry
    EXPECT_EQ(display(), QStringLiteral("8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    type(QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(display(), QStringLiteral("1"));
}

// Digits work wherever the window's focus is, and Tab never rests on a key
// beyond the window's edge.
TEST_F(QuickCalcWindow, TypingWorksFromEveryControl)
{
    for (QWidget* control : std::initializer_list<QWidget*>{tape(), button("Command2"), button("Command1")}) {
        // Clears what the previous round typed; otherwise the second control would continue 47 to
        // 4747.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        control->setFocus();
        type(QStringLiteral("47"));
        EXPECT_EQ(display(), QStringLiteral("47")) << control->objectName().toStdString();
    }
    // These keys can still be clicked or reached by their letters; they are only left out of the
    // Tab order.
    for (const char* name : {"cmdButton_32", "cmdButtonX_27", "cmdButtonX_34"})
        EXPECT_EQ(button(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(QuickCalcWindow, ComputeModeDisablesTheKeypad)
{
    // The final c enters compute mode, where the digits are disabled but the register keys stay
    // enabled.
    type(QStringLiteral("1000p12n1ic"));
    EXPECT_FALSE(button("cmdButton_5")->isEnabled());
    EXPECT_TRUE(button("cmdButtonX_31")->isEnabled());
    type(QStringLiteral("5"));  // a disabled key is not pressed
    // The display still holds the rate stored by "i", so the typed 5 reached nothing.
    EXPECT_EQ(display(), QStringLiteral("1.00"));
    // A second c leaves the mode without computing and gives the keypad back.
    type(QStringLiteral("c"));
    EXPECT_TRUE(button("cmdButton_5")->isEnabled());
}

TEST_F(QuickCalcWindow, ButtonsAndTape)
{
    // The buttons are 5, +, 3, = and M+ in turn: the display reads 8, the memory mark appears, and
    // the tape holds the 5, the 3+ and the result.
    for (const char* name : {"cmdButton_5", "cmdButton_21", "cmdButton_3", "cmdButton_17", "cmdButton_26"})
        button(name)->click();
    EXPECT_EQ(display(), QStringLiteral("8"));
    EXPECT_EQ(calc.findChild<QLabel*>(QStringLiteral("lblMemory"))->text(), QStringLiteral("M"));
    EXPECT_EQ(tape()->count(), 3);
    button("Command1")->click();  // "Borrar lista"
    EXPECT_EQ(tape()->count(), 0);
    EXPECT_EQ(display(), QStringLiteral("8"));
}

TEST_F(QuickCalcWindow, HidingKeepsAllClosingKeepsTheRegisters)
{
    // Stores 1000 as the present value and leaves 5 as an open entry. Neither step writes to the
    // tape, so it is still empty after the window comes back.
    type(QStringLiteral("1000p5"));
    button("Command2")->click();  // "Ocultar"
    EXPECT_FALSE(calc.isVisible());
    calc.show();
    EXPECT_EQ(display(), QStringLiteral("5"));
    EXPECT_EQ(tape()->count(), 0);

    type(QStringLiteral("+"));
    EXPECT_EQ(tape()->count(), 1);
    // close() returns false because the window refuses the close event and hides itself instead.
    // Unlike the hide button, closing also clears the display and the tape, but keeps the
    // financial registers.
    EXPECT_FALSE(calc.close()) << "closing hides the window; the object stays";
    EXPECT_FALSE(calc.isVisible());
    calc.show();
    EXPECT_EQ(display(), QStringLiteral("0.00"));
    EXPECT_EQ(tape()->count(), 0);
    // click() works without focus or visibility, so these keys beyond the window's edge can be
    // pressed here. With no rate and no periods stored, the future value is the present value with
    // its sign turned.
    button("cmdButtonX_34")->click();  // CPT
    button("cmdButtonX_28")->click();  // FV from the present value stored before
    EXPECT_EQ(display(), QStringLiteral("-1,000.00"));
}

}  // namespace
}  // namespace nv
