/*
 * Drives the posting template editor, the template list and the batch dialog through their real
 * controls, over a store trimmed to its first four templates. The windows block while they are
 * open, so a test first queues the prompter's answers and a step for the modal window, then opens
 * the window; the step types, clicks and closes it. Once the call returns, the test reads the
 * store and the questions asked. Most state is shared through the fixture: the editor and the list
 * work on the same store, which hands out the next code, 05, for a new template.
 */
#include "accounting/link/JournalLink.h"
#include "accounting/link/clsEstilos.h"
#include "app/ledger/frmDlgGenerarPartidas.h"
#include "app/ledger/frmListEstilos.h"
#include "app/ledger/frmOpenEstilos.h"
#include "controls/grid/Grid.h"
#include "controls/lists/SelectedRow.h"
#include "controls/lists/ShownVersions.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/ledger/tests/LedgerFixture.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/DataFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextDocument>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace nv::test {
namespace {

using EstiloPtr = std::shared_ptr<clsEstilo>;

// Runs `step` on the modal window once it shows.
void whenShown(std::function<void(QWidget&)> step)
{
    // The zero timer fires when an event loop next runs, which is the modal window's own, so this
    // must be called before the call that opens the window. Without a modal window the step would
    // be skipped unnoticed, hence the explicit failure.
    QTimer::singleShot(0, [step = std::move(step)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        step(*modal);
    });
}

// Finds a control by object name and type together, so a control of that name but another class
// counts as missing. Throwing spares the callers a null check.
template <class T>
T& child(const QWidget& window, const char16_t* name)
{
    T* found = window.findChild<T*>(QString::fromUtf16(name));
    if (!found)
        throw std::runtime_error("no such control");
    return *found;
}

// The template windows over the store of the ledger company.
class PostingWindowsTest : public LedgerTest {
protected:
    // Codes compare as text, so with two digits everything after "04" goes. That makes "05" the
    // next free code, which the tests count on. The editor gets its catalog last, once the store
    // is trimmed.
    void SetUp() override
    {
        LedgerTest::SetUp();
        m_store = clsEstilos::openFor(company().shared_from_this());
        for (const EstiloListRow& row : m_store->GETRecordSet())
            if (row.estilo > u"04")
                m_store->Remove(row.estilo);
        m_editor.setCatalog(m_store.get());
    }

    // Stores template 05 with lines on accounts 1001, 1002 and so on: a count of 16 ends at 1016.
    // It returns what the store gives back for the code, not the object built here.
    EstiloPtr storedWithLines(int count)
    {
        auto estilo = std::make_shared<clsEstilo>();
        estilo->setEstilo(u"05"_qs);
        estilo->setNombre(u"Largo"_qs);
        for (int i = 1; i <= count; ++i) {
            auto line = std::make_shared<clsEstiloItem>();
            line->setEstilo(u"05"_qs);
            line->setCuenta(QString::number(1000 + i));
            line->setCargos(u"$TOTAL"_qs);
            estilo->EstiloItems()->add(line);
        }
        m_store->add(estilo);
        return m_store->Item(u"05"_qs);
    }

    // Keeps the order of the lines, so that tests can compare positions as well as contents.
    static QStringList accountsOf(const clsEstilo& estilo)
    {
        QStringList accounts;
        for (const auto& line : *estilo.EstiloItems())
            accounts << line->Cuenta();
        return accounts;
    }

    // The order of these members matters. The scope is built from the prompter, and the editor
    // holds a plain pointer to the store, so it is declared after the store in order to be
    // destroyed before it.
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
    std::shared_ptr<clsEstilos> m_store;
    frmOpenEstilos m_editor;
};

TEST_F(PostingWindowsTest, ANewTemplateIsTypedAndSavedUnderTheNextCode)
{
    m_prompter->thenAnswer(Prompter::Answer::Yes);
    whenShown([](QWidget& window) {
        EXPECT_EQ(child<QLineEdit>(window, u"txtEstilo").text(), u"05"_qs);
        EXPECT_FALSE(child<QLineEdit>(window, u"txtEstilo").isEnabled());
        child<QLineEdit>(window, u"txtNombre").setText(u"Ventas"_qs);
        child<QLineEdit>(window, u"txtConcepto").setText(u"Venta @DOCUMENTO"_qs);
        Grid& grid = child<Grid>(window, u"Grid1");
        grid.setTextmatrix(1, 1, u"1101"_qs);
        grid.setTextmatrix(1, 3, u"$TOTAL"_qs);
        grid.setTextmatrix(3, 1, u"4101"_qs);
        grid.setTextmatrix(3, 4, u"$TOTAL"_qs);
        child<QCheckBox>(window, u"chkShowme").setChecked(true);
        child<QPushButton>(window, u"Command1").click();
    });
    const EstiloPtr added = m_editor.add();
    ASSERT_TRUE(added);
    const EstiloPtr stored = m_store->Item(u"05"_qs);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Nombre(), u"Ventas"_qs);
    EXPECT_EQ(stored->ShowMe(), u"1"_qs);
    EXPECT_EQ(accountsOf(*stored), (QStringList{u"1101"_qs, u"4101"_qs}));
    EXPECT_EQ(stored->EstiloItems()->Item(2)->Abonos(), u"$TOTAL"_qs);
    EXPECT_EQ(m_prompter->asked().first().text, u"Desea guardar el registro"_qs);
}

// Types `keys` into whatever has the focus: a text, or "\t" for Tab.
void typeInFocus(const QStringList& keys)
{
    // The focus is looked up again for each entry because a Tab moves it to another box or cell.
    for (const QString& key : keys) {
        if (key == u"\t")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            QTest::keyClicks(QApplication::focusWidget(), key);
    }
}

// A template saved from its last credit cell leaves the grid there; the next
// new one still starts its lines on the first row's account, so the cells
// typed after the concept land where they are meant. Ctrl+G saves as "Guardar".
TEST_F(PostingWindowsTest, ANewTemplatesLinesStartOnTheFirstAccountAndCtrlGSavesThem)
{
    m_editor.setChart(&journal().catalogo());
    // The entries walk the grid cell by cell. After the first $TOTAL, one Tab reaches the empty
    // credit cell and the next reaches the account of row 2. There, two Tabs after COBRO pass over
    // the charge, so the last $TOTAL lands in the credit column.
    const QStringList lines{u"1101"_qs, u"\t"_qs, u"COBRO"_qs, u"\t"_qs, u"$TOTAL"_qs, u"\t"_qs, u"\t"_qs,
                            u"4101"_qs, u"\t"_qs, u"COBRO"_qs, u"\t"_qs, u"\t"_qs, u"$TOTAL"_qs};
    // Both rounds use the same editor, so the second one opens on whatever grid position the first
    // left behind. The first is stored as 05 and the second as 06.
    for (const char16_t* name : {u"Primero", u"Segundo"}) {
        m_prompter->thenAnswer(Prompter::Answer::Yes);
        whenShown([&](QWidget& window) {
            // focusWidget only reports a widget of the active window, so the dialog is made active
            // before any key goes to the focus.
            QApplication::setActiveWindow(&window);
            ASSERT_EQ(QApplication::focusWidget(), &child<QLineEdit>(window, u"txtNombre"));
            typeInFocus({QString::fromUtf16(name), u"\t"_qs, u"Cobro @DOCUMENTO"_qs, u"\t"_qs});
            typeInFocus(lines);
            // Saved from the last credit cell, as a person stops typing there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
            EXPECT_FALSE(window.isVisible()) << "Ctrl+G asked and saved";
            // Reached only when the save did not close the window; rejecting it lets add() return
            // instead of waiting on an open dialog.
            if (window.isVisible())
                static_cast<QDialog&>(window).reject();
        });
        m_editor.add();
    }
    ASSERT_EQ(m_prompter->asked().size(), 2);
    EXPECT_EQ(m_prompter->asked().last().text, u"Desea guardar el registro"_qs);
    // Equal lines under both codes show that the second template's cells did not shift: a wrong
    // starting cell would move the accounts out of column 1.
    for (const char16_t* code : {u"05", u"06"}) {
        const EstiloPtr stored = m_store->Item(QString::fromUtf16(code));
        ASSERT_TRUE(stored) << QString::fromUtf16(code).toStdString();
        ASSERT_EQ(accountsOf(*stored), (QStringList{u"1101"_qs, u"4101"_qs})) << QString::fromUtf16(code).toStdString();
        EXPECT_EQ(stored->EstiloItems()->Item(1)->Concepto(), u"COBRO"_qs);
        EXPECT_EQ(stored->EstiloItems()->Item(1)->Cargos(), u"$TOTAL"_qs);
        EXPECT_EQ(stored->EstiloItems()->Item(2)->Cargos(), QString());
        EXPECT_EQ(stored->EstiloItems()->Item(2)->Abonos(), u"$TOTAL"_qs);
    }
    EXPECT_EQ(m_store->Item(u"06"_qs)->Nombre(), u"Segundo"_qs);
}

// A line's account must give one: an account of the chart, a name F2 lists or
// a code with segment runs. Any other is refused on save, naming the line, with
// the focus on its account and nothing stored.
TEST_F(PostingWindowsTest, ALineWhoseAccountGivesNoneIsRefusedOnSaveNamingIt)
{
    m_editor.setChart(&journal().catalogo());
    auto estilo = std::make_shared<clsEstilo>();
    estilo->setEstilo(u"05"_qs);
    estilo->setNombre(u"Cobros"_qs);
    auto first = std::make_shared<clsEstiloItem>();
    first->setEstilo(u"05"_qs);
    first->setCuenta(u"1101"_qs);
    first->setCargos(u"$TOTAL"_qs);
    estilo->EstiloItems()->add(first);
    m_store->add(estilo);
    const struct {
        const char16_t* account;
        bool refused;
    } cases[] = {{u"9999", true},     {u"$TOTAL", true}, {u"#CLIENTE3", true}, {u"#CLIENTE", false},
                 {u"41BB01", false}, {u"1102", false}};
    for (const auto& c : cases) {
        const QString account = QString::fromUtf16(c.account);
        // A refusal is a message answered with Ok, while an accepted account leads to the save
        // question, answered with Yes.
        m_prompter->thenAnswer(c.refused ? Prompter::Answer::Ok : Prompter::Answer::Yes);
        whenShown([&](QWidget& window) {
            Grid& grid = child<Grid>(window, u"Grid1");
            grid.setTextmatrix(2, 1, account);
            grid.setTextmatrix(2, 4, u"$TOTAL"_qs);
            child<QPushButton>(window, u"Command1").click();
            EXPECT_EQ(window.isVisible(), c.refused) << account.toStdString();
            if (window.isVisible()) {
                // The refusal has to move the grid's position, since the cells were filled through
                // setTextmatrix and not by moving to them.
                EXPECT_EQ(grid.Row(), 2);
                EXPECT_EQ(grid.Col(), 1);
                static_cast<QDialog&>(window).reject();
            }
        });
        // The template is fetched afresh for each case, so it opens with what the previous case
        // really stored.
        m_editor.Edit(m_store->Item(u"05"_qs));
        const QStringList stored = accountsOf(*m_store->Item(u"05"_qs));
        if (c.refused) {
            EXPECT_EQ(m_prompter->asked().last().text,
                      u"La cuenta \"%1\" de la linea 2 no existe en el catalogo de cuentas ni es un nombre de la "
                      u"lista (F2): escriba una cuenta del catalogo o elija un nombre con F2"_qs.arg(account));
            EXPECT_EQ(stored.size(), 1) << account.toStdString();
        } else {
            EXPECT_EQ(stored, (QStringList{u"1101"_qs, account})) << account.toStdString();
        }
    }
}

TEST_F(PostingWindowsTest, EveryLineOfALongTemplateIsShownAndEdited)
{
    // Sixteen lines fill rows 1 to 16, and row 17 must exist for a new line. Counting from row 0,
    // that takes at least 18 rows.
    const EstiloPtr estilo = storedWithLines(16);
    m_prompter->thenAnswer(Prompter::Answer::Yes);
    whenShown([](QWidget& window) {
        Grid& grid = child<Grid>(window, u"Grid1");
        EXPECT_GE(grid.bgRowCount(), 18);
        EXPECT_EQ(grid.textmatrix(16, 1), u"1016"_qs);
        grid.setTextmatrix(2, 1, QString());   // cleared: the line goes
        grid.setTextmatrix(16, 1, u"5101"_qs);  // changed in place
        grid.setTextmatrix(17, 1, u"4101"_qs);  // a new line after the last
        child<QPushButton>(window, u"Command1").click();
    });
    m_editor.Edit(estilo);
    const EstiloPtr stored = m_store->Item(u"05"_qs);
    const QStringList accounts = accountsOf(*stored);
    // One line cleared and one added leave 16 again. Without account 1002 the later lines move up
    // by one: row 3 becomes accounts[1], row 16 becomes accounts[14], and the new row 17 becomes
    // accounts[15].
    ASSERT_EQ(accounts.size(), 16);
    EXPECT_EQ(accounts[0], u"1001"_qs);
    EXPECT_EQ(accounts[1], u"1003"_qs);
    EXPECT_EQ(accounts[14], u"5101"_qs);
    EXPECT_EQ(accounts[15], u"4101"_qs);
}

TEST_F(PostingWindowsTest, AmountFormulasAreCheckedAndLinesNeedAnAccount)
{
    Grid& grid = *m_editor.grid();
    // An empty formula passes, since a line may leave the amount blank. The refused ones include a
    // trailing operator, an open parenthesis and a comma within a number.
    const struct {
        const char16_t* formula;
        bool refused;
    } cases[] = {{u"", false},      {u"$TOTAL *", true},        {u"($NETO", true},
                 {u"$NETO+$IVA", false}, {u"1,5", true}, {u"$NETO + $IVA *0.5", true}};
    for (const auto& c : cases) {
        grid.setTextmatrix(1, 4, QString::fromUtf16(c.formula));
        // Only a refusal shows a message, so only then is an answer queued; an extra one would be
        // left over for a later question.
        if (c.refused)
            m_prompter->thenAnswer(Prompter::Answer::Ok);
        qint16 row = 1;
        qint16 col = 4;
        bool cancel = false;
        // The signal is emitted by hand in place of leaving the cell. The handler reports its
        // refusal through cancel, which can be read as soon as emit returns.
        emit grid.ValidCell(row, col, cancel);
        EXPECT_EQ(cancel, c.refused) << QString::fromUtf16(c.formula).toStdString();
    }
    EXPECT_EQ(m_prompter->asked().first().text,
              u"Revise la sintaxis de la formula.\r\nverifique parentesis, signos al final, comas"_qs);

    // An account of nothing but blanks counts as no account, so the concept typed beside it is
    // cleared when the cell changes.
    grid.setTextmatrix(2, 1, u"   "_qs);
    grid.setTextmatrix(2, 2, u"Venta"_qs);
    qint16 row = 2;
    qint16 col = 2;
    emit grid.ChangeCell(row, col);
    EXPECT_TRUE(grid.textmatrix(2, 2).isEmpty());
}

TEST_F(PostingWindowsTest, TheFieldListOffersThePlaceholdersOfTheColumn)
{
    m_editor.show();
    Grid& grid = *m_editor.grid();
    auto& list = child<QListWidget>(m_editor, u"lstFunctions");
    // The last two cases differ only in the shift value: column 4 with key 70 opens the list for 2
    // but not for 3, so a further modifier must not trigger it.
    const struct {
        qint16 col;
        qint16 key;
        qint16 shift;
        const char16_t* first;  // empty: no list
    } cases[] = {{1, 70, 2, u"#EFECTIVO1"}, {2, 113, 0, u"@DOCUMENTO"}, {4, 70, 2, u"$TOTAL"}, {4, 70, 3, u""}};
    for (const auto& c : cases) {
        // Hidden before each case, so that a visible list can only come from the key just sent.
        list.hide();
        qint16 row = 1;
        qint16 col = c.col;
        qint16 key = c.key;
        qint16 shift = c.shift;
        emit grid.KeyDownCell(row, col, key, shift);
        const QString first = QString::fromUtf16(c.first);
        EXPECT_EQ(list.isVisible(), !first.isEmpty());
        if (!first.isEmpty()) {
            EXPECT_EQ(list.item(0)->text(), first);
        }
    }

    // Chosen into the conceptBox box: its text, one blank and the entry.
    auto& conceptBox = child<QLineEdit>(m_editor, u"txtConcepto");
    // The text already ends in a blank, so the result shows that no second one is added. The
    // shortcut is pressed in the name box, yet the entry goes to the concept box.
    conceptBox.setText(u"Venta "_qs);
    QTest::keyClick(&child<QLineEdit>(m_editor, u"txtNombre"), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(list.isVisible());
    // Rows of the list count from 0, so this is the second entry, @FECHA.
    list.setCurrentRow(1);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(conceptBox.text(), u"Venta @FECHA"_qs);
    EXPECT_FALSE(list.isVisible());
    m_editor.hide();
}

// F2 in a box or a cell of the lines lists the names of its kind, each whole
// and all at once, below where it was pressed; Esc gives the focus back there.
TEST_F(PostingWindowsTest, F2ListsTheNamesOfTheFocusedBoxWholeAndEscGivesTheFocusBack)
{
    m_editor.show();
    QApplication::setActiveWindow(&m_editor);
    Grid& grid = *m_editor.grid();
    auto& list = child<QListWidget>(m_editor, u"lstFunctions");
    auto& conceptBox = child<QLineEdit>(m_editor, u"txtConcepto");
    // The expected counts tie each column to its kind of name: the concept box and column 2 share
    // one list of 7, both amount columns share one of 9, and the accounts have 26.
    const struct {
        qint16 col;  // 0: the entry's concept box
        const char16_t* first;
        int count;
    } cases[] = {{0, u"@DOCUMENTO", 7}, {1, u"#EFECTIVO1", 26}, {2, u"@DOCUMENTO", 7}, {3, u"$TOTAL", 9},
                 {4, u"$TOTAL", 9}};
    for (const auto& c : cases) {
        if (c.col == 0)
            conceptBox.setFocus();
        else
            grid.SetFocusCell(1, c.col);
        // The control is taken after the focus has moved, as a grid cell may be edited in a child
        // widget rather than in the grid itself.
        QWidget* from = QApplication::focusWidget();
        ASSERT_NE(from, nullptr);
        QTest::keyClick(from, Qt::Key_F2);
        ASSERT_TRUE(list.isVisible()) << c.col;
        EXPECT_EQ(list.item(0)->text(), QString::fromUtf16(c.first)) << c.col;
        EXPECT_EQ(list.count(), c.count);
        // No name may be wider than the visible part of the list, or it would be cut off.
        for (int i = 0; i < list.count(); ++i)
            EXPECT_LE(list.fontMetrics().horizontalAdvance(list.item(i)->text()), list.viewport()->width())
                << list.item(i)->text().toStdString();
        // Lists of up to 9 names must fit without scrolling; the 26 account names are exempt from
        // this.
        if (c.count <= 9) {
            EXPECT_GE(list.viewport()->height(), list.count() * list.sizeHintForRow(0)) << c.col;
        }
        EXPECT_TRUE(m_editor.rect().contains(list.geometry())) << c.col;
        QTest::keyClick(&list, Qt::Key_Escape);
        EXPECT_FALSE(list.isVisible());
        if (c.col == 0) {
            EXPECT_EQ(QApplication::focusWidget(), &conceptBox);
        } else {
            // isAncestorOf is false for the grid itself, so this asks for the focus on a widget
            // inside it, and the column check shows that the cell is the one F2 was pressed in.
            EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget())) << c.col;
            EXPECT_EQ(grid.Col(), c.col);
        }
    }
    m_editor.hide();
}

// A new company's template shows the hint in its empty concept box; saved, the
// concept stays empty. Closed untouched, a template asks nothing; changed, it asks.
TEST_F(PostingWindowsTest, TheShippedHintIsShownNotStoredAndAnUntouchedTemplateClosesUnasked)
{
    EstiloPtr shipped = m_store->Item(u"03"_qs);
    ASSERT_TRUE(shipped);
    // The stored concept is the hint text itself. The window must recognise it and offer it as
    // placeholder text, leaving the box empty.
    ASSERT_EQ(shipped->Congra(), clsEmpresa::PostingConceptHint);
    whenShown([](QWidget& window) {
        auto& conceptBox = child<QLineEdit>(window, u"txtConcepto");
        EXPECT_EQ(conceptBox.text(), QString());
        EXPECT_EQ(conceptBox.placeholderText(), clsEmpresa::PostingConceptHint);
        child<QPushButton>(window, u"Command2").click();
    });
    m_editor.Edit(shipped);
    EXPECT_TRUE(m_prompter->asked().isEmpty()) << "an untouched template closes without a question";

    // Answers are used in order: No to the question about leaving, then Yes to the one about
    // saving.
    m_prompter->thenAnswer(Prompter::Answer::No).thenAnswer(Prompter::Answer::Yes);
    whenShown([](QWidget& window) {
        Grid& grid = child<Grid>(window, u"Grid1");
        grid.setTextmatrix(1, 1, u"11101"_qs);
        grid.setTextmatrix(1, 3, u"$TOTAL"_qs);
        child<QPushButton>(window, u"Command2").click();  // asked, "No": the lines stay
        EXPECT_TRUE(window.isVisible());
        child<QPushButton>(window, u"Command1").click();
    });
    m_editor.Edit(m_store->Item(u"03"_qs));
    ASSERT_EQ(m_prompter->asked().size(), 2);
    EXPECT_EQ(m_prompter->asked()[0].text, u"Desea salir "_qs);
    const EstiloPtr stored = m_store->Item(u"03"_qs);
    // Saving replaces the stored hint with the empty text of the box, so the hint does not end up
    // as a real concept.
    EXPECT_EQ(stored->Congra(), QString());
    EXPECT_EQ(accountsOf(*stored), QStringList{u"11101"_qs});
}

// Esc from a box or from the lines asks before typed work goes, and Enter on
// the question keeps the window with what was typed.
TEST_F(PostingWindowsTest, EscFromABoxOrTheLinesAsksAndEnterKeepsWhatWasTyped)
{
    whenShown([this](QWidget& window) {
        auto& conceptBox = child<QLineEdit>(window, u"txtConcepto");
        Grid& grid = child<Grid>(window, u"Grid1");
        conceptBox.setFocus();
        QTest::keyClicks(&conceptBox, u"Venta"_qs);
        grid.SetFocusCell(1, 1);
        QTest::keyClicks(QApplication::focusWidget(), u"1101"_qs);
        // The lines come first because the typing above left the focus in cell (1, 1); the second
        // round moves it to the concept box. Each Esc must leave both typed texts in place, the
        // cell's as well as the box's.
        for (const bool inLines : {true, false}) {
            if (!inLines)
                conceptBox.setFocus();
            m_prompter->thenAnswer(Prompter::Answer::No);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(window.isVisible()) << inLines;
            EXPECT_EQ(conceptBox.text(), u"Venta"_qs);
            EXPECT_EQ(grid.textmatrix(1, 1), u"1101"_qs);
        }
        // The window still holds unsaved text, so closing it asks a third time, and only this Yes
        // lets it go.
        m_prompter->thenAnswer(Prompter::Answer::Yes);
        child<QPushButton>(window, u"Command2").click();
    });
    m_editor.add();
    ASSERT_EQ(m_prompter->asked().size(), 3);
    for (const ScriptedPrompter::Question& asked : m_prompter->asked()) {
        EXPECT_EQ(asked.text, u"Desea salir "_qs);
        // Checks the question's own buttons: Enter must mean No, so a hasty Enter does not discard
        // the work.
        EXPECT_EQ(Prompter::enterAnswer(asked.buttons), Prompter::Answer::No);
    }
    EXPECT_FALSE(m_store->Item(u"05"_qs));
}

TEST_F(PostingWindowsTest, TheListFollowsTheStoreAndSortsByTheClickedColumn)
{
    frmListEstilos window;
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    whenShown([this, &window](QWidget& shown) {
        EXPECT_EQ(shown.windowTitle(), u"FORMATOS PARTIDAS"_qs);
        auto& list = child<QTreeWidget>(shown, u"ListView1");
        // Templates 01 to 04, which SetUp kept.
        EXPECT_EQ(list.topLevelItemCount(), 4);
        // The list has its first row selected from the start: what Abrir and Eliminar act on.
        ASSERT_TRUE(window.selected());
        EXPECT_EQ(window.selected()->Estilo(), list.topLevelItem(0)->text(0));
        // Added to the store while the list is open: the new row must appear without the window
        // being reopened.
        storedWithLines(1);
        EXPECT_EQ(list.topLevelItemCount(), 5);
        // End moves to the last row, the new 05, so the delete below hits that one and not the row
        // selected at the start.
        QTest::keyClick(&list, Qt::Key_End);
        ASSERT_TRUE(window.selected());
        EXPECT_EQ(window.selected()->Estilo(), u"05"_qs);
        child<QPushButton>(shown, u"Command3").click();  // asks, then removes
        EXPECT_EQ(list.topLevelItemCount(), 4);
        // The first click on the code column sorts upwards, with 01 on top, and the second turns
        // the order round, with 04 on top.
        emit list.header()->sectionClicked(0);
        EXPECT_EQ(list.topLevelItem(0)->text(0), u"01"_qs);
        emit list.header()->sectionClicked(0);
        EXPECT_EQ(list.topLevelItem(0)->text(0), u"04"_qs);
        child<QPushButton>(shown, u"Command4").click();
    });
    window.ListCatalog(*m_store);
    ASSERT_EQ(m_prompter->asked().size(), 1);
    // Asked about the template by what it is.
    EXPECT_EQ(m_prompter->asked().first().title, u"Eliminar formato de partida"_qs);
    EXPECT_TRUE(m_prompter->asked().first().text.startsWith(u"Desea Eliminar el formato de partida\n05 "_qs))
        << m_prompter->asked().first().text.toStdString();
}

// A delete handed the version a list showed compares it inside its own write:
// a template changed since (while the question was up) stays as the other left it.
TEST_F(PostingWindowsTest, ATemplatesDeleteRefusesAVersionTheStoreNoLongerHolds)
{
    storedWithLines(1);
    // Builds a new ShownVersions on each call, so it gives the version of template 05 as stored at
    // that moment.
    const auto version = [&] {
        ShownVersions shown;
        shown.setSource(m_store->Connection(), clsEstilos::records());
        shown.show({u"05"_qs});
        return shown.version(u"05"_qs);
    };
    const QByteArray shown = version();
    ASSERT_FALSE(shown.isEmpty());
    // Writes to the company file directly, not through m_store, and touches only a line of the
    // template. The version therefore has to cover the lines, not just the template's own row.
    test::runScript(*test::inspect(company().FileName()), u"UPDATE EstiloItems SET Concepto = 'OTRO' WHERE Estilo = '05'"_qs);
    // Stays empty if Remove does not throw, and the comparison with the message then fails.
    QString refused;
    try {
        m_store->Remove(u"05"_qs, shown);
    } catch (const NvError& error) {
        refused = error.description();
    }
    EXPECT_EQ(refused, SelectedRow::ChangedText);
    EXPECT_NE(m_store->Item(u"05"_qs), nullptr);
    // The same delete with a current version goes through, which shows that the outdated version
    // alone caused the refusal.
    m_store->Remove(u"05"_qs, version());
    EXPECT_EQ(m_store->Item(u"05"_qs), nullptr);
}

// Another workstation changes a template's lines (nothing the list shows)
// after the list showed it: "Abrir" and "Eliminar" are refused with the
// list's message, the template stays as the other left it.
TEST_F(PostingWindowsTest, TheListRefusesATemplateChangedSinceItShowedIt)
{
    storedWithLines(1);
    frmListEstilos window;
    const auto elsewhere = [&](const QString& sql) { test::runScript(*test::inspect(company().FileName()), sql); };
    whenShown([&](QWidget& shown) {
        auto& list = child<QTreeWidget>(shown, u"ListView1");
        QTest::keyClick(&list, Qt::Key_End);
        ASSERT_EQ(list.currentItem()->text(0), u"05"_qs);
        // Each command gets its own change just before its click, with a different text. The
        // second refusal thus cannot be a leftover of the first, even if the list was refreshed in
        // between.
        for (const char16_t* command : {u"Command2", u"Command3"}) {
            SCOPED_TRACE(QString::fromUtf16(command).toStdString());
            elsewhere(u"UPDATE EstiloItems SET Concepto = 'OTRO %1' WHERE Estilo = '05'"_qs.arg(QString::fromUtf16(command)));
            // Compared with the count after the click, this shows that the refusal is the only
            // thing asked: no delete question comes with it.
            const qsizetype asked = m_prompter->asked().size();
            m_prompter->thenAnswer(Prompter::Answer::Ok);
            child<QPushButton>(shown, command).click();
            ASSERT_EQ(m_prompter->asked().size(), asked + 1);
            EXPECT_EQ(m_prompter->asked().last().text, SelectedRow::ChangedText);
            EXPECT_FALSE(m_editor.isVisible());
            EXPECT_EQ(list.currentItem()->text(0), u"05"_qs);
        }
        child<QPushButton>(shown, u"Command4").click();
    });
    window.ListCatalog(*m_store);
    // The last text written from outside is still there, so neither command removed the template
    // or wrote over its line.
    EXPECT_EQ(test::scalar(*test::inspect(company().FileName()), u"SELECT Concepto FROM EstiloItems WHERE Estilo = '05'"_qs)
                  .textOr(),
              u"OTRO Command3"_qs);
}

TEST_F(PostingWindowsTest, TheBatchDialogProposesTheMonthAndLogsOneRun)
{
    int runs = 0;
    // Takes the place of the real run: it checks the period it is handed and reports one step of
    // progress. From 15 February 2024 the dialog must propose 1 to 29 February, the leap day
    // included.
    frmDlgGenerarPartidas dialog([&](const QDate& from, const QDate& to, const BatchProgress& progress) {
        ++runs;
        EXPECT_EQ(from, QDate(2024, 2, 1));
        EXPECT_EQ(to, QDate(2024, 2, 29));
        progress.log(u"proceso inicializado..."_qs);
        progress.start(1);
        progress.advance();
        progress.log(u"proceso finalizado..."_qs);
    });
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    whenShown([](QWidget& shown) {
        child<QPushButton>(shown, u"OKButton").click();
        // After a run the button and the start date are disabled, so the same dialog cannot start
        // a second one; runs is checked to be 1 at the end.
        EXPECT_FALSE(child<QPushButton>(shown, u"OKButton").isEnabled());
        EXPECT_FALSE(child<QDateEdit>(shown, u"DTPicker1").isEnabled());
        const QString log = child<QPlainTextEdit>(shown, u"txtLog").toPlainText();
        // Log lines carry a prefix ending in "| " before the text. The separator must have a line
        // before it and one after it, while the closing message must be the very last thing in the
        // log.
        EXPECT_TRUE(log.endsWith(u"| proceso finalizado..."_qs));
        EXPECT_TRUE(log.contains(u"\n-------------------------------\n"_qs));
        child<QPushButton>(shown, u"CancelButton").click();
    });
    dialog.GUIGeneratePartidas(QDate(2024, 2, 15));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m_prompter->asked().first().text, u"Proceso finalizado, verifique el resultado"_qs);
}

TEST_F(PostingWindowsTest, TheBatchDialogShowsItsWholeExplanationAndNoBusyBarWhenDone)
{
    // A period without documents: the bar never gets a step.
    frmDlgGenerarPartidas dialog([](const QDate&, const QDate&, const BatchProgress& progress) { progress.start(0); });
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    whenShown([](QWidget& shown) {
        const auto& info = child<QPlainTextEdit>(shown, u"Text1");
        // A plain text edit's document gives its height in lines, not pixels, so it is multiplied
        // by the line spacing before being compared with the viewport.
        EXPECT_LE(info.document()->size().height() * info.fontMetrics().lineSpacing(), info.viewport()->height())
            << "lines: " << info.document()->size().height();
        child<QPushButton>(shown, u"OKButton").click();
        // A progress bar whose range is 0 to 0 shows as endlessly busy, so after a run without
        // steps it has to be hidden. isHidden looks at the bar's own state, whatever its parents
        // show.
        EXPECT_TRUE(child<QProgressBar>(shown, u"ProgressBar1").isHidden());
        child<QPushButton>(shown, u"CancelButton").click();
    });
    dialog.GUIGeneratePartidas(QDate(2024, 2, 15));
}

}  // namespace
}  // namespace nv::test
