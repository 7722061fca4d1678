#include "controls/widgets/ShownText.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

const QString LongName = QStringLiteral("Comercial El Sol, Sociedad Anonima de Capital Variable");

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
    TextFromStart::install();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* name = new QLineEdit;
    auto* next = new QLineEdit;
    name->setFixedWidth(name->fontMetrics().horizontalAdvance(LongName) / 3);
    layout->addWidget(name);
    layout->addWidget(next);
    next->setFocus();
    for (const char* when : {"before the window first shows", "before the window shows again"}) {
        window.hide();
        name->setText(LongName + QString::fromLatin1(when));
        window.show();
        QApplication::setActiveWindow(&window);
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

}  // namespace
}  // namespace nv
