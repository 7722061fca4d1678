#include "controls/widgets/DateBox.h"

#include "platform/prompts/ScriptedPrompter.h"

#include <QTest>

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

}  // namespace
}  // namespace nv
