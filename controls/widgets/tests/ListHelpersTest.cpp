/*
 * Checks the combo and list box helpers: exact index lookup through three functions that must
 * agree, and type-ahead completion in an editable combo. The lookup cases build fresh widgets,
 * while the completion tests share a fixture whose combo starts on entry 0. comboCompletion is
 * checked for the tail it returns and the entry it selects, comboAutoComplete for what it writes
 * and highlights in the line edit. The last test connects textEdited to the completion, so that
 * key events drive the whole cycle.
 */
#include "controls/widgets/WindowHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace nv {
namespace {

struct IndexCase {
    QStringList entries;
    QString text;
    int expected;
};

TEST(IndexLookupTest, ExactFirstMatchInCombosAndListBoxes)
{
    // An empty text is looked up like any other: it finds the empty entry at index 1 and gives -1
    // where no entry is empty. Case and outer blanks count, and of two equal entries the first
    // wins.
    const QList<IndexCase> cases{
        {{}, QStringLiteral("A"), -1},
        {{QStringLiteral("A"), QStringLiteral("B")}, QString(), -1},
        {{QStringLiteral("A"), QString(), QStringLiteral("B")}, QString(), 1},
        {{QStringLiteral("X"), QStringLiteral("Caja"), QStringLiteral("Caja")}, QStringLiteral("Caja"), 1},
        {{QStringLiteral("CAJA")}, QStringLiteral("caja"), -1},
        {{QStringLiteral("Caja ")}, QStringLiteral("Caja"), -1},
        {{QStringLiteral("Caja")}, QStringLiteral(" Caja"), -1},
        {{QStringLiteral("Ñandú"), QStringLiteral("ñandú")}, QStringLiteral("ñandú"), 1},
    };
    for (const IndexCase& c : cases) {
        QComboBox combo;
        combo.addItems(c.entries);
        QListWidget list;
        list.addItems(c.entries);
        EXPECT_EQ(comboIndexOf(combo, c.text), c.expected) << c.entries.join(u'|').toStdString();
        EXPECT_EQ(comboIndexOfItem(combo, c.text), c.expected) << c.entries.join(u'|').toStdString();
        EXPECT_EQ(listBoxIndexOf(list, c.text), c.expected) << c.entries.join(u'|').toStdString();
    }
}

class TypeAheadTest : public testing::Test {
protected:
    void SetUp() override
    {
        combo.setEditable(true);
        // An editable QComboBox brings its own QCompleter, which would also complete typed text
        // and blur the result under test.
        combo.setCompleter(nullptr);
        combo.addItems({QStringLiteral("Lapiz"), QStringLiteral("Perno"), QStringLiteral("Pernos largos")});
        combo.setCurrentIndex(0);
    }

    QComboBox combo;
};

TEST_F(TypeAheadTest, CompletionSelectsTheFirstEntryThatBeginsWithTheText)
{
    // The match ignores case and the tail keeps the entry's spelling: "pe" covers two letters of
    // "Perno" and leaves "rno".
    EXPECT_EQ(comboCompletion(combo, QStringLiteral("pe")), QStringLiteral("rno"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Perno"));

    EXPECT_EQ(comboCompletion(combo, QStringLiteral("PERNOS L")), QStringLiteral("argos"));
    EXPECT_EQ(combo.currentIndex(), 2);
}

TEST_F(TypeAheadTest, CompletionWithoutMatchLeavesTheSelection)
{
    combo.setCurrentIndex(1);
    // The second text is longer than "Pernos largos"; an entry that is merely the beginning of the
    // text is no match.
    for (const QString& text : {QStringLiteral("x"), QStringLiteral("Pernos largos y cortos")}) {
        EXPECT_EQ(comboCompletion(combo, text), QString());
        EXPECT_EQ(combo.currentIndex(), 1) << text.toStdString();
    }
}

TEST_F(TypeAheadTest, AutoCompleteHighlightsTheCompletedTail)
{
    comboAutoComplete(combo, QStringLiteral("pe"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Perno"));
    EXPECT_EQ(combo.lineEdit()->selectionStart(), 2);
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("rno"));
}

TEST_F(TypeAheadTest, AutoCompleteOfAWholeEntryHighlightsNothing)
{
    comboAutoComplete(combo, QStringLiteral("perno"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Perno"));
    EXPECT_FALSE(combo.lineEdit()->hasSelectedText());
}

TEST_F(TypeAheadTest, BlankTextDoesNothing)
{
    combo.lineEdit()->setText(QStringLiteral("  "));
    comboAutoComplete(combo, QStringLiteral("  "));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("  "));
}

// As a window wires it: each typed character completes, and the next one replaces the highlighted tail.
TEST_F(TypeAheadTest, TypingCompletesAndTheNextKeyReplacesTheTail)
{
    combo.show();
    combo.lineEdit()->clear();
    // QLineEdit emits textEdited for user edits but not for setText, so text set by the program
    // does not run the completion again.
    QObject::connect(combo.lineEdit(), &QLineEdit::textEdited, &combo,
                     [this](const QString& text) { comboAutoComplete(combo, text); });

    QTest::keyClicks(combo.lineEdit(), QStringLiteral("pe"));
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Perno"));
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("rno"));

    // The r replaces the highlighted "rno", and "Per" completes to "Perno" again. Only with the s
    // does entry 2 become the first match.
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("rnos"));
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Pernos largos"));
    EXPECT_EQ(combo.lineEdit()->selectionStart(), 6);
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral(" largos"));

    QTest::keyClicks(combo.lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Pernosx"));
    EXPECT_FALSE(combo.lineEdit()->hasSelectedText());
}

}  // namespace
}  // namespace nv
