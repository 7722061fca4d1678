/*
 * These tests drive the chart-of-accounts list and the journal list inside the application's main
 * window, then compare the rows, tabs and prompts with what the data should give. A window is
 * opened by triggering its menu action and worked through tabs, buttons, routed commands or direct
 * calls. Entries are stored through the journal, whose events reach lists already open, or by
 * plain SQL where the row has to be there without them. The open year, the working month and the
 * clipboard are shared application state, so the order of steps within a test matters. A handler
 * for a modal dialog has to be registered before the call that opens the dialog.
 */
#include "app/ledger/frmListCuentaContable.h"
#include "app/ledger/frmListPartidaContable.h"
#include "app/ledger/frmOpenPartida.h"
#include "app/ledger/tests/LedgerWindowsFixture.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/WorkingPeriod.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/AltLetters.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "testsupport/DataFixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>
#include "runtime/NvError.h"


namespace nv {
namespace {

// Starts each test with five accounts and no entries. The row counts expected further down build
// on that number, so another account here changes them.
class LedgerLists : public test::LedgerWindowsTest {
protected:
    void SetUp() override
    {
        LedgerWindowsTest::SetUp();
        addAccount(QStringLiteral("1"), QStringLiteral("Activo"), 1);
        addAccount(QStringLiteral("11"), QStringLiteral("Caja"), 1);
        // Codes 110 and 210 are the two accounts addEntry posts to, so both have to exist before
        // an entry is added.
        addAccount(QStringLiteral("110"), QStringLiteral("Caja general"), 2);
        addAccount(QStringLiteral("2"), QStringLiteral("Pasivo"), 1);
        addAccount(QStringLiteral("210"), QStringLiteral("Proveedores"), 2);
        // Read after the base set-up, with 0 standing for no open year. QDate has no year 0, so
        // dates built from it would be invalid.
        year = basMainSystem().gAnno ? QDate::currentDate().year() : 0;
    }

    // A balanced entry of two lines.
    void addEntry(const QString& tipo, const QDate& fecha, const QString& text, const char* amount) const
    {
        // An amount of "10" gives a debit of 10 on account 110, a credit of 10 on account 210, and
        // 10 in both totals of the entry. The text serves as concept of the entry and of its two
        // lines.
        auto entry = std::make_shared<clsPartida>();
        entry->setTipo(tipo);
        entry->setFecha(fecha);
        entry->setCongra(text);
        // The amount must be text that Currency::parse accepts, because the result is dereferenced
        // at once.
        const Currency value = *Currency::parse(QString::fromLatin1(amount));
        entry->setCargos(value);
        entry->setAbonos(value);
        auto lines = std::make_shared<clsDetPartidas>();
        // Both pairs deduce to the same type, a const char pointer with a bool, which the braced
        // list needs in order to be iterated.
        for (const auto& [account, debit] : {std::pair{"110", true}, std::pair{"210", false}}) {
            auto line = std::make_shared<clsDetPartida>();
            line->setCodigoCuenta(QString::fromLatin1(account));
            line->setConcepto(text);
            (debit ? line->setCargos(value) : line->setAbonos(value));
            lines->add(line);
        }
        entry->setDetalle(lines);
        // ASSERT_NE needs a function returning void, and a failure leaves only this helper: the
        // calling test goes on.
        ASSERT_NE(journal().add(entry), nullptr);
    }

    // Returns the widget of whichever subwindow is active once the action has run, so the action
    // must leave one active. The result is null when that widget is not a Window, which is why
    // callers assert on it first.
    template <class Window>
    Window* openFromMenu(const char* item)
    {
        window->menuItem(QString::fromLatin1(item))->trigger();
        return qobject_cast<Window*>(window->mdiArea()->activeSubWindow()->widget());
    }

    // Column 3 of a row holds the concept. The texts come back sorted, so a comparison says which
    // entries are listed but not in what order; the test of the order reads the rows itself.
    static QStringList concepts(const BrowserWindow& list)
    {
        QStringList result;
        for (int row = 0; row < list.rows().rowCount(); ++row)
            result << list.rows().row(row).cells.value(3);
        result.sort();
        return result;
    }

    // Select adds to the current selection instead of replacing it, so the rows pile up as the
    // loop runs, and Rows widens each index to its whole row.
    static void selectAll(BrowserWindow& list)
    {
        for (int row = 0; row < list.rows().rowCount(); ++row)
            list.listView()->selectionModel()->select(list.listView()->model()->index(row, 0),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Year for the dates of the entries, which must fall in the open year for the month tabs to
    // show them.
    int year = 0;
};

TEST_F(LedgerLists, OpeningAgainKeepsTheWindowWholeAndAMaximisedOneMaximised)
{
    for (const char* item : {"mnuCatCatalogoCuentas", "mnuMovPartidasContables"}) {
        auto* list = openFromMenu<BrowserWindow>(item);
        ASSERT_NE(list, nullptr) << item;
        auto* frame = qobject_cast<QMdiSubWindow*>(list->parentWidget());
        ASSERT_NE(frame, nullptr) << item;
        // Size after the first opening, the measure for the second one.
        const QSize first = list->size();
        EXPECT_GE(first.width(), list->minimumWidth()) << item;
        // The columns share the list's real width.
        const QTreeView& view = *list->listView();
        int columns = 0;
        for (int column = 0; column < view.model()->columnCount(); ++column)
            columns += view.columnWidth(column);
        // The columns must fill at least nine tenths of the viewport: 450 pixels of a width of
        // 500. Multiplying before dividing keeps the integer arithmetic from rounding the factor
        // to zero.
        EXPECT_GE(columns, view.viewport()->width() * 9 / 10) << item;

        openFromMenu<BrowserWindow>(item);
        EXPECT_EQ(list->size(), first) << item;
        frame->showMaximized();
        // Taken once maximised, since the next opening must keep this size and not go back to the
        // first one.
        const QSize whole = list->size();
        openFromMenu<BrowserWindow>(item);
        EXPECT_TRUE(frame->isMaximized()) << item;
        EXPECT_EQ(list->size(), whole) << item;
        // By default QMdiArea maximises the next subwindow it activates while the active one is
        // maximised. Restoring the frame lets the second list start at its normal size.
        frame->showNormal();
    }
}

TEST_F(LedgerLists, TheMenusAndTheRouterReachEveryLedgerWindow)
{
    auto* chartList = openFromMenu<frmListCuentaContable>("mnuCatCatalogoCuentas");
    ASSERT_NE(chartList, nullptr);
    EXPECT_EQ(chartList->windowTitle(), QStringLiteral("Catalogo de cuentas"));
    // One row for each account of the fixture.
    EXPECT_EQ(chartList->rows().rowCount(), 5);
    window->RouteCommand(QStringLiteral("New"));
    EXPECT_TRUE(chartList->editor()->isShown());
    chartList->editor()->hideWindow();

    auto* journalList = openFromMenu<frmListPartidaContable>("mnuMovPartidasContables");
    ASSERT_NE(journalList, nullptr);
    EXPECT_EQ(journalList->windowTitle(), QStringLiteral("Partidas contables"));
    window->RouteCommand(QStringLiteral("New"));
    EXPECT_TRUE(journalList->editor()->isShown());
    EXPECT_EQ(journalList->editor()->windowTitle(), QStringLiteral("ADICION"));
    journalList->editor()->hideWindow();

    // With no entry there is nothing to print: the person is told so, and nothing is asked.
    // Printing the selected entries asks first; answered No, nothing is printed.
    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(journalList->parentWidget()));
    window->RouteCommand(QStringLiteral("Print"));
    EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::NoRowText});
    // Without this the texts checked after the second Print would still hold the message of the
    // first.
    env.prompter->clear();
    addEntry(QStringLiteral("1"), QDate::currentDate(), QStringLiteral("pago"), "10");
    // The test selects nothing itself: the entry that arrives in the empty open list has to end up
    // selected, and Print then has something to work on.
    ASSERT_EQ(journalList->selectedKeys().size(), 1);
    window->RouteCommand(QStringLiteral("Print"));
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Esta seguro de imprimir?")});

    // Opening the chart again reuses its window.
    EXPECT_EQ(openFromMenu<frmListCuentaContable>("mnuCatCatalogoCuentas"), chartList);
    // "Cerrar" only hides a list.
    chartList->button(QStringLiteral("Command4"))->click();
    EXPECT_FALSE(chartList->isShown());
    // The same pointer after "Cerrar" shows that the window was hidden and not destroyed.
    EXPECT_EQ(openFromMenu<frmListCuentaContable>("mnuCatCatalogoCuentas"), chartList);
}

// Every button of the journal list answers a letter of its own, one no menu of the main window takes.
TEST_F(LedgerLists, EveryJournalListButtonHasALetterOfItsOwn)
{
    auto* journalList = openFromMenu<frmListPartidaContable>("mnuMovPartidasContables");
    ASSERT_NE(journalList, nullptr);
    QSet<QChar> menus;
    for (const QAction* menu : window->menuBar()->actions())
        menus.insert(altLetterOf(menu->text()));
    EXPECT_EQ(journalList->button(QStringLiteral("Command6"))->text(), QStringLiteral("Vista &Previa"));
    QSet<QChar> taken;
    // findChildren searches the whole tree below the list, so buttons nested in inner panels are
    // checked too.
    for (QPushButton* button : journalList->findChildren<QPushButton*>()) {
        const QChar letter = altLetterOf(button->text());
        // A null letter means the text marks no Alt key. These checks are EXPECTs, so one run
        // reports every button that fails.
        EXPECT_FALSE(letter.isNull()) << button->text().toStdString();
        // Alt+C is Cerrar's everywhere, before the menu's.
        EXPECT_TRUE(!menus.contains(letter) || letter == u'C') << button->text().toStdString();
        EXPECT_FALSE(taken.contains(letter)) << button->text().toStdString();
        taken.insert(letter);
    }
}

TEST_F(LedgerLists, TheJournalListFollowsItsTabsAndAFilterHoldsForOneFill)
{
    addEntry(QStringLiteral("1"), QDate(year, 1, 31), QStringLiteral("pago enero"), "10");
    addEntry(QStringLiteral("2"), QDate(year, 1, 15), QStringLiteral("cobro enero"), "20");
    addEntry(QStringLiteral("1"), QDate(year, 2, 10), QStringLiteral("pago febrero"), "30");
    // Set before the list opens, because the list takes its first month tab from the working
    // month.
    workingPeriod().setWorkingMonth(1);
    auto* list = openFromMenu<frmListPartidaContable>("mnuMovPartidasContables");
    ASSERT_NE(list, nullptr);
    // A tab's index is its month less one: January is 0, December 11. Index 12 shows the entries
    // of all months.
    EXPECT_EQ(list->monthTabs()->currentIndex(), 0);
    EXPECT_EQ(concepts(*list), (QStringList{"cobro enero", "pago enero"}));

    list->monthTabs()->setCurrentIndex(1);
    EXPECT_EQ(concepts(*list), QStringList{"pago febrero"});
    // Choosing a month tab also moves the working month.
    EXPECT_EQ(workingPeriod().workingDate().month(), 2);
    list->monthTabs()->setCurrentIndex(12);
    EXPECT_EQ(list->rows().rowCount(), 3);
    // The tab for all months stands for no single month, so the working month stays at February.
    EXPECT_EQ(workingPeriod().workingDate().month(), 2);
    list->typeTabs()->setCurrentIndex(2);  // "Egreso"
    EXPECT_EQ(concepts(*list), QStringList{"cobro enero"});
    // Back to entries of every type, or the filter below would search the type 2 entry alone.
    list->typeTabs()->setCurrentIndex(0);

    // "Concepto" "Igual" pago: the entries whose concept holds it, for this fill only.
    onNextModal([](QWidget& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("Filtro1"))->setCurrentIndex(3);
        dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("pago"));
        dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    // Filter runs the dialog, and the handler registered above fills it in and accepts it. All
    // months are still shown, so matches from January and February both appear.
    list->Filter();
    EXPECT_EQ(concepts(*list), (QStringList{"pago enero", "pago febrero"}));
    list->monthTabs()->setCurrentIndex(0);
    // Changing the tab fills the list anew without the filter. Were it still in force, only "pago
    // enero" would be left and the count would be 1.
    EXPECT_EQ(list->rows().rowCount(), 2);

    // The totals of the selected rows.
    selectAll(*list);
    QStringList shown;
    onNextModal([&](QWidget& box) {
        for (const char* name : {"Label2", "Label22", "Label4", "Label24", "Label25"})
            shown << box.findChild<QLabel*>(QString::fromLatin1(name))->text();
        box.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    list->Totalizar();
    // Two rows are selected, with entries of 10 and 20, hence 30.00 for debits and 30.00 for
    // credits.
    EXPECT_EQ(shown, (QStringList{"Registros Totalizados: ", "2", "Total cargos", "30.00", "30.00"}));

    // A copy of January's 31st pasted under February lands on its last day, with a new number.
    list->selectKey(list->rows().row(list->rows().rowCount() - 1).key);
    // A new clipboard, so Paste finds only what this test copies.
    basMainSystem().gClipboard = std::make_shared<AppClipboard>();
    // Leaves "pago enero" as the one selected row, and so the one entry copied. The loop finds it
    // by its concept, as its key was given when it was stored.
    list->listView()->selectionModel()->clearSelection();
    for (int row = 0; row < list->rows().rowCount(); ++row) {
        if (list->rows().row(row).cells.value(3) == QStringLiteral("pago enero"))
            list->selectKey(list->rows().row(row).key);
    }
    list->Copy();
    // The month shown at the time of pasting decides the date of the copy, so the tab changes
    // between Copy and Paste.
    list->monthTabs()->setCurrentIndex(1);
    list->Paste();
    EXPECT_EQ(concepts(*list), (QStringList{"pago enero", "pago febrero"}));
    // February has 28 or 29 days depending on the year, so the expected day is worked out: the
    // 31st becomes the 28th in a common year.
    const QDate lastOfFebruary(year, 2, QDate(year, 2, 1).daysInMonth());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas WHERE Fecha = '%1' AND Tipo = '1'")
                        .arg(lastOfFebruary.toString(Qt::ISODate))),
              1);
    // Three entries added above and one pasted.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas")), 4);

    // Something that is not an entry is refused item by item.
    basMainSystem().gClipboard->Append(AppClipboard::MakeItem(99, nullptr));
    env.prompter->clear();
    list->Paste();
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("No puede pegarlo en este lugar")});
}

// Under "Todos" the entries run by date (then type and number); one added
// meanwhile stands where a fill, this workstation's F9 or another's, puts it.
TEST_F(LedgerLists, TheJournalListRunsByDateAndANewEntryStandsWhereAFillPutsIt)
{
    addEntry(QStringLiteral("3"), QDate(year, 1, 20), QStringLiteral("b"), "10");
    addEntry(QStringLiteral("3"), QDate(year, 1, 5), QStringLiteral("a"), "10");
    addEntry(QStringLiteral("1"), QDate(year, 2, 1), QStringLiteral("c"), "10");
    auto* list = openFromMenu<frmListPartidaContable>("mnuMovPartidasContables");
    ASSERT_NE(list, nullptr);
    list->monthTabs()->setCurrentIndex(12);
    // Keeps the order of the rows, which the sorted result of concepts would hide.
    const auto shown = [list] {
        QStringList texts;
        for (int row = 0; row < list->rows().rowCount(); ++row)
            texts << list->rows().row(row).cells.value(3);
        return texts;
    };
    EXPECT_EQ(shown(), (QStringList{"a", "b", "c"}));
    addEntry(QStringLiteral("1"), QDate(year, 1, 20), QStringLiteral("d"), "10");
    // "d" and "b" share 20 January. Type 1 comes before type 3, so "d" stands first although it
    // was added last.
    EXPECT_EQ(shown(), (QStringList{"a", "d", "b", "c"})) << "a type before on the same day";
    list->FillList();
    EXPECT_EQ(shown(), (QStringList{"a", "d", "b", "c"}));
}

// An unbalanced entry (stored so by an import; the editor saves none) is red
// and shows its debit total in "Valor", the column the filter's "Valor"
// compares, whether a fill or one of the journal's events wrote its row.
TEST_F(LedgerLists, AJournalRowIsTheSameWhicheverWayItWasWritten)
{
    // Written by SQL, since addEntry makes balanced entries only. Amounts are stored in
    // ten-thousandths: 1000000 is 100.00 of debits and 600000 is 60.00 of credits, which leaves
    // the entry 40.00 out of balance.
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES"
                                   " ('DESCUADRE', '       7', '1', '%1', 1000000, 600000, 'descuadrada')")
                        .arg(QDate(year, 3, 5).toString(Qt::ISODate)));
    workingPeriod().setWorkingMonth(3);
    auto* list = openFromMenu<frmListPartidaContable>("mnuMovPartidasContables");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().rowCount(), 1);
    // A copy, so the row and its key outlive the removal of the row in the loop below.
    const ListRow filled = list->rows().row(0);
    EXPECT_EQ(filled.cells.value(4), QStringLiteral("100.00"));
    EXPECT_TRUE(filled.red);

    const auto entry = journal().Item(QStringLiteral("DESCUADRE"));
    ASSERT_NE(entry, nullptr);
    // ChangeItem goes first, while the filled row is still there to be rewritten. For NewItem the
    // row is removed beforehand, so the one row counted afterwards can only come from that event.
    for (const bool added : {false, true}) {
        if (added) {
            list->rows().removeRowOf(filled.key);
            Q_EMIT journal().NewItem(entry);
        } else {
            Q_EMIT journal().ChangeItem(entry);
        }
        ASSERT_EQ(list->rows().rowCount(), 1) << added;
        EXPECT_EQ(list->rows().row(0).cells, filled.cells) << added;
        EXPECT_EQ(list->rows().row(0).red, filled.red) << added;
    }
}

TEST_F(LedgerLists, TheChartListFiltersOnceAndFollowsItsAccounts)
{
    auto* list = openFromMenu<frmListCuentaContable>("mnuCatCatalogoCuentas");
    ASSERT_NE(list, nullptr);
    onNextModal([](QWidget& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("Filtro1"))->setCurrentIndex(2);
        dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("11"));
        dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    list->Filter();
    // Of the codes 1, 11, 110, 2 and 210, the text "11" matches 11 and 110.
    EXPECT_EQ(list->rows().rowCount(), 2);
    list->FillList();
    EXPECT_EQ(list->rows().rowCount(), 5);

    // Rows follow the chart's events, and an account in use is never removed.
    addAccount(QStringLiteral("111"), QStringLiteral("Caja chica"), 2);
    QStringList codes;
    // The codes are trimmed because the cells may carry padding that the expected list leaves out.
    for (int row = 0; row < list->rows().rowCount(); ++row)
        codes << list->rows().cell(row, 0).trimmed();
    // Codes are ordered as text, so 110 and 111 come before 2; by number, 2 would be second.
    EXPECT_EQ(codes, QStringLiteral("1 11 110 111 2 210").split(u' ')) << "in code order";
    addEntry(QStringLiteral("1"), QDate(year, 3, 1), QStringLiteral("compra"), "5");
    // The entry just added has a line on account 110. The removal throws and the list keeps its
    // six rows, whereas 111 has no lines and can go.
    EXPECT_THROW(chart().Remove(QStringLiteral("110")), NvError);
    EXPECT_EQ(list->rows().rowCount(), 6);
    EXPECT_EQ(chart().Remove(QStringLiteral("111")), 1);
    EXPECT_EQ(list->rows().rowCount(), 5);

    workingPeriod().setWorkingMonth(3);
    selectAll(*list);
    QStringList shown;
    onNextModal([&](QWidget& box) {
        shown << box.findChild<QLabel*>(QStringLiteral("Label22"))->text()
              << box.findChild<QLabel*>(QStringLiteral("Label24"))->text();
        box.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    list->Totalizar();
    // value(0) gives an empty string if the dialog never appeared, so the test fails on the
    // comparison and not on an index out of range.
    EXPECT_EQ(shown.value(0), QStringLiteral("5"));
}

// Adds last year as a second year to switch to. The accounts go into the current year only, so
// last year's chart is empty.
class LedgerYears : public LedgerLists {
protected:
    void SetUp() override
    {
        // Has to be filled before the inherited set-up runs, for that is when the years are
        // prepared.
        olderYears = {QDate::currentDate().year() - 1};
        LedgerLists::SetUp();
    }
};

TEST_F(LedgerYears, OnlyAShownListFollowsAChangeOfYear)
{
    auto* chartList = openFromMenu<frmListCuentaContable>("mnuCatCatalogoCuentas");
    auto* journalList = openFromMenu<frmListPartidaContable>("mnuMovPartidasContables");
    ASSERT_TRUE(chartList && journalList);
    // Dated in the working month, the month the journal list is showing, so the row appears at
    // once.
    addEntry(QStringLiteral("1"), workingPeriod().workingDate(), QStringLiteral("de este anno"), "7");
    ASSERT_EQ(journalList->rows().rowCount(), 1);
    journalList->hideWindow();

    const auto& tavex = window->Tavex();
    tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(QDate::currentDate().year() - 1));
    EXPECT_EQ(chartList->rows().rowCount(), 0);
    // The hidden list still holds the row of the year just left. It is opening it again, below,
    // that fills it from the new year and empties it.
    EXPECT_EQ(journalList->rows().rowCount(), 1);
    EXPECT_EQ(openFromMenu<frmListPartidaContable>("mnuMovPartidasContables"), journalList);
    EXPECT_EQ(journalList->rows().rowCount(), 0);
}

// A change of year leaves the former year's month behind: the journal list
// left on "Diciembre" shows the month the new year's entries are in.
TEST_F(LedgerYears, AChangeOfYearShowsTheMonthTheEntriesAreIn)
{
    auto* journalList = openFromMenu<frmListPartidaContable>("mnuMovPartidasContables");
    ASSERT_NE(journalList, nullptr);
    const auto& tavex = window->Tavex();
    const auto toYear = [&](int chosen) { tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(chosen)); };
    const int thisYear = QDate::currentDate().year();
    // The switch comes before the script because gAnno's connection belongs to the open year, and
    // the entry must land in last year's data.
    toYear(thisYear - 1);
    // Picks a month other than the working one: May when that is March, otherwise March. A list
    // that merely kept the working month would therefore show no entry.
    const int entryMonth = workingPeriod().workingDate().month() == 3 ? 5 : 3;
    test::runScript(
        *basMainSystem().gAnno->Connection(),
        QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES"
                       " ('ANTERIOR', '       1', '1', '%1', 0, 0, 'del anno anterior')")
            .arg(QDate(thisYear - 1, entryMonth, 10).toString(Qt::ISODate)));
    toYear(thisYear);
    journalList->monthTabs()->setCurrentIndex(11);
    // The tab index counts from 0 and selectedMonth from 1, so index 11 is month 12.
    ASSERT_EQ(journalList->selectedMonth(), 12);

    toYear(thisYear - 1);
    EXPECT_EQ(journalList->selectedMonth(), entryMonth);
    EXPECT_EQ(journalList->monthTabs()->currentIndex(), entryMonth - 1);
    EXPECT_EQ(concepts(*journalList), QStringList{QStringLiteral("del anno anterior")});
}

// Today's month lies outside another year: the journal list of that year
// opens on the month of its latest entry (and makes it the working month);
// in today's year it opens on the working month.
TEST_F(LedgerYears, AListOfAnotherYearOpensOnTheMonthOfItsLatestEntry)
{
    const auto& tavex = window->Tavex();
    const auto toYear = [&](int chosen) { tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(chosen)); };
    const int thisYear = QDate::currentDate().year();
    const int working = workingPeriod().workingDate().month();
    QList<int> months;
    // Collects the two lowest months that differ from the working one, in rising order: 2 and 3
    // when it is January, 1 and 3 when it is February, 1 and 2 from March on.
    for (int month = 1; months.size() < 2; ++month)
        if (month != working)
            months << month;
    // The control text is used twice, as key and as concept, so the concepts shown name the entry.
    // The connection is looked up at each call and follows the year open at that moment.
    const auto insertEntry = [](const QString& control, const QDate& day) {
        test::runScript(*basMainSystem().gAnno->Connection(),
                        QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) "
                                       "VALUES ('%1', '       1', '1', '%2', 0, 0, '%1')")
                            .arg(control, day.toString(Qt::ISODate)));
    };
    toYear(thisYear - 1);
    // The later entry is stored first and has the lower day of the month, 10 against 12, so
    // neither the order of storing nor the day alone can lead to the right month.
    insertEntry(QStringLiteral("LATER"), QDate(thisYear - 1, months[1], 10));
    insertEntry(QStringLiteral("EARLIER"), QDate(thisYear - 1, months[0], 12));
    auto* journalList = openFromMenu<frmListPartidaContable>("mnuMovPartidasContables");
    ASSERT_NE(journalList, nullptr);
    EXPECT_EQ(journalList->selectedMonth(), months[1]);
    EXPECT_EQ(concepts(*journalList), QStringList{QStringLiteral("LATER")});
    EXPECT_EQ(workingPeriod().workingDate().month(), months[1]);

    journalList->hideWindow();
    toYear(thisYear);
    // This year gets an entry outside the working month too. A list that went by the latest entry
    // here as well would open on the wrong tab.
    insertEntry(QStringLiteral("OTRO MES"), QDate(thisYear, months[0], 12));
    // Opening last year's list moved the working month, so it is put back before the list is
    // opened for this year.
    workingPeriod().setWorkingMonth(working);
    EXPECT_EQ(openFromMenu<frmListPartidaContable>("mnuMovPartidasContables"), journalList);
    EXPECT_EQ(journalList->selectedMonth(), working);
}

}  // namespace
}  // namespace nv
