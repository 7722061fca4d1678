#include "app/ledger/frmListPartidaContable.h"
#include "app/ledger/frmOpenPartida.h"
#include "app/ledger/tests/LedgerWindowsFixture.h"
#include "testsupport/DataFixtures.h"
#include "controls/grid/Grid.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "testsupport/CompanyOpening.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace nv {
namespace {

class JournalEditor : public test::LedgerWindowsTest {
protected:
    void SetUp() override
    {
        LedgerWindowsTest::SetUp();
        addAccount(QStringLiteral("1"), QStringLiteral("Activo"), 1);
        addAccount(QStringLiteral("11"), QStringLiteral("Circulante"), 1);
        addAccount(QStringLiteral("110"), QStringLiteral("Caja"), 2);
        addAccount(QStringLiteral("111"), QStringLiteral("Bancos"), 2);
        addAccount(QStringLiteral("112"), QStringLiteral("Clientes"), 2);
        // Ctrl+F2, the journal's menu shortcut.
        key(Qt::Key_F2, Qt::ControlModifier);
        list = qobject_cast<frmListPartidaContable*>(window->mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(list, nullptr);
        editor = list->editor();
    }

    template <class T>
    T* control(const char* name) const
    {
        return editor->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }

    // From the date to the first account cell with Enter alone.
    void enterTheLines()
    {
        ASSERT_EQ(QApplication::focusWidget(), control<QDateEdit>("txtFecha"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), editor->grid()->editor(1));
    }
    // One line: account, concept, then the debit or the credit.
    void typeLine(const QString& account, const QString& lineConcept, const QString& debit, const QString& credit)
    {
        type(account);
        key(Qt::Key_Return);
        type(lineConcept);
        key(Qt::Key_Return);
        type(debit);
        key(Qt::Key_Return);
        if (debit.isEmpty()) {
            type(credit);
            key(Qt::Key_Return);
        }
    }

    frmListPartidaContable* list = nullptr;
    frmOpenPartida* editor = nullptr;
};

TEST_F(JournalEditor, ABalancedEntryIsTypedAndSavedByKeyboardAlone)
{
    list->button(QStringLiteral("Command1"))->click();
    ASSERT_TRUE(editor->isShown());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("ADICION"));
    const QString number = text("txtPartida");
    EXPECT_EQ(number, QStringLiteral("       1"));
    enterTheLines();

    typeLine(QStringLiteral("110"), QStringLiteral("Venta de contado"), QStringLiteral("1,000.10"), {});
    EXPECT_EQ(text("txtNombreCuenta"), QStringLiteral("Caja"));
    EXPECT_EQ(label("lblDifAbonos"), QStringLiteral("1,000.10"));
    EXPECT_FALSE(control<QPushButton>("Command1")->isEnabled());
    // The concept of the line above is proposed.
    typeLine(QStringLiteral("111"), QString(), QString(), QStringLiteral("600.05"));
    EXPECT_EQ(editor->grid()->textmatrix(2, 2), QStringLiteral("Venta de contado"));
    EXPECT_EQ(label("lblDifAbonos"), QStringLiteral("400.05"));
    typeLine(QStringLiteral("112"), QString(), QString(), QStringLiteral("400.05"));
    EXPECT_EQ(text("txtTotalCargos"), QStringLiteral("1,000.10"));
    EXPECT_EQ(text("TxtTotalAbonos"), QStringLiteral("1,000.10"));
    EXPECT_TRUE(label("lblDifAbonos").isEmpty());
    EXPECT_TRUE(control<QPushButton>("Command1")->isEnabled());

    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(editor->isShown());
    // The list the editor came from is active again, with the focus.
    ASSERT_NE(window->mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), list);
    EXPECT_TRUE(list->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == list);
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas WHERE Cargos = 10001000 AND Abonos = 10001000")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Detalles WHERE Abonos IN (6000500, 4000500)")), 2);
    // The general concept took the first line's concept; the list follows the new entry.
    ASSERT_EQ(list->rows().rowCount(), 1);
    const ListRow& row = list->rows().row(0);
    EXPECT_EQ(row.cells.value(3), QStringLiteral("Venta de contado"));
    EXPECT_EQ(row.cells.value(4), QStringLiteral("1,000.10"));
    EXPECT_FALSE(row.red);
}

// By keys, the empty account cell that takes the typing is outlined; Tab on it
// leaves the lines for the general concept, which then takes the typing, and
// the lines show no current cell any more.
TEST_F(JournalEditor, TheCellThatTakesTheKeysShowsAlsoOnAnEmptyLine)
{
    list->Add();
    enterTheLines();
    QLineEdit* account = editor->grid()->editor(1);
    const QColor outline = account->palette().color(QPalette::Active, QPalette::Highlight);
    const auto leftEdge = [account] { return account->grab().toImage().pixelColor(0, account->height() / 2); };
    EXPECT_EQ(leftEdge(), outline);
    key(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("TxtConGra"));
    EXPECT_NE(leftEdge(), outline);
    // The general concept is framed as the box that takes the keys, and the
    // account cell's key hint went with the focus.
    QWidget* general = QApplication::focusWidget();
    EXPECT_EQ(general->grab().toImage().pixelColor(0, general->height() / 2), outline);
    EXPECT_EQ(account->placeholderText(), QString());
    type(QStringLiteral("410110"));
    EXPECT_TRUE(editor->grid()->textmatrix(1, 1).isEmpty());
    EXPECT_EQ(control<QPlainTextEdit>("TxtConGra")->toPlainText(), QStringLiteral("410110"));
    editor->markClean();
}

// Another workstation stores the proposed number while this entry is typed:
// the entry is stored under the next free number and the person is told which.
// A number typed over the proposal that another entry holds is still refused.
TEST_F(JournalEditor, AProposalTakenMeanwhileIsStoredUnderTheNextNumberAndSaysWhich)
{
    const auto otherEntry = [this](const char* number) {
        chart().Connection()->executeScript(
            QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos) VALUES"
                           " ('%1', '%2', '1', '%3', 0, 0)")
                .arg(QStringLiteral("OTRA%1").arg(QLatin1String(number)).rightJustified(20),
                     QString::fromLatin1(number).rightJustified(8),
                     workingPeriod().workingDate().toString(Qt::ISODate)));
    };
    list->Add();
    ASSERT_EQ(text("txtPartida"), QStringLiteral("       1"));
    enterTheLines();
    typeLine(QStringLiteral("110"), QStringLiteral("Cobro"), QStringLiteral("10"), {});
    typeLine(QStringLiteral("111"), QString(), QString(), QStringLiteral("10"));
    otherEntry("1");
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(editor->isShown());
    EXPECT_EQ(env.prompter->texts(),
              QStringList{QStringLiteral("El número 1 lo tomó otro documento mientras editaba: "
                                         "este documento se guardó con el número 2")});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas WHERE Partida = '       2' AND Cargos = 100000")), 1);

    env.prompter->clear();
    list->Add();
    enterTheLines();
    typeLine(QStringLiteral("110"), QStringLiteral("Cobro"), QStringLiteral("10"), {});
    typeLine(QStringLiteral("111"), QString(), QString(), QStringLiteral("10"));
    control<QLineEdit>("txtPartida")->setText(QStringLiteral("       7"));
    otherEntry("7");
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(editor->isShown());
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Documento ya existe")});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas WHERE Cargos = 100000")), 1);
}

// The editor's widths are given in twips and converted once; its hidden first
// column is configured like the others without a report.
TEST_F(JournalEditor, TheLineColumnsOpenAtTheirWidthsWithoutReports)
{
    EXPECT_TRUE(env.errors->reports().isEmpty());
    list->Add();
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    const struct {
        qint16 col;
        int twipsWidth;
    } columns[] = {{0, 0}, {1, 1200}, {2, 4000}, {3, 1200}, {4, 1200}};
    const QTableView* view = editor->grid()->innerGrid();
    for (const auto& c : columns) {
        EXPECT_EQ(editor->grid()->colWidth(c.col), c.twipsWidth) << c.col;
        EXPECT_EQ(view->columnWidth(c.col), (c.twipsWidth + 7) / 15) << c.col;
        // The caption shows whole, without the blanks that placed it.
        const QString caption = view->model()->headerData(c.col, Qt::Horizontal).toString();
        EXPECT_EQ(caption, editor->grid()->ColHeader(c.col).trimmed());
        if (c.col > 0) {
            EXPECT_LE(view->fontMetrics().horizontalAdvance(caption), view->columnWidth(c.col)) << c.col;
        }
    }
}

TEST_F(JournalEditor, AnUnbalancedEntryIsNeverSaved)
{
    list->Add();
    enterTheLines();
    typeLine(QStringLiteral("110"), QStringLiteral("Cobro"), QStringLiteral("100"), {});
    typeLine(QStringLiteral("111"), QString(), QString(), QStringLiteral("99.99"));
    EXPECT_EQ(label("lblDifAbonos"), QStringLiteral("0.01"));
    // The red figure says what it is.
    EXPECT_TRUE(control<QLabel>("lblDiferencia")->isVisible());
    EXPECT_EQ(label("lblDiferencia"), QStringLiteral("Diferencia:"));
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("La partida no cuadra...")});
    EXPECT_TRUE(editor->isShown());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas")), 0);
    EXPECT_EQ(list->rows().rowCount(), 0);
}

// "Cerrar", "Sí" to saving, and the save refused: the lines go on as before.
TEST_F(JournalEditor, AfterARefusedSaveOnClosingAClickedCellTakesTheTyping)
{
    list->Add();
    enterTheLines();
    typeLine(QStringLiteral("110"), QStringLiteral("Cobro"), QStringLiteral("100"), {});
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    // A click on "Cerrar" takes the focus out of the lines first.
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    ASSERT_TRUE(editor->isShown());
    EXPECT_EQ(env.prompter->texts(),
              (QStringList{QStringLiteral("¿Desea guardar los cambios?"), QStringLiteral("La partida no cuadra...")}));

    QTableView* view = editor->grid()->innerGrid();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 2)).center());
    EXPECT_EQ(editor->grid()->Row(), 3);
    EXPECT_EQ(editor->grid()->Col(), 2);
    EXPECT_EQ(QApplication::focusWidget(), editor->grid()->editor(2));
    EXPECT_EQ(editor->grid()->editor(2)->y(), view->rowViewportPosition(2));
    type(QStringLiteral("Nota"));
    EXPECT_EQ(editor->grid()->textmatrix(3, 2), QStringLiteral("Nota"));
    EXPECT_EQ(editor->grid()->textmatrix(1, 2), QStringLiteral("Cobro"));
}

TEST_F(JournalEditor, AnAccountPickedFromTheListGoesIntoTheLine)
{
    const auto pick = [this](Qt::Key listKey, Qt::KeyboardModifiers modifiers) {
        onNextModal([](QWidget& dialog) {
            auto* rows = dialog.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
            for (int i = 0; i < rows->topLevelItemCount(); ++i)
                if (rows->topLevelItem(i)->text(0).trimmed() == QStringLiteral("111"))
                    rows->setCurrentItem(rows->topLevelItem(i));
            QTest::keyClick(rows, Qt::Key_Return);
        });
        key(listKey, modifiers);
        QApplication::setActiveWindow(window.get());  // off screen no window manager gives it back
    };
    // The empty account cell says its key; F4 there opens the list as Ctrl+F2 does.
    list->Add();
    enterTheLines();
    EXPECT_EQ(editor->grid()->editor(1)->placeholderText(), QStringLiteral("F4: lista"));
    pick(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(editor->grid()->text(1).trimmed(), QStringLiteral("111"));
    editor->markClean();

    list->Add();
    enterTheLines();
    pick(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(editor->grid()->text(1).trimmed(), QStringLiteral("111"));
    EXPECT_EQ(QApplication::focusWidget(), editor->grid()->editor(1));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor->grid()->editor(2));
    EXPECT_EQ(text("txtNombreCuenta"), QStringLiteral("Bancos"));
    type(QStringLiteral("Deposito"));
    EXPECT_EQ(editor->grid()->textmatrix(1, 2), QStringLiteral("Deposito"));
    // Ctrl+A is the cell's own (select all), never the main window's "Abrir empresa".
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(env.prompter->fileDialogs().isEmpty());
    EXPECT_EQ(editor->grid()->editor(2)->selectedText(), QStringLiteral("Deposito"));
    EXPECT_TRUE(editor->isShown());
}

// A new entry starts without the account name of the last one; a date of
// another year is refused with the reason.
TEST_F(JournalEditor, ANewEntryStartsCleanAndAnotherYearsDateIsExplained)
{
    list->Add();
    enterTheLines();
    typeLine(QStringLiteral("110"), QStringLiteral("Cobro"), QStringLiteral("100"), {});
    ASSERT_EQ(text("txtNombreCuenta"), QStringLiteral("Caja"));
    env.prompter->thenAnswer(Prompter::Answer::No);
    key(Qt::Key_Escape);
    ASSERT_FALSE(editor->isShown());
    list->Add();
    EXPECT_EQ(text("txtNombreCuenta"), QString());

    env.prompter->clear();
    auto* date = control<QDateEdit>("txtFecha");
    const QDate before = date->date();
    ASSERT_EQ(QApplication::focusWidget(), date);
    date->setCurrentSectionIndex(0);
    date->selectAll();
    type(QStringLiteral("0101") + QString::number(before.year() - 1));
    key(Qt::Key_Return);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("La fecha no corresponde al periodo")});
    EXPECT_EQ(date->date().year(), before.year());
}

// Two digits typed into the date as it opens are its day, as in every document editor.
TEST_F(JournalEditor, TwoDigitsTypedIntoTheDateAreItsDay)
{
    list->Add();
    auto* date = control<QDateEdit>("txtFecha");
    ASSERT_EQ(QApplication::focusWidget(), date);
    const QDate proposed = date->date();
    type(QStringLiteral("23"));
    key(Qt::Key_Return);
    EXPECT_EQ(date->date(), QDate(proposed.year(), proposed.month(), 23));
    EXPECT_TRUE(date->text().startsWith(QStringLiteral("23/"))) << date->text().toStdString();
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    editor->markClean();
    editor->hideWindow();
}

TEST_F(JournalEditor, EntriesAreEditedAndRemovedThroughTheList)
{
    list->Add();
    enterTheLines();
    typeLine(QStringLiteral("110"), QStringLiteral("Deposito"), QStringLiteral("50"), {});
    typeLine(QStringLiteral("111"), QString(), QString(), QStringLiteral("50"));
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(list->rows().rowCount(), 1);

    list->selectKey(list->rows().row(0).key);
    list->button(QStringLiteral("Command2"))->click();
    ASSERT_TRUE(editor->isShown());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("EDICION"));
    EXPECT_EQ(editor->grid()->textmatrix(2, 4), QStringLiteral("50.00"));
    // Editing keeps the Tab order of adding: the type takes no cheque, three Tabs from the date reach the lines.
    ASSERT_EQ(QApplication::focusWidget(), control<QDateEdit>("txtFecha"));
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor->grid()->editor(1))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    auto* general = editor->findChild<QWidget*>(QStringLiteral("TxtConGra"));
    general->setFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Deposito bancario"));
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(editor->isShown());
    EXPECT_EQ(list->rows().row(0).cells.value(3), QStringLiteral("Deposito bancario"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Detalles")), 2);

    env.prompter->thenAnswer(Prompter::Answer::Cancel);
    list->Remove();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas")), 1);
    const QString shownType = list->rows().row(0).cells.value(0);
    list->button(QStringLiteral("Command3"))->click();
    // The question keeps its words and names the entry it deletes, its type as the list shows it.
    const QStringList asked = env.prompter->texts().last().split(u'\n');
    EXPECT_EQ(asked.value(0), QStringLiteral("Desea eliminar esta partida"));
    EXPECT_TRUE(asked.value(1).startsWith(shownType + QStringLiteral(" # "))) << asked.join(u'|').toStdString();
    EXPECT_TRUE(asked.value(1).contains(QStringLiteral("Deposito bancario"))) << asked.join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas")), 0);
    EXPECT_EQ(list->rows().rowCount(), 0);
}

// A month closed to changes refuses the entry in plain words, with one button: no error box, the entry
// stays, and the focus goes to the date, so that Enter after the message moves on instead of
// pressing "Cerrar" again; closing asks, and a "Sí" meets the same plain refusal.
TEST_F(JournalEditor, AnEntryIntoAReadOnlyMonthIsRefusedPlainlyAndStays)
{
    const QDate day = workingPeriod().workingDate();
    journal().Anno().setROM(day.month(), true);
    list->Add();
    enterTheLines();
    typeLine(QStringLiteral("110"), QStringLiteral("Cobro"), QStringLiteral("25"), {});
    typeLine(QStringLiteral("111"), QString(), QString(), QStringLiteral("25"));
    env.prompter->clear();
    key(Qt::Key_G, Qt::ControlModifier);

    ASSERT_EQ(env.prompter->messages().size(), 1);
    const auto told = env.prompter->messages().first();
    EXPECT_TRUE(told.text.startsWith(u"El periodo es solo de lectura: el mes "_qs)) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QString::number(day.year()))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(u"Herramientas > Opciones > Seguridad"_qs)) << told.text.toStdString();
    EXPECT_EQ(told.icon, Prompter::Icon::Warning);
    EXPECT_EQ(told.buttons, Prompter::Buttons::Ok);
    EXPECT_TRUE(env.errors->reports().isEmpty()) << "no error box with its number, source and retry";
    EXPECT_TRUE(editor->isShown());
    EXPECT_EQ(editor->grid()->textmatrix(2, 4), QStringLiteral("25.00"));
    EXPECT_EQ(QApplication::focusWidget(), control<QDateEdit>("txtFecha"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas")), 0);

    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    control<QPushButton>("Command2")->setFocus();
    key(Qt::Key_Return);  // "Cerrar", then "Sí"
    ASSERT_EQ(env.prompter->texts().size(), 2);
    EXPECT_EQ(env.prompter->texts().first(), QStringLiteral("¿Desea guardar los cambios?"));
    EXPECT_EQ(env.prompter->texts().last(), told.text);
    EXPECT_TRUE(editor->isShown());
    EXPECT_EQ(QApplication::focusWidget(), control<QDateEdit>("txtFecha"));
    key(Qt::Key_Return);  // the next Enter moves on: no question comes back
    EXPECT_EQ(env.prompter->texts().size(), 2);
    EXPECT_TRUE(env.errors->reports().isEmpty());

    journal().Anno().setROM(day.month(), false);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(editor->isShown());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Partidas")), 1);
}

// Closing a new entry that holds nothing typed asks nothing; one with lines asks.
TEST_F(JournalEditor, ANewEntryWithNothingTypedClosesUnasked)
{
    list->Add();
    ASSERT_TRUE(editor->isShown());
    env.prompter->clear();
    // The proposals change as the type changes: no work of the person's.
    auto* type = control<QComboBox>("cmbTipo");
    type->setFocus();
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    EXPECT_FALSE(editor->isShown());
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();

    list->Add();
    enterTheLines();
    typeLine(QStringLiteral("110"), QStringLiteral("Cobro"), QStringLiteral("5"), {});
    env.prompter->thenAnswer(Prompter::Answer::Cancel);
    key(Qt::Key_Escape);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("¿Desea guardar los cambios?")});
    EXPECT_TRUE(editor->isShown());
}

// The entry's number shows whether its box has the focus or not.
TEST_F(JournalEditor, TheEntrysNumberShowsWithoutTheFocus)
{
    list->Add();
    auto* number = control<QLineEdit>("txtPartida");
    ASSERT_EQ(number->text(), QStringLiteral("       1"));
    ASSERT_NE(QApplication::focusWidget(), number);
    const QString shown = number->displayText();
    number->grab();  // lays the text out as a paint would
    const QRect cursor = number->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_EQ(number->cursorPosition(), shown.size()) << "the digits, not the blanks before them";
    EXPECT_LE(cursor.right(), number->width());
    // A number of every digit shows whole, as the list shows it.
    number->setText(QStringLiteral(" 0000000"));
    EXPECT_GE(number->width(), number->fontMetrics().horizontalAdvance(number->text()));
}

TEST_F(JournalEditor, ATitleAccountOrAnUnknownOneKeepsTheCell)
{
    list->Add();
    enterTheLines();
    type(QStringLiteral("11"));
    key(Qt::Key_Return);
    EXPECT_EQ(editor->grid()->Col(), 1);
    EXPECT_EQ(text("txtNombreCuenta"), QStringLiteral("Circulante"));
    editor->grid()->editor(1)->clear();
    type(QStringLiteral("119"));
    env.prompter->thenAnswer(Prompter::Answer::No);
    key(Qt::Key_Return);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Cuenta no existe, desea crearla?")});
    EXPECT_EQ(editor->grid()->Col(), 1);
    EXPECT_EQ(text("txtNombreCuenta"), QStringLiteral("No existe"));

    // "0" opens the chart's pick list; the picked account goes on as if typed.
    editor->grid()->editor(1)->clear();
    type(QStringLiteral("0"));
    QString caption;
    onNextModal([&](QWidget& dialog) {
        caption = dialog.windowTitle();
        auto* rows = dialog.findChild<QTreeWidget*>();
        rows->setCurrentItem(rows->topLevelItem(2));
        QTest::keyClick(rows, Qt::Key_Return);
    });
    key(Qt::Key_Return);
    EXPECT_EQ(caption, QStringLiteral("Catalogo de cuentas"));
    EXPECT_EQ(editor->grid()->textmatrix(1, 1).trimmed(), QStringLiteral("110"));
    EXPECT_EQ(editor->grid()->Col(), 2);
    EXPECT_EQ(text("txtNombreCuenta"), QStringLiteral("Caja"));
}

TEST_F(JournalEditor, AmountsConvertExactlyAndConceptsFollowTheEntryType)
{
    list->Add();
    enterTheLines();
    type(QStringLiteral("110"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    struct Case {
        const char* typed;
        Qt::Key key;
        const char* shown;
    };
    for (const Case& c : {Case{"100", Qt::Key_D, "11.43"}, Case{"10", Qt::Key_Y, "87.50"}, Case{"0.02", Qt::Key_Y, "0.18"}}) {
        editor->grid()->editor(3)->clear();
        type(QString::fromLatin1(c.typed));
        key(c.key, Qt::ControlModifier);
        EXPECT_EQ(editor->grid()->textmatrix(1, 3), QString::fromLatin1(c.shown)) << c.typed;
    }
    EXPECT_EQ(text("txtTotalCargos"), QStringLiteral("0.18"));

    control<QLineEdit>("txtCheque")->setText(QStringLiteral("815"));
    const QString generic = QStringLiteral("A (#CHEQUE)/B (#CHEQUE)/C");
    const QStringList expected{QStringLiteral("A 815"), QStringLiteral("B 815"), QStringLiteral("C")};
    for (int position = 0; position < 3; ++position) {
        control<QComboBox>("cmbTipo")->setCurrentIndex(position);
        EXPECT_EQ(editor->ConceptFromTemplate(generic), expected[position]);
        EXPECT_EQ(editor->ConceptFromTemplate(QStringLiteral("Pago (#CHEQUE)")), QStringLiteral("Pago 815"));
    }
    // Choosing the second type proposes its number and opens the cheque fields.
    EXPECT_EQ(text("txtPartida"), QStringLiteral("       1"));
    EXPECT_FALSE(control<QLineEdit>("txtCheque")->isEnabled());
    control<QComboBox>("cmbTipo")->setCurrentIndex(1);
    EXPECT_TRUE(control<QLineEdit>("txtCheque")->isEnabled());
}

// The year end's entries (a rerun writes them anew) open as a document's
// entry does: read only, "Guardar" off.
TEST_F(JournalEditor, TheYearEndsEntriesOpenReadOnly)
{
    const QString day = workingPeriod().workingDate().toString(Qt::ISODate);
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES "
                                   "('APE1', '0000000', '3', '%1', 10000, 10000, 'PARTIDA DE APERTURA DEL EJERCICIO'), "
                                   "('CIE1', '       4', '3', '%1', 10000, 10000, 'PARTIDA DE CIERRE DEL EJERCICIO'), "
                                   "('LIQ2', '       2', '3', '%1', 10000, 10000, 'LIQUIDACION');"
                                   "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) "
                                   "SELECT CONTROL, Partida, '3', '110         ', 10000, 0 FROM Partidas UNION ALL "
                                   "SELECT CONTROL, Partida, '3', '111         ', 0, 10000 FROM Partidas")
                        .arg(day));
    list->FillList();
    ASSERT_EQ(list->rows().rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(list->rows().row(row).key.toStdString());
        list->selectKey(list->rows().row(row).key);
        list->Edit();
        ASSERT_TRUE(editor->isShown());
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("EDICION [Solo Lectura]"));
        EXPECT_FALSE(editor->grid()->ColEnabled(1));
        EXPECT_FALSE(control<QPushButton>("Command1")->isEnabled());
        editor->hideWindow();
    }
}

TEST_F(JournalEditor, ADailyConcentratedEntryOpensReadOnlyUntilUnlocked)
{
    auto entry = std::make_shared<clsPartida>();
    entry->setTipo(QStringLiteral("3"));
    entry->setPartida(QStringLiteral("C0101"));
    entry->setFecha(workingPeriod().workingDate());
    entry->setCongra(QStringLiteral("Ventas del dia"));
    entry->setCargos(*Currency::parse(u"25"));
    entry->setAbonos(*Currency::parse(u"25"));
    auto lines = std::make_shared<clsDetPartidas>();
    for (const char* account : {"110", "111"}) {
        auto line = std::make_shared<clsDetPartida>();
        line->setCodigoCuenta(QString::fromLatin1(account));
        (lines->Count() == 0 ? line->setCargos(entry->Cargos()) : line->setAbonos(entry->Abonos()));
        lines->add(line);
    }
    entry->setDetalle(lines);
    ASSERT_NE(journal().add(entry), nullptr);
    list->FillList();
    ASSERT_EQ(list->rows().rowCount(), 1);

    list->selectKey(list->rows().row(0).key);
    list->Edit();
    ASSERT_TRUE(editor->isShown());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("EDICION [Solo Lectura]"));
    EXPECT_FALSE(control<QDateEdit>("txtFecha")->isEnabled());
    EXPECT_FALSE(editor->grid()->ColEnabled(1));
    // Balanced, but locked: "Guardar" stays off.
    EXPECT_FALSE(control<QPushButton>("Command1")->isEnabled());
    // Saving changes nothing while it is locked; Ctrl+F8 unlocks it.
    editor->grid()->setFocus();
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(editor->isShown());
    key(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(control<QDateEdit>("txtFecha")->isEnabled());
    EXPECT_TRUE(editor->grid()->ColEnabled(1));
    EXPECT_TRUE(control<QPushButton>("Command1")->isEnabled());
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(editor->isShown());
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
}

}  // namespace
}  // namespace nv
