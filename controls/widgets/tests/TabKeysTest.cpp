#include "controls/widgets/TabKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(TabKeys, CtrlTabAndCtrlPageKeysSwitchTheTabsFromTheListBelow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new QTabBar(&window);
    tabs->setUsesScrollButtons(true);
    for (const char* caption : {"Transacciones", "Efectivos", "Vendedores"})
        tabs->addTab(QString::fromLatin1(caption));
    auto* list = new QTreeWidget(&window);
    auto* after = new QLineEdit(&window);
    layout->addWidget(tabs);
    layout->addWidget(list);
    layout->addWidget(after);
    addTabSwitchKeys(*tabs, window);
    window.show();
    QApplication::setActiveWindow(&window);
    list->setFocus();

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
    };
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(tabs->currentIndex(), step.expected) << step.key;
        EXPECT_TRUE(list->hasFocus());
    }
    for (const QToolButton* arrow : tabs->findChildren<QToolButton*>())
        EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
}

// A list between two strips (types above, months below): each strip has keys
// of its own, and neither turns the other.
TEST(TabKeys, TheSecondStripOfAListTurnsByCtrlShiftPageKeys)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* types = new QTabBar(&window);
    auto* months = new QTabBar(&window);
    for (const char* caption : {"Todos", "Factura", "Nota"})
        types->addTab(QString::fromLatin1(caption));
    for (const char* caption : {"Enero", "Febrero", "Marzo"})
        months->addTab(QString::fromLatin1(caption));
    auto* list = new QTreeWidget(&window);
    layout->addWidget(types);
    layout->addWidget(list);
    layout->addWidget(months);
    addTabSwitchKeys(*months, window);
    addSecondTabSwitchKeys(*types, window);
    window.show();
    QApplication::setActiveWindow(&window);
    list->setFocus();

    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int type;
        int month;
    } steps[] = {
        {Qt::Key_PageDown, ctrlShift, 1, 0},
        {Qt::Key_PageDown, ctrlShift, 2, 0},
        {Qt::Key_PageDown, Qt::ControlModifier, 2, 1},
        {Qt::Key_PageUp, ctrlShift, 1, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 1, 2},
        {Qt::Key_PageUp, ctrlShift, 0, 2},
        {Qt::Key_PageUp, ctrlShift, 2, 2},
    };
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(types->currentIndex(), step.type) << step.key;
        EXPECT_EQ(months->currentIndex(), step.month) << step.key;
        EXPECT_TRUE(list->hasFocus());
    }
}

// A dialog's pages: Ctrl+PgDn and Ctrl+Tab bring the next page with the
// focus on its first open field, Ctrl+PgUp the previous one.
TEST(TabKeys, APageBroughtToTheFrontTakesTheFocus)
{
    QWidget dialog;
    auto* pages = new QTabWidget(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(pages);
    QList<QLineEdit*> fields;
    for (const char* caption : {"Generales", "Opciones"}) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        for (int i = 0; i < 2; ++i) {
            fields << new QLineEdit(page);
            layout->addWidget(fields.back());
        }
        pages->addTab(page, QString::fromLatin1(caption));
    }
    fields[2]->setEnabled(false);
    addPageSwitchKeys(*pages, dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    fields[1]->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), fields[3]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), fields[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), fields[3]);
}

}  // namespace
}  // namespace nv
