#include "controls/widgets/DateBox.h"

#include "platform/prompts/ScriptedPrompter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(DateBox, ADateTypedInFullIsThatDateOrIsRefusedWithTheMessage)
{
    const struct {
        QDate shown;
        const char* typed;
        Qt::Key last;  // a key after the digits, or none
        QDate expected;
        bool refused;
    } cases[] = {
        {{2026, 11, 30}, "31122026", Qt::Key_unknown, {2026, 12, 31}, false},
        {{2026, 11, 30}, "31/12/2026", Qt::Key_unknown, {2026, 12, 31}, false},
        {{2026, 3, 15}, "29022024", Qt::Key_unknown, {2024, 2, 29}, false},
        {{2026, 3, 15}, "01012026", Qt::Key_Return, {2026, 1, 1}, false},
        {{2026, 3, 15}, "31022026", Qt::Key_unknown, {2026, 3, 15}, true},
        {{2026, 3, 15}, "0101202", Qt::Key_Return, {2026, 3, 15}, true},
        {{2026, 3, 15}, "9", Qt::Key_Escape, {2026, 3, 15}, false},
        // Typed over the day it shows: the sections reached take the digits, the others stay.
        {{2026, 12, 28}, "20", Qt::Key_Return, {2026, 12, 20}, false},
        {{2026, 12, 28}, "5", Qt::Key_Return, {2026, 12, 5}, false},
        {{2026, 12, 28}, "2011", Qt::Key_Return, {2026, 11, 20}, false},
        {{2026, 12, 28}, "201", Qt::Key_Return, {2026, 1, 20}, false},
        {{2026, 11, 28}, "31", Qt::Key_Return, {2026, 11, 28}, true},
        {{2026, 12, 28}, "00", Qt::Key_Return, {2026, 12, 28}, true},
        {{2026, 12, 28}, "2013", Qt::Key_Return, {2026, 12, 28}, true},
        {{2026, 12, 28}, "20112", Qt::Key_Return, {2026, 12, 28}, true},
    };
    for (const auto& c : cases) {
        auto prompter = std::make_shared<ScriptedPrompter>();
        const PrompterScope scope(prompter);
        if (c.refused)
            prompter->thenAnswer(Prompter::Answer::Ok);
        DateBox box;
        box.setDate(c.shown);
        box.show();
        box.setCurrentSectionIndex(0);
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        if (c.last != Qt::Key_unknown)
            QTest::keyClick(&box, c.last);
        EXPECT_EQ(box.date(), c.expected) << c.typed;
        EXPECT_EQ(box.text(), c.expected.toString(QStringLiteral("dd/MM/yyyy"))) << c.typed;
        EXPECT_EQ(prompter->asked().size(), c.refused ? 1 : 0) << c.typed;
        if (c.refused && !prompter->asked().isEmpty()) {
            EXPECT_EQ(prompter->asked().constFirst().text, DateBox::InvalidDateText);
        }
    }
}

// A date between two text boxes, as in a document header.
struct DateRow {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    DateBox* date = new DateBox(&window);
    QLineEdit* after = new QLineEdit(&window);

    DateRow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(date);
        layout->addWidget(after);
        date->setDate({2026, 3, 15});
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

TEST(DateBox, TabLeavesTheBoxFromEitherSideAndDigitsFillTheWholeDate)
{
    const struct {
        bool backwards;       // come in with Shift+Tab from the next box
        const char* typed;    // typed once the focus is in the date box
        QDate expected;
    } cases[] = {
        {false, "01022026", {2026, 2, 1}},
        {true, "01022026", {2026, 2, 1}},
        {false, "20", {2026, 3, 20}},
        {true, "2004", {2026, 4, 20}},
    };
    for (const auto& c : cases) {
        DateRow row;
        QWidget* from = c.backwards ? static_cast<QWidget*>(row.after) : row.before;
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Tab, c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(row.date->hasFocus()) << c.backwards;
        QTest::keyClicks(row.date, QString::fromLatin1(c.typed));
        // A whole date is taken as its last digit is typed, the sections typed over as the box is left.
        if (qstrlen(c.typed) == 8) {
            EXPECT_EQ(row.date->date(), c.expected) << c.backwards;
        }

        // One Tab leaves the box: what is typed next belongs to the next field.
        QTest::keyClick(row.date, Qt::Key_Tab, c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* next = c.backwards ? static_cast<QWidget*>(row.before) : row.after;
        EXPECT_TRUE(next->hasFocus()) << c.backwards;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1710"));
        EXPECT_EQ(row.date->date(), c.expected) << c.backwards;
        EXPECT_EQ(static_cast<QLineEdit*>(next)->text(), QStringLiteral("1710")) << c.backwards;
    }
}

// Left, the box shows its date from the day, whatever its width: the cursor
// after the year scrolled "23/12/2026" to "3/12/2026" in a box one letter short.
TEST(DateBox, ALeftBoxShowsItsDateFromTheDay)
{
    DateRow row;
    row.date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(row.date, QStringLiteral("23"));
    QTest::keyClick(row.date, Qt::Key_Tab);
    ASSERT_TRUE(row.after->hasFocus());
    EXPECT_EQ(row.date->date(), QDate(2026, 3, 23));
    EXPECT_EQ(row.date->findChild<QLineEdit*>()->cursorPosition(), 0);
}

// A message over the window (a closed month refused) gives the focus back to
// the date box, whose cursor stood after the year: digits typed then make the
// date anew from its day, as after Tab.
TEST(DateBox, DigitsTypedWhenTheFocusComesBackFillTheDateFromItsDay)
{
    for (const Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::ActiveWindowFocusReason}) {
        DateRow row;
        row.date->setFocus(Qt::TabFocusReason);
        row.date->setCurrentSection(QDateTimeEdit::YearSection);
        row.date->findChild<QLineEdit*>()->end(false);
        row.after->setFocus(Qt::OtherFocusReason);
        row.date->setFocus(reason);
        QTest::keyClicks(row.date, QStringLiteral("2112"));
        QTest::keyClick(row.date, Qt::Key_Return);
        EXPECT_EQ(row.date->date(), QDate(2026, 12, 21)) << reason;
    }
}

}  // namespace
}  // namespace nv
