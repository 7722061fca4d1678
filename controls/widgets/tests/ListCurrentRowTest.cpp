#include "controls/widgets/ListCurrentRow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A box, then the control under test: Tab from the box reaches it.
struct Form {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);

    explicit Form(QWidget* control)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        control->setParent(&window);
        layout->addWidget(control);
        installListCurrentRow();
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        QApplication::processEvents();
    }

    void tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
};

TEST(ListCurrentRow, AListReachedByTabShowsItsFirstRowSelectedAndKeepsARowItHad)
{
    auto* list = new QListWidget;
    list->addItems({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    Form form(list);
    ASSERT_EQ(list->currentRow(), -1);
    form.tab();
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->currentItem()->isSelected());

    // A current row the list had, unselected, is selected where it is.
    list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    form.box->setFocus();
    form.tab();
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_TRUE(list->currentItem()->isSelected());
}

TEST(ListCurrentRow, ATreeListTakesItsFirstRowAndAGridOrAnEmptyListIsLeftAlone)
{
    auto* tree = new QTreeWidget;
    tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("01")}));
    Form withTree(tree);
    withTree.tab();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_TRUE(tree->currentItem()->isSelected());

    auto* grid = new QTableWidget(2, 2);
    Form withGrid(grid);
    withGrid.tab();
    EXPECT_TRUE(grid->selectedItems().isEmpty()) << "a grid's cells are its own business";

    auto* empty = new QListWidget;
    Form withEmpty(empty);
    withEmpty.tab();
    EXPECT_EQ(empty->currentRow(), -1);
}

// A list whose first column is hidden (a key the person never reads): the
// row taken, or a current row the code left in that column, stands in a shown
// column, so that Down and Up move from it.
TEST(ListCurrentRow, TheArrowsMoveFromTheRowTakenInAListWithAHiddenFirstColumn)
{
    const struct {
        const char* name;
        int currentRow;  // -1: none
    } cases[] = {{"no current row", -1}, {"a current row in the hidden column", 1}};
    for (const auto& c : cases) {
        auto* table = new QTableWidget(3, 3);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setColumnHidden(0, true);
        if (c.currentRow >= 0)
            table->setCurrentCell(c.currentRow, 0);
        Form form(table);
        form.box->setFocus();
        form.tab();
        ASSERT_EQ(QApplication::focusWidget(), table) << c.name;
        const int taken = c.currentRow >= 0 ? c.currentRow : 0;
        EXPECT_EQ(table->currentRow(), taken) << c.name;
        EXPECT_FALSE(table->isColumnHidden(table->currentColumn())) << c.name;
        QTest::keyClick(table, Qt::Key_Down);
        EXPECT_EQ(table->currentRow(), taken + 1) << c.name;
        EXPECT_TRUE(table->selectionModel()->isRowSelected(taken + 1, {})) << c.name;
        QTest::keyClick(table, Qt::Key_Up);
        EXPECT_EQ(table->currentRow(), taken) << c.name;
    }
}

}  // namespace
}  // namespace nv
