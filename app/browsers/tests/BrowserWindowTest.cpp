#include "app/browsers/BrowserWindow.h"
#include "app/browsers/PeriodTabs.h"
#include "app/browsers/frmdlgEstadisticas.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A list window that records what the frame asks of it.
class RecordingList : public BrowserWindow {
public:
    RecordingList()
    {
        setColumns({{{}, QStringLiteral("Codigo"), 30, 0}, {{}, QStringLiteral("Nombre"), 60, 0}});
        setButtons({{QStringLiteral("Command2"), QStringLiteral("Abrir"), [this] { Edit(); }},
                    {QStringLiteral("Command4"), QStringLiteral("Cerrar"), [this] { hideWindow(); }}});
    }
    void Add() override {}
    void Edit() override { edited << selectedKey(); }
    void Remove() override { removed << selectedKey(); }
    void Copy() override {}
    void Paste() override {}
    void Filter() override {}
    void Totalizar() override {}
    void PrintDocument() override {}

    QStringList edited;
    QStringList removed;
    // The stored rows the next fill reads.
    std::vector<ListRow> stored;

protected:
    void yearChanged(const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>&) override {}
    void refill() override { rows().setRows(stored); }
};

QStringList shownColumn(const QTreeView& view, int column)
{
    QStringList texts;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        texts << view.model()->index(row, column).data().toString();
    return texts;
}

TEST(PeriodTabs, EveryMonthTabIsWholeInANarrowWindow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QTabBar* months = makeMonthTabs(&window);
    layout->addWidget(months);
    window.resize(300, 100);
    window.show();
    months->setCurrentIndex(11);
    QApplication::processEvents();
    for (int tab = 0; tab < months->count(); ++tab)
        EXPECT_TRUE(months->rect().contains(months->tabRect(tab))) << months->tabText(tab).toStdString();
}

TEST(BrowserWindow, RowsFollowTheirKeysWithoutARefill)
{
    RecordingList list;
    list.rows().setRows({{QStringLiteral("i2"), {QStringLiteral("2"), QStringLiteral("Bancos")}},
                         {QStringLiteral("i1"), {QStringLiteral("1"), QStringLiteral("Caja")}, true}});
    list.rows().putRow({QStringLiteral("i3"), {QStringLiteral("3"), QStringLiteral("Clientes")}, false, true});
    list.rows().putRow({QStringLiteral("i2"), {QStringLiteral("2"), QStringLiteral("Bancos locales")}});
    EXPECT_FALSE(list.rows().removeRowOf(QStringLiteral("i9")));
    EXPECT_TRUE(list.rows().removeRowOf(QStringLiteral("i1")));
    QTreeView& view = *list.listView();
    EXPECT_EQ(shownColumn(view, 1), (QStringList{QStringLiteral("Bancos locales"), QStringLiteral("Clientes")}));
    EXPECT_EQ(list.rows().rowOf(QStringLiteral("i3")), 1);
    EXPECT_EQ(view.model()->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    list.rows().putRow({QStringLiteral("i1"), {QStringLiteral("1"), QStringLiteral("Caja")}, true});
    EXPECT_TRUE(view.model()->index(2, 1).data(Qt::FontRole).value<QFont>().bold());
}

// "Actualizar" (F9): what another workstation stored shows, and the row the
// person stood on stays selected.
TEST(BrowserWindow, RefreshReadsTheRowsAgainKeepingTheSelectedOne)
{
    RecordingList list;
    list.rows().setRows({{QStringLiteral("i1"), {QStringLiteral("1"), QStringLiteral("Caja")}},
                         {QStringLiteral("i2"), {QStringLiteral("2"), QStringLiteral("Bancos")}}});
    list.selectKey(QStringLiteral("i2"));
    list.stored = {{QStringLiteral("i1"), {QStringLiteral("1"), QStringLiteral("Caja")}},
                   {QStringLiteral("i15"), {QStringLiteral("15"), QStringLiteral("Clientes")}},
                   {QStringLiteral("i2"), {QStringLiteral("2"), QStringLiteral("Bancos locales")}}};
    list.Refresh();
    EXPECT_EQ(shownColumn(*list.listView(), 1),
              (QStringList{QStringLiteral("Caja"), QStringLiteral("Clientes"), QStringLiteral("Bancos locales")}));
    EXPECT_EQ(list.selectedKey(), QStringLiteral("i2"));
}

TEST(BrowserWindow, EveryHeaderClickFlipsTheOneOrderAndNewRowsTakeTheirPlace)
{
    RecordingList list;
    list.rows().setRows({{QStringLiteral("ib"), {QStringLiteral("b"), QStringLiteral("2")}},
                         {QStringLiteral("ia"), {QStringLiteral("a"), QStringLiteral("3")}},
                         {QStringLiteral("ic"), {QStringLiteral("c"), QStringLiteral("1")}}});
    QHeaderView* header = list.listView()->header();
    // The list starts ascending: the first click sorts descending.
    emit header->sectionClicked(1);
    EXPECT_EQ(shownColumn(*list.listView(), 1), (QStringList{"3", "2", "1"}));
    emit header->sectionClicked(1);
    EXPECT_EQ(shownColumn(*list.listView(), 1), (QStringList{"1", "2", "3"}));
    emit header->sectionClicked(0);
    EXPECT_EQ(shownColumn(*list.listView(), 0), (QStringList{"c", "b", "a"}));
    list.rows().putRow({QStringLiteral("iab"), {QStringLiteral("ab"), QStringLiteral("4")}});
    EXPECT_EQ(shownColumn(*list.listView(), 0), (QStringList{"c", "b", "ab", "a"}));
    // A rewritten row moves to its sorted place; a new fill stays sorted.
    list.rows().putRow({QStringLiteral("ic"), {QStringLiteral("aa"), QStringLiteral("1")}});
    EXPECT_EQ(shownColumn(*list.listView(), 0), (QStringList{"b", "ab", "aa", "a"}));
    EXPECT_EQ(list.rows().rowOf(QStringLiteral("ic")), 2);
    list.rows().setRows({{QStringLiteral("ix"), {QStringLiteral("x")}}, {QStringLiteral("iy"), {QStringLiteral("y")}}});
    EXPECT_EQ(shownColumn(*list.listView(), 0), (QStringList{"y", "x"}));
}

TEST(BrowserWindow, ColumnsTakeTheirPercentOfTheShownWidthOnEveryResize)
{
    RecordingList list;
    QTreeView& view = *list.listView();
    for (const int width : {500, 900, 640}) {
        list.resize(width, 300);
        list.show();
        QApplication::processEvents();
        const int inner = view.viewport()->width();
        EXPECT_GT(inner, width / 2) << width;
        EXPECT_EQ(view.columnWidth(0), inner * 30 / 100) << width;
        EXPECT_EQ(view.columnWidth(1), inner * 60 / 100) << width;
    }
    // A column too narrow for its caption is widened, at the cost of the widest.
    list.setColumns({{{}, QStringLiteral("Descripcion"), 97, 0}, {{}, QStringLiteral("Existencia"), 2, 1}});
    EXPECT_GE(view.columnWidth(1), view.header()->sectionSizeHint(1));
    EXPECT_LE(view.columnWidth(0) + view.columnWidth(1), view.viewport()->width());
}

TEST(BrowserWindow, EnterOpensTheRowDeleteRemovesItAndEscHidesTheWindow)
{
    RecordingList list;
    list.show();
    list.rows().setRows({{QStringLiteral("i1"), {QStringLiteral("1")}}, {QStringLiteral("i2"), {QStringLiteral("2")}}});
    QTreeView& view = *list.listView();
    view.setFocus();
    view.setCurrentIndex(view.model()->index(1, 0));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(list.edited, QStringList{QStringLiteral("i2")});
    // Delete asks to remove the row, as "Eliminar" does.
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(list.removed, QStringList{QStringLiteral("i2")});
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(list.isShown());
}

TEST(BrowserWindow, SelectionIsReadInTheListsOrderAndButtonsAct)
{
    RecordingList list;
    list.show();
    list.rows().setRows({{QStringLiteral("i1"), {QStringLiteral("1")}},
                         {QStringLiteral("i2"), {QStringLiteral("2")}},
                         {QStringLiteral("i3"), {QStringLiteral("3")}}});
    // A filled list has its first row selected; a selection Qt drops goes back to the current row, and
    // "Abrir" acts on it.
    EXPECT_EQ(list.selectedKey(), QStringLiteral("i1"));
    list.listView()->clearSelection();
    EXPECT_EQ(list.selectedKey(), QStringLiteral("i1"));
    list.button(QStringLiteral("Command2"))->click();
    EXPECT_EQ(list.edited, QStringList{QStringLiteral("i1")});
    list.selectKey(QStringLiteral("i3"));
    list.listView()->selectionModel()->select(list.listView()->model()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(list.selectedKeys(), (QStringList{QStringLiteral("i1"), QStringLiteral("i3")}));
    EXPECT_EQ(list.selectedKey(), QStringLiteral("i3"));
    emit list.listView()->doubleClicked(list.listView()->model()->index(1, 0));
    EXPECT_EQ(list.edited.last(), QStringLiteral("i2"));
    list.button(QStringLiteral("Command4"))->click();
    EXPECT_FALSE(list.isShown());
}

TEST(BrowserWindow, TheTotalsBoxStartsBlankOnEveryUse)
{
    for (int use = 0; use < 2; ++use) {
        frmdlgEstadisticas box;
        for (int row = 1; row <= 6; ++row) {
            EXPECT_TRUE(box.caption(row).isEmpty());
            EXPECT_TRUE(box.value(row).isEmpty());
        }
        box.setRow(2, QStringLiteral("Registros Totalizados: "), QStringLiteral("3"));
        EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("Label22"))->text(), QStringLiteral("3"));
        QTimer::singleShot(0, [&] { box.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); });
        box.exec();
    }
}

}  // namespace
}  // namespace nv
