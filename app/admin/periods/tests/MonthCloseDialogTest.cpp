/*
 * Drives the monthly close dialog and the recalculation warning through their widgets: each test
 * finds children by object name, clicks them or sends keys, and then reads the dialog's results.
 * Messages go to a ScriptedPrompter, so a refusal can be answered and its text compared. The
 * monthly dialogs are built on 15 March 2024. Tests that depend on the focus show and activate the
 * dialog first, because focus needs an active window.
 */
#include "app/admin/periods/frmCierreMensual.h"
#include "app/admin/periods/frmDlgReactualizar.h"

#include "platform/prompts/ScriptedPrompter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

class MonthCloseDialogTest : public testing::Test {
protected:
    template <class T>
    T* child(QWidget& window, const char16_t* name)
    {
        // Gives null when the name or the widget type does not match, so the object names are part
        // of what these tests hold fixed.
        return window.findChild<T*>(QString::fromUtf16(name));
    }

    // The order of these members matters: the prompter is in place before the dialog is built and,
    // as members are destroyed in reverse, outlives it.
    std::shared_ptr<ScriptedPrompter> prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompter};
    frmCierreMensual dialog{QDate(2024, 3, 15), false};
};

TEST_F(MonthCloseDialogTest, OpensOnTheWorkingMonthWithTheDateRangeChosen)
{
    EXPECT_EQ(dialog.firstDate(), QDate(2024, 3, 1));
    EXPECT_EQ(dialog.lastDate(), QDate(2024, 3, 31));
    EXPECT_EQ(child<QComboBox>(dialog, u"Combo1")->currentText(), u"Enero"_qs);
    EXPECT_EQ(child<QComboBox>(dialog, u"Combo2")->currentText(), u"Marzo"_qs);
    EXPECT_TRUE(dialog.byDates());
    EXPECT_FALSE(child<QComboBox>(dialog, u"Combo1")->isEnabled());

    // Switching to months and back must leave the dates as they were.
    child<QRadioButton>(dialog, u"Option2")->click();
    EXPECT_FALSE(child<QDateEdit>(dialog, u"DTPicker1")->isEnabled());
    EXPECT_TRUE(child<QComboBox>(dialog, u"Combo2")->isEnabled());
    child<QRadioButton>(dialog, u"Option1")->click();
    EXPECT_TRUE(child<QDateEdit>(dialog, u"DTPicker2")->isEnabled());
    EXPECT_EQ(dialog.firstDate(), QDate(2024, 3, 1));
}

TEST_F(MonthCloseDialogTest, ADateRangeMustLieInOneMonthOfTheWorkingYearInOrder)
{
    const QString month = u"El período no puede comprender mas de un mes"_qs;
    struct Case {
        QDate first;
        QDate last;
        QString refusal;
    };
    // The first row spans only three days but crosses into March. The second has March at both
    // ends in different years, so comparing month numbers alone would let it through. The fourth
    // lies in one month and in order, and fails only on the year.
    const QList<Case> cases = {
        {QDate(2024, 2, 28), QDate(2024, 3, 1), month},
        {QDate(2023, 3, 10), QDate(2024, 3, 10), month},
        {QDate(2024, 3, 20), QDate(2024, 3, 5), u"La fecha inicial no puede ser mayor que la fecha final"_qs},
        {QDate(2023, 3, 5), QDate(2023, 3, 20), u"El período debe pertenecer al año de trabajo"_qs},
        {QDate(2024, 3, 5), QDate(2024, 3, 20), QString()},
    };
    for (const Case& c : cases) {
        // A new dialog for each row, so an accepted row cannot leave Flag set for the next.
        frmCierreMensual fresh(QDate(2024, 3, 15), false);
        child<QDateEdit>(fresh, u"DTPicker1")->setDate(c.first);
        child<QDateEdit>(fresh, u"DTPicker2")->setDate(c.last);
        if (!c.refusal.isEmpty())
            prompter->thenAnswer(Prompter::Answer::Ok);
        child<QPushButton>(fresh, u"Command1")->click();
        EXPECT_EQ(fresh.Flag, c.refusal.isEmpty()) << c.first.toString().toStdString();
        if (!c.refusal.isEmpty()) {
            // last() needs a non-empty list, hence an ASSERT, which ends the test, and not an
            // EXPECT.
            ASSERT_FALSE(prompter->asked().isEmpty());
            EXPECT_EQ(prompter->asked().last().text, c.refusal);
            EXPECT_EQ(prompter->asked().last().icon, Prompter::Icon::Critical);
        }
    }
}

TEST_F(MonthCloseDialogTest, AnyMonthRangeIsAcceptedAndEscapeLeavesFlagFalse)
{
    child<QRadioButton>(dialog, u"Option2")->click();
    // Position 4 to position 2 runs backwards and is still accepted, unlike a reversed date range.
    child<QComboBox>(dialog, u"Combo1")->setCurrentIndex(4);
    child<QComboBox>(dialog, u"Combo2")->setCurrentIndex(2);
    child<QPushButton>(dialog, u"Command1")->click();
    EXPECT_TRUE(dialog.Flag);
    EXPECT_EQ(dialog.firstMonth(), 4);
    EXPECT_EQ(dialog.lastMonth(), 2);

    frmCierreMensual escaped(QDate(2024, 3, 15), true);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&escaped, &esc);
    EXPECT_FALSE(escaped.Flag);
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
}

TEST_F(MonthCloseDialogTest, EnterInThePickersMovesOnEvenWithADefaultButton)
{
    frmCierreMensual withDefault(QDate(2024, 3, 15), true);
    withDefault.show();
    QApplication::setActiveWindow(&withDefault);
    auto* picker = child<QDateEdit>(withDefault, u"DTPicker1");
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_FALSE(withDefault.Flag);
    EXPECT_TRUE(withDefault.isVisible());
    // Enter has moved the focus on, so Esc goes to whichever widget holds it now and must still
    // close the dialog.
    QTest::keyClick(withDefault.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(withDefault.isVisible());
}

TEST_F(MonthCloseDialogTest, EnterOnAFocusedButtonPressesIt)
{
    frmCierreMensual closing(QDate(2024, 3, 15), false);
    closing.show();
    QApplication::setActiveWindow(&closing);
    auto* picker = child<QDateEdit>(closing, u"DTPicker2");
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Return);
    // Stops here if the focus is elsewhere, since the second Enter would then prove nothing about
    // the button.
    ASSERT_EQ(closing.focusWidget(), child<QPushButton>(closing, u"Command1"));
    QTest::keyClick(closing.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(closing.Flag);
    EXPECT_FALSE(closing.isVisible());
}

TEST_F(MonthCloseDialogTest, TheRecalculationWarningProceedsOnlyWithContinuar)
{
    frmDlgReactualizar warning;
    // The focus starts on the answer that starts nothing.
    warning.show();
    QApplication::setActiveWindow(&warning);
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(warning, u"Command2"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent to the dialog itself and not to the focused button, to show that Enter alone does not
    // set `choice`.
    QApplication::sendEvent(&warning, &enter);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&warning, &esc);
    EXPECT_FALSE(warning.choice);
    // click() needs no visible window, so it works even after the Esc above.
    child<QPushButton>(warning, u"Command1")->click();
    EXPECT_TRUE(warning.choice);
}

}  // namespace
}  // namespace nv
