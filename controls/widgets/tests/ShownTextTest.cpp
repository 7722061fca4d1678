#include "controls/widgets/ShownText.h"

#include <QLineEdit>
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

}  // namespace
}  // namespace nv
