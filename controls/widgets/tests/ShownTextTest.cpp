#include "controls/widgets/ShownText.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

const QString LongName = QStringLiteral("Comercial El Sol, Sociedad Anonima de Capital Variable");

// A window of boxes one under another, the filter of every box installed.
struct Boxes {
    Boxes() { TextFromStart::install(); }

    // A box of `width` pixels (its own width when 0).
    QLineEdit* add(int width = 0)
    {
        auto* box = new QLineEdit;
        if (width > 0)
            box->setFixedWidth(width);
        layout->addWidget(box);
        return box;
    }
    // A third of what the long name needs.
    int narrow() const { return window.fontMetrics().horizontalAdvance(LongName) / 3; }
    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
};

TEST(ShownTextTest, ALongTextSetByTheProgramShowsItsFirstLetters)
{
    QLineEdit box;
    box.resize(box.fontMetrics().horizontalAdvance(LongName) / 3, box.sizeHint().height());
    showTextFromStart(box);
    for (const bool enabled : {true, false}) {
        box.setEnabled(enabled);
        box.setText(LongName + QString::number(enabled));
        box.grab();  // lays the text out as a paint would
        EXPECT_EQ(box.cursorPosition(), 0) << enabled;
        EXPECT_LT(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), box.width() / 4) << enabled;
        // The window fills the box again with the text it holds: no change of text, and still its start.
        box.setText(box.text());
        box.grab();
        EXPECT_EQ(box.cursorPosition(), 0) << "refilled " << enabled;
    }
}

TEST(ShownTextTest, TypingKeepsTheCursorAfterTheTypedText)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    showTextFromStart(*box);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Sol"));
    EXPECT_EQ(box->text(), QStringLiteral("Sol"));
    EXPECT_EQ(box->cursorPosition(), 3);
}

TEST(ShownTextTest, EveryBoxShowsALongTextFromItsStartAfterTheProgramOrThePersonLeavesIt)
{
    Boxes boxes;
    auto* name = boxes.add(boxes.narrow());
    auto* next = boxes.add();
    next->setFocus();
    for (const char* when : {"before the window first shows", "before the window shows again"}) {
        boxes.window.hide();
        name->setText(LongName + QString::fromLatin1(when));
        boxes.show();
        EXPECT_EQ(name->cursorPosition(), 0) << "set " << when;
    }

    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral(" SA"));
    EXPECT_EQ(name->cursorPosition(), name->text().size()) << "typing keeps the cursor after the typed text";
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(name->cursorPosition(), 0) << "left for the next box";
}

// A box the person does not type into (an account's name beside the lines) is filled by the program while
// it shows: each new text shows from its first letter, though the box never called showTextFromStart.
TEST(ShownTextTest, ABoxOnlyTheProgramFillsShowsEachNewTextFromItsStart)
{
    Boxes boxes;
    auto* shown = boxes.add(boxes.narrow());
    auto* typed = boxes.add();
    shown->setReadOnly(true);
    shown->setFocusPolicy(Qt::NoFocus);
    boxes.show();
    typed->setFocus();
    for (const QString& name : {LongName, QStringLiteral("Otra ") + LongName}) {
        shown->setText(name);
        EXPECT_EQ(shown->cursorPosition(), 0) << name.toStdString();
    }
}

// A number padded with blanks in front (a journal entry's "       1") in a box narrower than its blanks: the
// blanks are no letters, and the digits show, whether the program fills the box or the person leaves it.
TEST(ShownTextTest, ANumberPaddedWithBlanksShowsItsDigitsAndALongTextItsFirstLetters)
{
    Boxes boxes;
    const QString padded = QStringLiteral("1").rightJustified(30, u' ');
    const int width = boxes.window.fontMetrics().horizontalAdvance(padded) / 3;
    auto* number = boxes.add(width);
    auto* name = boxes.add(width);
    auto* next = boxes.add();
    showTextFromStart(*name);
    number->setText(padded);
    next->setFocus();
    boxes.show();
    const auto digitsShown = [&] {
        number->grab();  // lays the text out as a paint would
        const QRect cursor = number->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return number->cursorPosition() == padded.size() && cursor.right() <= number->width();
    };
    EXPECT_TRUE(digitsShown()) << "as the window shows";

    number->setFocus();
    number->home(false);
    QTest::keyClick(number, Qt::Key_Tab);
    ASSERT_FALSE(number->hasFocus());
    EXPECT_TRUE(digitsShown()) << "left for the next box";

    // A long name with blanks before it shows from its first letter; one that fits shows whole.
    next->setFocus();
    name->setText(QStringLiteral("  ") + LongName);
    EXPECT_EQ(name->cursorPosition(), 2);
    name->setText(QStringLiteral("  12"));
    EXPECT_EQ(name->cursorPosition(), 4);
}

TEST(ShownTextTest, AFocusHintShowsOnlyWhileTheBoxHasTheFocus)
{
    Boxes boxes;
    QLineEdit* hinted = boxes.add();
    QLineEdit* other = boxes.add();
    setFocusHint(*hinted, QStringLiteral("F4: lista"));
    boxes.show();
    for (const bool onHinted : {true, false, true}) {
        (onHinted ? hinted : other)->setFocus();
        EXPECT_EQ(hinted->placeholderText(), onHinted ? QStringLiteral("F4: lista") : QString()) << onHinted;
    }
}

}  // namespace
}  // namespace nv
