#include "controls/widgets/ReadingOrder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

QStringList tabChain(QWidget& window, QWidget& first, int steps)
{
    QStringList names{first.objectName()};
    QWidget* at = &first;
    for (int step = 0; step < steps; ++step) {
        do
            at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || at == &window);
        names << at->objectName();
    }
    return names;
}

template <typename Widget>
Widget* named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Controls made in another order than they stand: a form with a check box
// made last but placed last, a group with a grid, and the buttons beside.
TEST(ReadingOrder, TabRunsAsTheLayoutReads)
{
    QWidget window;
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(named<QPushButton>(&window, "accept"));
    buttons->addWidget(named<QPushButton>(&window, "cancel"));
    auto* last = named<QCheckBox>(&window, "last");
    auto* group = named<QGroupBox>(&window, "group");
    auto* grid = new QGridLayout(group);
    grid->addWidget(named<QLineEdit>(group, "right"), 0, 1);
    grid->addWidget(named<QLineEdit>(group, "left"), 0, 0);
    grid->addWidget(named<QLineEdit>(group, "below"), 1, 0);
    auto* second = named<QLineEdit>(&window, "second");
    auto* first = named<QCheckBox>(&window, "first");
    auto* form = new QFormLayout;
    form->addRow(first);
    form->addRow(new QLabel(QStringLiteral("Cuenta:"), &window), second);
    form->addRow(group);
    form->addRow(last);
    auto* outer = new QHBoxLayout(&window);
    outer->addLayout(form);
    outer->addLayout(buttons);

    setReadingTabOrder(window);
    EXPECT_EQ(tabChain(window, *first, 7), QStringList({QStringLiteral("first"), QStringLiteral("second"),
                                                        QStringLiteral("left"), QStringLiteral("right"),
                                                        QStringLiteral("below"), QStringLiteral("last"),
                                                        QStringLiteral("accept"), QStringLiteral("cancel")}));
}

}  // namespace
}  // namespace nv
