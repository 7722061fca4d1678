#include "controls/lists/ListQuery.h"
#include "controls/lists/SelectedRow.h"
#include "controls/lists/ctlFilter.h"
#include "controls/lists/ctlListRecord.h"
#include "controls/lists/ctlListSingle.h"
#include "controls/lists/ctlMenu.h"
#include "controls/lists/tests/ListsTestSupport.h"
#include "platform/db/UntrustedSqlScope.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv::test {
namespace {

class ListFillTest : public ListsTest {
protected:
    static QStringList keys(const RecordListBase& list)
    {
        QStringList found;
        for (int i = 0; i < list.rows().rowCount(); ++i)
            found << list.rows().keyAt(i);
        return found;
    }

    // The keys in the order the list view shows them.
    static QStringList shownKeys(const RecordListBase& list)
    {
        QStringList found;
        const QAbstractItemModel* shown = list.listView()->model();
        for (int i = 0; i < shown->rowCount(); ++i)
            found << shown->index(i, 0).data().toString();
        return found;
    }

    static void click(QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }

    // The sample list filled, shown and active, as a person meets it.
    void showActive(ctlListRecord& list)
    {
        bind(list, writeLayout());
        list.Showme();
        list.resize(600, 400);
        list.show();
        QApplication::setActiveWindow(&list);
    }
};

TEST_F(ListFillTest, FillsAtMostTheLineLimitWithCellsFormattedByType)
{
    struct Case {
        const char* limit;
        QStringList expected;
    };
    const Case cases[] = {
        {"1000", {u"A1"_qs, u"A2"_qs, u"B1"_qs, u"B2"_qs, u"C'1"_qs}},
        {"2", {u"A1"_qs, u"A2"_qs}},
        {"0", {}},
        {"-1", {}},
    };
    for (const Case& c : cases) {
        ctlListRecord list;
        bind(list, writeLayout({{u"ListMaxLineas=\"1000\""_qs, u"ListMaxLineas=\"%1\""_qs.arg(QLatin1String(c.limit))}}));
        list.Showme();
        EXPECT_EQ(keys(list), c.expected) << c.limit;
    }

    ctlListRecord list;
    bind(list, writeLayout());
    list.Showme();
    ASSERT_EQ(list.rows().rowCount(), 5);
    const QStringList a1{u"A1"_qs, u"Alfa"_qs, u"1,234.50"_qs, u"05/01/2024"_qs, u"1.5"_qs};
    const QStringList a2{u"A2"_qs, u"O'Neil"_qs, u"10.00"_qs, u"10/02/2024"_qs, u"2"_qs};
    const QStringList b1{u"B1"_qs, u"Beta; DROP TABLE Muestras"_qs, u"250,000.75"_qs, u"01/03/2024"_qs, u""_qs};
    const QStringList b2{u"B2"_qs, u"Ñandú"_qs, u"-5.25"_qs, u""_qs, u"3"_qs};
    for (const auto& [row, cells] : {std::pair{0, a1}, std::pair{1, a2}, std::pair{2, b1}, std::pair{3, b2}})
        for (int column = 0; column < cells.size(); ++column)
            EXPECT_EQ(list.rows().cell(row, column), cells[column]) << row << "," << column;
    // The first column shows an amount plain.
    EXPECT_EQ(ListQuery::cellText(Value(Currency::fromRaw(12345000)), true), u"1234.5"_qs);
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(ListFillTest, TabsNarrowTheListWithTheirValuesBound)
{
    ctlListRecord list;
    bind(list, writeLayout());
    list.Showme();
    QTabBar* groups = list.tabStrip(0);
    ASSERT_EQ(groups->count(), 4);  // Todos, A, B, C'D
    EXPECT_EQ(groups->tabText(3), u"Grupo C'D"_qs);
    EXPECT_EQ(groups->tabData(3).toString(), u"iC'D"_qs);
    EXPECT_EQ(list.lrTabFieldValue(0), u"'%'"_qs);

    groups->setCurrentIndex(3);
    EXPECT_EQ(keys(list), QStringList{u"C'1"_qs});
    EXPECT_EQ(list.lrTabFieldValue(0), u"C'D"_qs);
    ASSERT_EQ(list.lrTabFilter(0).conditions().size(), 1);
    EXPECT_EQ(list.lrTabFilter(0).conditions()[0].value, Value(u"C'D"_qs));
    EXPECT_EQ(errorOf([&] { list.lrTabFilter(2); }).number(), rt::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { list.lrTabFieldValue(-1); }).number(), rt::SubscriptOutOfRange);

    // Showme selects the same tab again; a strip that lost it falls back to "Todos".
    groups->setCurrentIndex(2);
    list.Showme();
    EXPECT_EQ(groups->currentIndex(), 2);
    EXPECT_EQ(keys(list), (QStringList{u"B1"_qs, u"B2"_qs}));
    exec(u"UPDATE Muestras SET Grupo = 'A'"_qs);
    list.Showme();
    EXPECT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->currentIndex(), 0);
    EXPECT_EQ(keys(list).size(), 5);
    EXPECT_TRUE(m_errors.isEmpty());
}

// A layout file's queries may only read: one that would change the year file
// is refused and reported, and the file keeps its rows and its journal.
TEST_F(ListFillTest, ALayoutsTabQueryThatWouldWriteIsRefused)
{
    const QString tabQuery = u"SELECT DISTINCT Grupo, 'Grupo ' || Grupo FROM Muestras ORDER BY Grupo"_qs;
    for (const QString& hostile : {u"DELETE FROM Muestras"_qs, u"DROP TABLE Muestras"_qs,
                                   u"PRAGMA journal_mode = OFF"_qs, u"UPDATE Muestras SET Nombre = ''"_qs}) {
        m_errors.clear();
        ctlListRecord list;
        bind(list, writeLayout({{tabQuery, hostile}}));
        list.Showme();
        ASSERT_FALSE(m_errors.isEmpty()) << hostile.toStdString();
        EXPECT_EQ(m_errors.front().number(), dberr::PermissionDenied) << hostile.toStdString();
        EXPECT_EQ(scalar(year(), u"SELECT count(*) FROM Muestras WHERE Nombre <> ''"_qs).toInt64(), 5);
        EXPECT_EQ(scalar(year(), u"PRAGMA journal_mode"_qs).toString(), u"delete"_qs);
    }
}

TEST_F(ListFillTest, TheAppliedFilterJoinsTheTabConditionsAndOutlivesTheirChanges)
{
    ctlListRecord list;
    bind(list, writeLayout());
    list.Showme();
    list.tabStrip(0)->setCurrentIndex(1);  // A
    ASSERT_EQ(keys(list), (QStringList{u"A1"_qs, u"A2"_qs}));

    onModal([](QWidget* modal) {
        auto* builder = modal->findChild<ctlFilter*>(u"ctlFilter1"_qs);
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(modal->windowTitle(), u"Filtro"_qs);
        builder->tab(0).field->setCurrentIndex(1);  // Importe
        builder->tab(0).operators[0]->setCurrentIndex(3);  // Mayor
        builder->tab(0).values[0]->setEditText(u"50"_qs);
        builder->findChild<QPushButton*>(u"OKButton"_qs)->click();
    });
    QTest::mouseClick(list.findChild<QLabel*>(u"Label2"_qs), Qt::LeftButton);
    EXPECT_EQ(keys(list), QStringList{u"A1"_qs});

    list.tabStrip(0)->setCurrentIndex(2);  // B
    EXPECT_EQ(keys(list), QStringList{u"B1"_qs});
    list.Showme();
    EXPECT_EQ(keys(list), QStringList{u"B1"_qs});

    onModal([](QWidget* modal) { modal->findChild<QPushButton*>(u"CancelButton"_qs)->click(); });
    QTest::mouseClick(list.findChild<QLabel*>(u"Label2"_qs), Qt::LeftButton);
    EXPECT_EQ(keys(list), QStringList{u"B1"_qs});
    EXPECT_FALSE(list.appliedFilter().isEmpty());

    // Accepting empty boxes takes the filter away.
    onModal([](QWidget* modal) { modal->findChild<QPushButton*>(u"OKButton"_qs)->click(); });
    QTest::mouseClick(list.findChild<QLabel*>(u"Label2"_qs), Qt::LeftButton);
    EXPECT_TRUE(list.appliedFilter().isEmpty());
    EXPECT_EQ(keys(list), (QStringList{u"B1"_qs, u"B2"_qs}));
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(ListFillTest, EveryColumnClickFlipsTheSortOrder)
{
    ctlListRecord list;
    bind(list, writeLayout());
    list.Showme();
    EXPECT_EQ(shownKeys(list), (QStringList{u"A1"_qs, u"A2"_qs, u"B1"_qs, u"B2"_qs, u"C'1"_qs}));
    QHeaderView* header = list.listView()->header();
    // The list starts ascending, so the first click sorts descending.
    emit header->sectionClicked(1);  // Nombre, descending: x'..., O'Neil, Ñandú, Beta, Alfa
    EXPECT_EQ(shownKeys(list), (QStringList{u"C'1"_qs, u"A2"_qs, u"B2"_qs, u"B1"_qs, u"A1"_qs}));
    emit header->sectionClicked(1);
    EXPECT_EQ(shownKeys(list), (QStringList{u"A1"_qs, u"B1"_qs, u"B2"_qs, u"A2"_qs, u"C'1"_qs}));
    emit header->sectionClicked(0);
    EXPECT_EQ(shownKeys(list), (QStringList{u"C'1"_qs, u"B2"_qs, u"B1"_qs, u"A2"_qs, u"A1"_qs}));
}

TEST_F(ListFillTest, RowReportsRefreshOneRowByKeyWithoutARefill)
{
    ctlListRecord list;
    bind(list, writeLayout());
    list.Showme();
    list.tabStrip(0)->setCurrentIndex(1);  // A
    exec(u"UPDATE Muestras SET Nombre = 'Alfa nueva', Importe = 20000 WHERE Codigo = 'A1';"
         "INSERT INTO Muestras VALUES ('A3', 'Tercera', 0, NULL, NULL, 'A');"
         "UPDATE Muestras SET Nombre = 'Cambiada' WHERE Codigo IN ('C''1', 'A2')"_qs);

    list.lrUpdateListItem(u"A1"_qs);
    EXPECT_EQ(keys(list), (QStringList{u"A1"_qs, u"A2"_qs}));  // no refill: A3 is not listed
    EXPECT_EQ(list.rows().cell(0, 1), u"Alfa nueva"_qs);
    EXPECT_EQ(list.rows().cell(0, 2), u"2.00"_qs);
    EXPECT_EQ(list.rows().cell(1, 1), u"O'Neil"_qs);

    list.lrUpdateListItem(u"C'1"_qs);  // not listed: nothing
    list.lrAddListItem(u"C'1"_qs);     // a key with a quote, outside the tab: still added
    list.lrAddListItem(u"ZZ"_qs);      // no such record
    list.lrAddListItem(u"A2"_qs);      // listed: its row is read again
    EXPECT_EQ(keys(list), (QStringList{u"A1"_qs, u"A2"_qs, u"C'1"_qs}));
    EXPECT_EQ(list.rows().cell(1, 1), u"Cambiada"_qs);
    EXPECT_EQ(list.rows().cell(2, 1), u"Cambiada"_qs);

    list.setSelectedKey(u"A2"_qs);
    list.lrDelListItem(u"A2"_qs);
    list.lrDelListItem(u"A2"_qs);
    EXPECT_EQ(keys(list), (QStringList{u"A1"_qs, u"C'1"_qs}));
    EXPECT_EQ(list.rows().rowOf(u"C'1"_qs), 1);
    // The selection goes to the row that took the removed one's place: the commands act on what is shown.
    EXPECT_EQ(list.lrSelectedKey(), u"C'1"_qs);

    exec(u"DELETE FROM Muestras WHERE Codigo = 'A1'"_qs);
    list.lrUpdateListItem(u"A1"_qs);  // its record is gone: the row stays
    EXPECT_EQ(list.rows().cell(0, 1), u"Alfa nueva"_qs);
    list.lrListRefresh();
    EXPECT_EQ(keys(list), (QStringList{u"A2"_qs, u"A3"_qs}));
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(ListFillTest, ChecksBeforeEveryReadSayWhatIsMissing)
{
    ctlListRecord list;
    bind(list, writeLayout({{u"Key=\"Codigo\""_qs, u"Key=\"\""_qs}}));
    m_prompts->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    list.Showme();
    list.lrAddListItem(u"A1"_qs);
    EXPECT_EQ(m_prompts->asked().value(1).text, u"campo principal no definido"_qs);

    bind(list, writeLayout());
    list.setLrDataSource(m_dir.filePath(u"no-existe"_qs));
    m_prompts->thenAnswer(Prompter::Answer::Ok);
    list.Showme();
    EXPECT_EQ(m_prompts->asked().value(2).text, u"no existe origen de datos"_qs);
    EXPECT_EQ(list.rows().rowCount(), 0);

    list.setLrDataSource({});
    list.Showme();  // silent
    EXPECT_EQ(m_prompts->asked().size(), 3);
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(ListFillTest, TheLineLimitBoxTakesAWholeNumberFromOne)
{
    ctlListRecord list;
    bind(list, writeLayout());
    list.Showme();
    auto* label = list.findChild<QLabel*>(u"Label1"_qs);
    struct Case {
        std::optional<QString> answer;
        int rows;
    };
    const Case cases[] = {{u"2"_qs, 2}, {std::nullopt, 2}, {u""_qs, 2}, {u"dos"_qs, 2}, {u"0"_qs, 2}, {u" 4 "_qs, 4}};
    for (const Case& c : cases) {
        m_prompts->thenType(c.answer);
        click(label);
        EXPECT_EQ(list.rows().rowCount(), c.rows) << c.answer.value_or(u"(cancel)"_qs).toStdString();
        EXPECT_EQ(label->text(), u"Limitar lineas a %1"_qs.arg(c.rows));
    }
    EXPECT_EQ(m_prompts->asked().last().text, u"Ingrese nueva configuracion: "_qs);

    list.SaveConfig();
    EXPECT_EQ(ListLayout::load(list.lrConfigFileName(), true).lineLimit, 4);
}

TEST_F(ListFillTest, CommandsReachTheHostWithTheSelectedKey)
{
    ctlListRecord list;
    bind(list, writeLayout());
    list.Showme();
    QSignalSpy add(&list, &ctlListRecord::cmdAdd), open(&list, &ctlListRecord::cmdOpen),
        del(&list, &ctlListRecord::cmdDel), anular(&list, &ctlListRecord::cmdAnular),
        print(&list, &ctlListRecord::cmdPrint), recodificar(&list, &ctlListRecord::cmdRecodificar),
        close(&list, &ctlListRecord::cmdClose), context(&list, &ctlListRecord::ClickMenuContextual);
    ctlMenu* menu = list.menu();
    menu->button(0)->click();
    ASSERT_EQ(add.size(), 1);
    EXPECT_EQ(add[0][0].toString(), u"A1"_qs);  // the list's first row is selected from the start

    QTreeView* view = list.listView();
    emit view->clicked(view->model()->index(2, 0));
    for (int i = 1; i < ctlMenu::ButtonCount; ++i)
        menu->button(i)->click();
    for (QSignalSpy* spy : {&open, &del, &anular, &print, &recodificar}) {
        ASSERT_EQ(spy->size(), 1);
        EXPECT_EQ(spy->at(0).at(0).toString(), u"B1"_qs);
    }
    EXPECT_EQ(close.size(), 1);

    emit view->doubleClicked(view->model()->index(3, 0));
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(open[1][0].toString(), u"B2"_qs);
    EXPECT_EQ(list.lrSelectedKey(), u"B2"_qs);
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(open.size(), 3);
    EXPECT_EQ(open[2][0].toString(), u"A2"_qs);

    list.resize(600, 400);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(context.size(), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(context.size(), 1);

    list.HideButton(2);
    EXPECT_TRUE(menu->button(2)->isHidden());
    EXPECT_FALSE(menu->button(2)->isEnabled());
    list.ChangeCaptionButton(2, u"Quitar"_qs);
    EXPECT_FALSE(menu->button(2)->isHidden());
    EXPECT_TRUE(menu->button(2)->isEnabled());
    EXPECT_EQ(menu->button(2)->text(), u"Quitar"_qs);
    menu->button(2)->click();
    EXPECT_EQ(del.size(), 2);
}

// The row a command acts on is the one the person sees selected, however it
// became current: by keys, after a fill, after the selection was dropped; a
// row the host reports as new becomes the selected one; with no row the
// command says so and nothing reaches the host.
TEST_F(ListFillTest, CommandsActOnTheSelectedRowAndSayWhenThereIsNone)
{
    ctlListRecord list;
    showActive(list);
    QSignalSpy del(&list, &ctlListRecord::cmdDel), open(&list, &ctlListRecord::cmdOpen);
    KeyedListView* view = list.listView();
    ctlMenu* menu = list.menu();

    QTest::keyClick(view, Qt::Key_End);
    menu->button(2)->click();
    ASSERT_EQ(del.size(), 1);
    EXPECT_EQ(del[0][0].toString(), u"C'1"_qs) << "the row the keys moved to";
    EXPECT_EQ(QApplication::focusWidget(), view) << "the command leaves the keyboard in the list";

    // Qt can drop the selection and leave a bare focus frame: the current row is selected again.
    view->selectionModel()->clearSelection();
    EXPECT_TRUE(view->selectionModel()->isRowSelected(view->currentIndex().row(), {}));
    QTest::keyClick(view, Qt::Key_Home);
    menu->button(1)->click();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0][0].toString(), u"A1"_qs);

    exec(u"INSERT INTO Muestras VALUES ('D1', 'Delta', 0, '2024-06-01', 0, 'D')"_qs);
    list.lrAddListItem(u"D1"_qs);
    EXPECT_EQ(list.lrSelectedKey(), u"D1"_qs) << "the record just saved";
    list.lrListRefresh();
    EXPECT_EQ(list.lrSelectedKey(), u"D1"_qs) << "a refill keeps the selected record";

    exec(u"DELETE FROM Muestras"_qs);
    list.lrListRefresh();
    ASSERT_EQ(list.rows().rowCount(), 0);
    m_prompts->thenAnswer(Prompter::Answer::Ok);
    menu->button(2)->click();
    EXPECT_EQ(del.size(), 1) << "no row, no command";
    ASSERT_EQ(m_prompts->asked().size(), 1);
    EXPECT_EQ(m_prompts->asked().last().text, SelectedRow::NoRowText);
    EXPECT_TRUE(m_errors.isEmpty());
}

// A record changed in a column the list does not show, or gone, after the
// list showed its row: an open, delete or void is refused with the list's
// message (the row shows the record as it is now, or leaves the list), and
// the command goes on over the row as it is now.
TEST_F(ListFillTest, ACommandRefusesARecordThatMovedOutOfSightSinceItsRowWasShown)
{
    ctlListRecord list;
    list.setLrRecordSource({u"Muestras"_qs, u"Codigo"_qs});
    showActive(list);
    QSignalSpy open(&list, &ctlListRecord::cmdOpen), del(&list, &ctlListRecord::cmdDel),
        anular(&list, &ctlListRecord::cmdAnular);
    ctlMenu* menu = list.menu();
    const auto painted = [&] { list.listView()->viewport()->repaint(); };
    painted();
    ASSERT_EQ(list.lrSelectedKey(), u"A1"_qs);
    for (const auto& [button, spy] : {std::pair{1, &open}, std::pair{2, &del}, std::pair{3, &anular}}) {
        SCOPED_TRACE(button);
        exec(u"UPDATE Muestras SET Grupo = 'Z%1' WHERE Codigo = 'A1'"_qs.arg(button));
        const qsizetype asked = m_prompts->asked().size();
        m_prompts->thenAnswer(Prompter::Answer::Ok);
        menu->button(button)->click();
        EXPECT_EQ(spy->size(), 0);
        ASSERT_EQ(m_prompts->asked().size(), asked + 1);
        EXPECT_EQ(m_prompts->asked().last().text, SelectedRow::ChangedText);
        painted();
        menu->button(button)->click();
        ASSERT_EQ(spy->size(), 1);
        EXPECT_EQ(spy->at(0).at(0).toString(), u"A1"_qs);
        EXPECT_EQ(m_prompts->asked().size(), asked + 1) << "asked again, no refusal";
    }
    // "Abrir" on a record another workstation deleted says so and removes its row.
    exec(u"DELETE FROM Muestras WHERE Codigo = 'A1'"_qs);
    const qsizetype asked = m_prompts->asked().size();
    m_prompts->thenAnswer(Prompter::Answer::Ok);
    menu->button(1)->click();
    EXPECT_EQ(open.size(), 1);
    ASSERT_EQ(m_prompts->asked().size(), asked + 1);
    EXPECT_EQ(m_prompts->asked().last().text, SelectedRow::ChangedText);
    EXPECT_EQ(list.rows().rowOf(u"A1"_qs), -1);
    EXPECT_TRUE(m_errors.isEmpty());
}

// A delete or void acts on the row as the list showed it: a record another
// workstation changed since is refused with the other-workstation message and
// its row shows it as it is now; the row as it is now is deleted when asked
// again, also by the Delete key and Ctrl+D.
TEST_F(ListFillTest, ADeleteOrVoidActsOnTheRowAsTheListShowedIt)
{
    ctlListRecord list;
    showActive(list);
    QSignalSpy del(&list, &ctlListRecord::cmdDel), anular(&list, &ctlListRecord::cmdAnular);
    KeyedListView* view = list.listView();
    ctlMenu* menu = list.menu();
    const QString changed = SelectedRow::ChangedText;
    for (const auto& [button, spy] : {std::pair{2, &del}, std::pair{3, &anular}}) {
        exec(u"UPDATE Muestras SET Nombre = 'Otro %1' WHERE Codigo = 'A1'"_qs.arg(button));
        m_prompts->thenAnswer(Prompter::Answer::Ok);
        menu->button(button)->click();
        EXPECT_EQ(spy->size(), 0) << button;
        ASSERT_FALSE(m_prompts->asked().isEmpty());
        EXPECT_EQ(m_prompts->asked().last().text, changed);
        EXPECT_EQ(list.rows().row(list.rows().rowOf(u"A1"_qs)).cells.value(1), u"Otro %1"_qs.arg(button));
        menu->button(button)->click();
        ASSERT_EQ(spy->size(), 1) << button;
        EXPECT_EQ(spy->at(0).at(0).toString(), u"A1"_qs);
    }
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(del.size(), 2);
    // Ctrl+D too, ahead of the main window's menu shortcut of the same key.
    QAction menuDelete(u"Borrar"_qs);
    menuDelete.setShortcut(QKeySequence(u"Ctrl+D"_qs));
    list.addAction(&menuDelete);
    QSignalSpy menuDeletes(&menuDelete, &QAction::triggered);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(del.size(), 3);
    EXPECT_EQ(menuDeletes.size(), 0);
    list.HideButton(2);
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(del.size(), 3) << "no Eliminar shown, no delete";
    EXPECT_EQ(menuDeletes.size(), 1) << "the menu's own command";
    exec(u"DELETE FROM Muestras WHERE Codigo = 'A1'"_qs);
    m_prompts->thenAnswer(Prompter::Answer::Ok);
    menu->button(3)->click();
    EXPECT_EQ(anular.size(), 1) << "a record gone is not voided";
    EXPECT_EQ(list.rows().rowOf(u"A1"_qs), -1) << "its row leaves the list";
    EXPECT_TRUE(m_errors.isEmpty());
}

// The same rule on a plain list of the program's windows (the option tables):
// taking the keyboard puts Qt's focus frame on the first row, and it is selected.
TEST(SelectedRow, AListTakingTheKeyboardSelectsItsCurrentRow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton(u"Antes"_qs);
    auto* list = new QTreeWidget;
    layout->addWidget(before);
    layout->addWidget(list);
    SelectedRow::keep(*list);
    for (const char* code : {"01", "02", "03"})
        new QTreeWidgetItem(list, {QString::fromLatin1(code)});
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    list->setFocus(Qt::TabFocusReason);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_TRUE(list->currentItem()->isSelected());
    EXPECT_EQ(SelectedRow::of(*list), list->indexOfTopLevelItem(list->currentItem()));
    list->clear();
    EXPECT_EQ(SelectedRow::of(*list), -1);

    // Delete in such a list presses its "Eliminar", while that is enabled.
    int removes = 0;
    QObject::connect(before, &QPushButton::clicked, [&] { ++removes; });
    SelectedRow::deleteKeyPresses(*list, *before);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(removes, 1);
    before->setEnabled(false);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(removes, 1);
}

TEST_F(ListFillTest, TheSingleListHasNoTabsAndOneCommandEvent)
{
    ctlListSingle list;
    bind(list, writeLayout({{u"<Tabs>"_qs, u"<Otros>"_qs}, {u"</Tabs>"_qs, u"</Otros>"_qs}}));
    list.Showme();
    EXPECT_EQ(keys(list).size(), 5);
    EXPECT_TRUE(list.lrTabFilter(0).isEmpty());
    EXPECT_TRUE(list.lrTabFilter(1).isEmpty());
    EXPECT_EQ(errorOf([&] { list.lrTabFilter(2); }).number(), rt::SubscriptOutOfRange);

    QSignalSpy commands(&list, &ctlListSingle::cmdClick);
    list.menu()->button(6)->click();
    emit list.listView()->doubleClicked(list.listView()->model()->index(1, 0));
    list.menu()->button(1)->click();
    ASSERT_EQ(commands.size(), 3);
    EXPECT_EQ(commands[0], (QVariantList{u"Close"_qs, u"A1"_qs}));  // the first row is selected from the start
    EXPECT_EQ(commands[1], (QVariantList{u"Open"_qs, u"A2"_qs}));
    EXPECT_EQ(commands[2], (QVariantList{u"Open"_qs, u"A2"_qs}));
    EXPECT_TRUE(m_errors.isEmpty());
}

}  // namespace
}  // namespace nv::test
