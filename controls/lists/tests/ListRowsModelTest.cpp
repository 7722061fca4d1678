#include "controls/lists/ListRowsModel.h"

#include "controls/lists/KeyedListView.h"
#include "controls/lists/WidthBoundDelegate.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Three thousand keys whose rows a reader gives on demand; "k0005" no longer exists.
class RowsByKey : public testing::Test {
protected:
    RowsByKey()
    {
        for (int i = 0; i < 3000; ++i)
            keys << QStringLiteral("k%1").arg(i, 4, 10, QLatin1Char('0'));
        rows.setColumns({{{}, QStringLiteral("Codigo"), 50, 0}, {{}, QStringLiteral("Valor"), 50, 1}});
        rows.setKeys(keys, [this](const QStringList& wanted, bool consecutive) {
            reads << consecutive;
            std::vector<ListRow> found;
            for (const QString& key : wanted) {
                const int number = key.mid(1).toInt();
                if (number != 5)
                    found.push_back({key, {key.mid(1), QString::number(2999 - number)}, false, number == 3});
            }
            return found;
        });
    }

    QStringList keys;
    QList<bool> reads;
    ListRowsModel rows;
};

TEST_F(RowsByKey, OnlyAWindowOfRowsKeepsItsCells)
{
    EXPECT_EQ(rows.rowCount(), 3000);
    EXPECT_EQ(rows.heldRows(), 0);
    EXPECT_EQ(rows.index(3, 0).data().toString(), QStringLiteral("0003"));
    EXPECT_EQ(rows.index(3, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(rows.cell(5, 1), QString()) << "a row gone shows empty";
    EXPECT_EQ(reads, QList<bool>{true}) << "one read for the page, as one stretch";
    for (int row = 0; row < 3000; row += 50)
        EXPECT_EQ(rows.cell(row, 0).toInt(), row);
    EXPECT_LE(rows.heldRows(), 1500);
    EXPECT_EQ(rows.rowOf(QStringLiteral("k2700")), 2700);
}

TEST_F(RowsByKey, SortingReadsEveryRowThenLetsTheCellsGo)
{
    rows.sort(1, Qt::AscendingOrder);
    // By the shown text: the empty row first, then "0", "1", "10", "100", ...
    EXPECT_EQ(rows.keyAt(0), QStringLiteral("k0005"));
    EXPECT_EQ(rows.keyAt(1), QStringLiteral("k2999"));
    EXPECT_EQ(rows.keyAt(3), QStringLiteral("k2989"));
    EXPECT_EQ(rows.heldRows(), 0);
    reads.clear();
    EXPECT_EQ(rows.cell(2, 1), QStringLiteral("1"));
    EXPECT_EQ(reads, QList<bool>{false}) << "sorted rows are no stretch";

    rows.putRow({QStringLiteral("k9000"), {QStringLiteral("9000"), QStringLiteral("0")}});
    EXPECT_EQ(rows.rowOf(QStringLiteral("k9000")), 2) << "after the equal text it found";
    EXPECT_TRUE(rows.removeRowOf(QStringLiteral("k2999")));
    EXPECT_EQ(rows.keyAt(1), QStringLiteral("k9000"));
    EXPECT_EQ(rows.rowCount(), 3000);
}

// Another workstation changes a record between the read of its row's cells
// and the row's first paint: the row keeps the version its cells were read
// with, so a command over it is refused; the same for rows read for a sort
// once they are shown.
TEST_F(RowsByKey, ARowsVersionIsTheOneItsCellsWereReadWith)
{
    QHash<QString, QByteArray> stored;
    rows.setVersionReader([&](const QStringList& wanted) {
        QHash<QString, QByteArray> found;
        for (const QString& key : wanted)
            found.insert(key, stored.value(key, "v1"));
        return found;
    });
    const QString key = QStringLiteral("k0007");
    const auto changeElsewhere = [&] { stored.insert(key, stored.value(key, "v1") + "+"); };
    const auto paint = [&] { return rows.index(rows.rowOf(key), 0).data().toString(); };

    ASSERT_EQ(rows.cell(7, 0), QStringLiteral("0007"));  // the cells are read
    changeElsewhere();
    EXPECT_EQ(paint(), QStringLiteral("0007"));
    EXPECT_TRUE(rows.movedSinceShown(key));

    rows.sort(0, Qt::DescendingOrder);  // every row read for the order alone
    changeElsewhere();
    paint();  // shown: read again with its version
    EXPECT_FALSE(rows.movedSinceShown(key));
    changeElsewhere();
    EXPECT_TRUE(rows.movedSinceShown(key));
}

TEST(RowsOfKeys, EveryKeyFindsItsRowAndAKeyListedTwiceItsLast)
{
    ListRowsModel rows;
    EXPECT_EQ(rows.rowOf(QStringLiteral("i1")), -1) << "an empty list";
    std::vector<ListRow> listed;
    for (int i = 0; i < 5000; ++i)
        listed.push_back({QStringLiteral("i%1").arg(i % 4000), {QString::number(i)}});
    rows.setRows(std::move(listed));
    EXPECT_EQ(rows.rowOf(QStringLiteral("i4000")), -1) << "the first key sought after a fill";
    for (int i = 0; i < 5000; i += 7)
        ASSERT_EQ(rows.rowOf(QStringLiteral("i%1").arg(i % 4000)), i % 4000 < 1000 ? i % 4000 + 4000 : i) << i;
    EXPECT_EQ(rows.rowOf(QStringLiteral("i4000")), -1);
    EXPECT_EQ(rows.rowOf(QString()), -1);
    ASSERT_TRUE(rows.removeRowOf(QStringLiteral("i3999")));
    EXPECT_EQ(rows.rowOf(QStringLiteral("i0")), 3999) << "the rows after a removed one move up";
    EXPECT_EQ(rows.rowOf(QStringLiteral("i3999")), -1);
}

// The designed percents fit an empty list; once rows are in, no column cuts them.
TEST(KeyedListViewRows, PaddedCodesShowFromTheLeftEdgeOfALeftColumnAndKeepTheirStoredText)
{
    ListRowsModel rows;
    rows.setColumns({{{}, QStringLiteral("Codigo"), 20, 0}, {{}, QStringLiteral("Nombre"), 60, 0},
                     {{}, QStringLiteral("Saldo"), 20, 1}});
    const QStringList stored{QStringLiteral("      A001"), QStringLiteral("Cuaderno  "), QStringLiteral("  1.50")};
    rows.setRows({{QStringLiteral("kA001"), stored, false, false}});
    const QStringList shown{QStringLiteral("A001"), QStringLiteral("Cuaderno"), QStringLiteral("  1.50")};
    for (int column = 0; column < stored.size(); ++column)
        EXPECT_EQ(rows.data(rows.index(0, column), Qt::DisplayRole).toString(), shown[column]) << column;
    EXPECT_EQ(rows.row(0).cells, stored);
}

TEST(KeyedListViewColumns, NoColumnIsNarrowerThanTheRowsInSight)
{
    KeyedListView view;
    view.setColumns({{{}, QStringLiteral("Codigo"), 5, 0}, {{}, QStringLiteral("Tipo"), 5, 0},
                     {{}, QStringLiteral("Nombre"), 90, 0}});
    view.resize(640, 300);
    view.show();
    const QStringList cells{QStringLiteral("A000000000123"), QStringLiteral("Activo Circulante"),
                            QStringLiteral("Caja general")};
    view.rows().setRows({{QStringLiteral("k1"), cells, false, false}});
    for (int column = 0; column < cells.size(); ++column) {
        EXPECT_GE(view.header()->sectionSize(column), view.fontMetrics().horizontalAdvance(cells[column]))
            << column;
    }
    view.resize(900, 300);
    EXPECT_GE(view.header()->sectionSize(0), view.fontMetrics().horizontalAdvance(cells[0])) << "after a resize";
}

// The cheap bound of an item's width is never below the width Qt measures for
// it, in the plain and the bold font, and gives up on what it cannot bound.
TEST(KeyedListViewColumns, TheBoundOfAnItemsWidthIsNeverBelowItsMeasure)
{
    QTreeView view;
    WidthBoundDelegate delegate;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.features = QStyleOptionViewItem::HasDisplay;
    QFont bold = view.font();
    bold.setBold(true);
    const QStringList texts{QStringLiteral("W"), QStringLiteral("1,234,567,890.00"), QStringLiteral("31/12/2026"),
                            QStringLiteral("AVAWATAYA To. Ty. Wo."), QStringLiteral("Cuenta de compensación ÑÜ"),
                            QStringLiteral("fi ffl ij ... ---"), QStringLiteral("  sangría  "), QString()};
    for (const QFont& font : {view.font(), bold}) {
        option.font = font;
        option.fontMetrics = QFontMetrics(font);
        for (const QString& text : texts) {
            option.text = text;
            const int measured = view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, &view).width();
            EXPECT_GE(delegate.widthBound(option), measured) << text.toStdString() << " bold " << font.bold();
        }
    }
    option.text = QStringLiteral("ב");
    EXPECT_EQ(delegate.widthBound(option), WidthBoundDelegate::Unbounded);
    option.text = QStringLiteral("a\tb");
    EXPECT_EQ(delegate.widthBound(option), WidthBoundDelegate::Unbounded);
}

// Columns whose rows fit their shares take exactly their shares; a column whose rows do not is widened.
TEST(KeyedListViewColumns, RowsThatFitLeaveEachColumnItsShare)
{
    KeyedListView view;
    view.setColumns({{{}, QStringLiteral("Codigo"), 30, 0}, {{}, QStringLiteral("Nombre"), 70, 0}});
    view.resize(640, 300);
    view.show();
    view.rows().setRows({{QStringLiteral("k1"), {QStringLiteral("A1"), QStringLiteral("Caja")}, false, false}});
    const int width = view.viewport()->width();
    EXPECT_EQ(view.header()->sectionSize(0), width * 30 / 100);
    EXPECT_EQ(view.header()->sectionSize(1), width * 70 / 100);
    const QString wide = QStringLiteral("Codigo muy largo que no cabe en su parte");
    view.rows().putRow({QStringLiteral("k2"), {wide, QStringLiteral("Banco")}, false, false});
    EXPECT_GE(view.header()->sectionSize(0), view.fontMetrics().horizontalAdvance(wide));
}

std::vector<ListRow> rowsOf(const QStringList& keys)
{
    std::vector<ListRow> rows;
    for (const QString& key : keys)
        rows.push_back({key, {key}, false, false});
    return rows;
}

// A list with rows has a current, selected row before any click: the arrows,
// Enter and the commands on the selection work at once. A refill keeps the
// row last current when it is still there; the Menu key and Shift+F10 ask for
// the pop-up menu at the current row.
TEST(KeyedListViewRows, AListWithRowsHasItsFirstOrLastUsedRowCurrentAndSelected)
{
    KeyedListView view;
    view.setColumns({{{}, QStringLiteral("Codigo"), 100, 0}});
    view.resize(300, 200);
    view.show();
    EXPECT_EQ(view.selectedKey(), QString()) << "an empty list selects nothing";
    view.rows().setRows(rowsOf({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(view.selectedKey(), QStringLiteral("a"));
    EXPECT_EQ(view.selectedKeys(), QStringList{QStringLiteral("a")});

    view.setFocus();
    QApplication::setActiveWindow(&view);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.selectedKey(), QStringLiteral("b"));
    QSignalSpy opened(&view, &KeyedListView::rowOpened);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().front().toString(), QStringLiteral("b"));

    view.rows().setRows(rowsOf({QStringLiteral("c"), QStringLiteral("b")}));
    EXPECT_EQ(view.selectedKey(), QStringLiteral("b")) << "the row last used";
    view.rows().setRows(rowsOf({QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(view.selectedKey(), QStringLiteral("x")) << "else the first";
    view.rows().removeRowOf(QStringLiteral("x"));
    EXPECT_EQ(view.selectedKey(), QStringLiteral("y")) << "a removed row hands over to its neighbour";

    QSignalSpy asked(&view, &KeyedListView::contextReleased);
    QTest::keyClick(&view, Qt::Key_Menu);
    QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(asked.size(), 2);
}

// Fitting the columns to a list of keys reads the page in sight, not a thousand rows beyond it.
TEST(KeyedListViewColumns, FittingColumnsReadsOnlyThePageInSight)
{
    KeyedListView view;
    view.setColumns({{{}, QStringLiteral("Codigo"), 50, 0}, {{}, QStringLiteral("Nombre"), 50, 0}});
    view.resize(640, 300);
    view.show();
    QStringList keys;
    for (int i = 0; i < 5000; ++i)
        keys << QStringLiteral("k%1").arg(i, 4, 10, QLatin1Char('0'));
    qsizetype read = 0;
    view.rows().setKeys(keys, [&read](const QStringList& wanted, bool) {
        read += wanted.size();
        std::vector<ListRow> found;
        for (const QString& key : wanted)
            found.push_back({key, {key, QStringLiteral("Nombre ") + key}, false, false});
        return found;
    });
    view.grab();
    EXPECT_GT(read, 0);
    EXPECT_LE(read, ListRowsModel::PageRows);
    EXPECT_GE(view.header()->sectionSize(1), view.fontMetrics().horizontalAdvance(QStringLiteral("Nombre k0000")));
}

}  // namespace
}  // namespace nv
