#include "controls/widgets/PlainTextDelegate.h"

#include "controls/widgets/FocusMark.h"

#include <QApplication>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Rows of every kind a list shows: aligned, elided, selected, current with
// the focus, disabled, coloured, in another font, empty, with an icon.
void fill(QTableWidget& table)
{
    table.setColumnCount(3);
    table.setRowCount(8);
    table.setWordWrap(false);
    const auto put = [&](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        table.setItem(row, column, item);
        return item;
    };
    for (int row = 0; row < 8; ++row) {
        put(row, 0, QStringLiteral("A%1").arg(row));
        put(row, 1, QStringLiteral("Tornillo de acero inoxidable de media pulgada, caja de cien"));
        put(row, 2, QStringLiteral("1,234.5%1").arg(row))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    table.item(2, 0)->setFlags(Qt::ItemIsSelectable);
    table.item(3, 1)->setForeground(Qt::red);
    table.item(3, 2)->setBackground(Qt::yellow);
    QFont bold = table.font();
    bold.setBold(true);
    table.item(4, 1)->setFont(bold);
    table.item(5, 1)->setText(QString());
    table.item(6, 0)->setTextAlignment(Qt::AlignCenter);
    table.item(7, 0)->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
    table.item(1, 1)->setSelected(true);
}

QImage drawn(QAbstractItemView& view, QAbstractItemDelegate* delegate)
{
    view.setItemDelegate(delegate);
    view.viewport()->update();
    QApplication::processEvents();
    return view.grab().toImage();
}

// The delegate draws every kind of row as Qt's own does, pixel for pixel, in a
// focused list and in one without the focus, in the program's style and under
// a style sheet.
TEST(PlainTextDelegate, DrawsEveryRowAsQtsDelegate)
{
    FocusMarkStyle::install();
    QTableWidget table;
    fill(table);
    QTreeWidget tree;
    tree.setColumnCount(2);
    for (int row = 0; row < 6; ++row) {
        auto* item = new QTreeWidgetItem(&tree, {QStringLiteral("Caja %1").arg(row), QStringLiteral("25.0%1").arg(row)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    tree.setCurrentItem(tree.topLevelItem(2));
    QTableWidget sheet;
    fill(sheet);
    sheet.setStyleSheet(QStringLiteral("QTableView::item { color: green; padding-left: 9px; }"));
    table.setObjectName(QStringLiteral("table"));
    tree.setObjectName(QStringLiteral("tree"));
    sheet.setObjectName(QStringLiteral("table under a style sheet"));
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{&table, &tree, &sheet}) {
        view->resize(260, 200);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        table.setCurrentCell(0, 1);
        sheet.setCurrentCell(0, 1);
        for (const bool focused : {true, false}) {
            if (focused) {
                view->activateWindow();
                view->setFocus(Qt::OtherFocusReason);
            } else {
                view->clearFocus();
            }
            QStyledItemDelegate qts;
            PlainTextDelegate plain;
            const QImage expected = drawn(*view, &qts);
            const QImage shown = drawn(*view, &plain);
            view->setItemDelegate(nullptr);
            EXPECT_EQ(shown, expected) << view->objectName().toStdString() << (focused ? " focused" : " unfocused");
        }
        view->hide();
    }
}

}  // namespace
}  // namespace nv
