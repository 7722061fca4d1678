#include "controls/widgets/ButtonKeys.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Three options in a row or a column, grouped by a button group or by their parent.
struct OptionGroup {
    QWidget window;
    QList<QRadioButton*> options;
    int clicks = 0;

    OptionGroup(QBoxLayout::Direction direction, bool buttonGroup)
    {
        auto* layout = new QBoxLayout(direction, &window);
        auto* group = buttonGroup ? new QButtonGroup(&window) : nullptr;
        for (const char* caption : {"Uno", "Dos", "Tres"}) {
            auto* option = new QRadioButton(QString::fromLatin1(caption), &window);
            layout->addWidget(option);
            if (group)
                group->addButton(option);
            QObject::connect(option, &QRadioButton::clicked, [this] { ++clicks; });
            options.append(option);
        }
        ButtonKeys::install();
        window.show();
        QApplication::setActiveWindow(&window);
    }

    int checked() const
    {
        for (int i = 0; i < options.size(); ++i)
            if (options[i]->isChecked())
                return i;
        return -1;
    }

    // The key as the window system delivers it: to the widget with the focus.
    void press(Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
};

TEST(ButtonKeys, ArrowsSelectTheNextOrPreviousOptionOfTheGroup)
{
    const struct {
        QBoxLayout::Direction direction;
        bool buttonGroup;
        int from;
        Qt::Key key;
        int expected;
    } cases[] = {
        {QBoxLayout::LeftToRight, true, 0, Qt::Key_Down, 1},
        {QBoxLayout::LeftToRight, true, 0, Qt::Key_Right, 1},
        {QBoxLayout::LeftToRight, true, 1, Qt::Key_Up, 0},
        {QBoxLayout::LeftToRight, true, 2, Qt::Key_Down, 0},
        {QBoxLayout::LeftToRight, false, 0, Qt::Key_Left, 2},
        {QBoxLayout::TopToBottom, false, 0, Qt::Key_Right, 1},
        {QBoxLayout::TopToBottom, true, 2, Qt::Key_Left, 1},
    };
    for (const auto& c : cases) {
        OptionGroup group(c.direction, c.buttonGroup);
        group.options[c.from]->setChecked(true);
        group.options[c.from]->setFocus(Qt::TabFocusReason);
        group.press(c.key);
        const QString what = QStringLiteral("%1 from %2").arg(int(c.key), 0, 16).arg(c.from);
        EXPECT_EQ(group.checked(), c.expected) << what.toStdString();
        EXPECT_TRUE(group.options[c.expected]->hasFocus()) << what.toStdString();
        EXPECT_EQ(group.clicks, 1) << "the option's own click runs: " << what.toStdString();
    }
}

}  // namespace
}  // namespace nv
