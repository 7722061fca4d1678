// The processes that write a year's catalogs past its collections, with
// windows opened before them (Opciones, an account list in the area): after
// each one (and after F12 into the year it wrote), over what another
// workstation stored through a connection of its own, the working year's
// collections and the windows show the rows as the file holds them, and a new
// record is offered a code the file does not hold. The year chooser lists a
// year another workstation made.
#include "app/catalogs/frmListCuentaClientes.h"
#include "app/ledger/frmListPartidaContable.h"
#include "app/program/ProgramWindows.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "exchange/import/legacy/tests/LegacyTree.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/Workstations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <functional>

namespace nv::road {
namespace {

// The tests count their years from today: on a day of 2024 the company starts with 2023 and 2024,
// and the year made later is 2025.
int thisYear()
{
    return QDate::currentDate().year();
}

// Codes are stored padded to a fixed width, an account's to ten characters, so they are trimmed
// here to compare equal with the trimmed codes read from collections and lists.
QStringList columnOf(db::Connection& file, const QString& sql)
{
    QStringList values = test::column(file, sql);
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

class YearDataRoad : public testing::Test {
protected:
    // In a process started as a workstation this returns early and `window` stays null, which
    // TearDown() and the test bodies have to allow for.
    void SetUp() override
    {
        // A workstation of a test only works on the test's files.
        if (test::workstationNumber() > 0)
            return;
        registerProgramWindows();
        // The year list at the end adds the year before, so the company holds two years and the
        // current one is the working year.
        test::openMainWindowOnNewCompany(env, window, QStringLiteral("Anios.nv1"), ModuleSwitches::All,
                                         QSize(1366, 768), {thisYear() - 1});
        // A fatal assertion in a helper returns from that helper only, so it is asked for here
        // before gAnno is used.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(basMainSystem().gAnno->Year(), thisYear());
        // Drops what was shown while opening, so that later checks of the texts count from a ready
        // window.
        env.prompter->clear();
        settle(*window);
    }
    void TearDown() override
    {
        if (window) {
            EXPECT_TRUE(closeProgram(*window));
        }
    }

    // Answers null for a year the company does not hold. Its caller dereferences the result at
    // once and so asks only for the year before, which SetUp() made.
    static std::shared_ptr<clsAnno> yearOf(int number)
    {
        for (const auto& year : *basMainSystem().gEmpresa->Annos())
            if (year->Year() == number)
                return year;
        return nullptr;
    }
    // Sets the year's text on the current item of the window's bar, as a choice there would, and
    // requires the working year to have followed. The assertion leaves only this method; a step
    // calling it runs on, and the loop over the steps stops afterwards.
    void toYear(int number)
    {
        const auto& tavex = window->Tavex();
        tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(number));
        ASSERT_EQ(basMainSystem().gAnno->Year(), number);
    }
    // Dialog acts and prompter answers have to be queued before this call, since the dialogs open
    // and close while it runs.
    void run(const QString& target) { targetRegistry().run(target, TargetCall{0, QString(), window.get()}); }

    // What another workstation stored in a year's file past this one's
    // collections: a document type, a salesperson and a customer account.
    struct StoredElsewhere {
        // The type and the salesperson are bare codes such as "40", without padding, ready to be
        // compared with the output of columnOf().
        QString type;
        QString salesperson;
        QString account;  // its name
    };
    // Stored through a connection of its own, as another workstation (or a
    // process run from another year) stores them: this workstation's change
    // stamp sees them only as other connections' writes.
    static StoredElsewhere storeElsewhere(clsAnno& year) { return storeElsewhere(year.FileName()); }
    // Takes a path so that a year this workstation has not loaded can be written too. It picks
    // three codes free in that file, stores the rows in one script and returns what it stored, for
    // expectTheFileShown() to look for.
    static StoredElsewhere storeElsewhere(const QString& yearFile)
    {
        const auto otherWorkstation = test::openYearAsWorkstation(yearFile);
        db::Connection& file = *otherWorkstation;
        // Reads the codes once, then counts up from 40 to the first one not held: with 40 and 41
        // taken it answers "42". Repeated stores into one year therefore do not collide with the
        // rows of earlier steps.
        const auto freeCode = [&file](const QString& sql) {
            const QStringList codes = columnOf(file, sql);
            for (int number = 40;; ++number)
                if (!codes.contains(QString::number(number)))
                    return QString::number(number);
        };
        StoredElsewhere stored;
        stored.type = freeCode(QStringLiteral("SELECT Codigo FROM TipoTransaccion"));
        stored.salesperson = freeCode(QStringLiteral("SELECT Vendedor FROM Vendedor"));
        // Trimmed in the query because the column holds padded codes, and a padded "40" would not
        // match the number tried.
        const QString accountCode = freeCode(QStringLiteral("SELECT trim(Cuenta) FROM Cuentas"));
        // The code in the name keeps the names of several stores into one file apart, as "Cliente
        // de otra estacion 40" and then "41".
        stored.account = QStringLiteral("Cliente de otra estacion ") + accountCode;
        // The new type is a copy of the row with the lowest code, so its other columns hold values
        // the program already reads; ReadOnly is cleared in case the source row has it set. The
        // four values are put in by a single arg() call: type, salesperson, account code and
        // account name. The account code is padded on the left to ten characters, so "40" is
        // stored as eight spaces and 40.
        test::runScript(file, QStringLiteral("CREATE TEMP TABLE Copia AS SELECT * FROM TipoTransaccion "
                                             "WHERE Codigo = (SELECT min(Codigo) FROM TipoTransaccion);"
                                             "UPDATE Copia SET Codigo = '%1', Nombre = 'COPIADO %1', ReadOnly = 0;"
                                             "INSERT INTO TipoTransaccion SELECT * FROM Copia;"
                                             "DROP TABLE Copia;"
                                             "INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('%2', 'VENDEDOR %2');"
                                             "INSERT INTO Cuentas (Cuenta, Nombre, NombreComercial, Direccion,"
                                             " SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta, ListaPrecios,"
                                             " Clasificacion, CuentaCliente, Exento) VALUES ('%3',"
                                             " '%4', '%4', 'Centro', 0, 0, '00', '00', '00', 1, 1, ' ', 0);")
                                  .arg(stored.type, stored.salesperson, accountCode.rightJustified(10), stored.account));
        return stored;
    }

    // The year chooser's entry captioned `entry`, taken.
    static ModalScript::Act chooseYear(const QString& entry)
    {
        // The caption is captured by value because the act runs later, when the dialog opens,
        // after this function has returned.
        return [entry](QWidget& chooser) {
            auto* years = chooser.findChild<QComboBox*>(QStringLiteral("Combo1"));
            // The caption must match in full: the update of masters lists "Año 2023" where the
            // creation lists "Contabilidad Año 2025". findText() answers -1 for an unknown
            // caption, and that index leaves the box without a choice.
            years->setCurrentIndex(years->findText(entry));
            chooser.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        };
    }

    // What Opciones (F8) lists: the codes of its "Transacciones" tab, the code
    // its "Adicionar" offers there (the editor then left by Esc; its last row
    // opens by "Editar"), and the codes of its "Vendedores" tab.
    struct OptionLists {
        // Kept in the order of the rows, since the caller compares it unsorted with the file's
        // codes ordered by code.
        QStringList types;
        QString offered;
        QStringList salespeople;
    };
    // The whole visit runs inside key(Qt::Key_F8): the act queued first reads the lists while the
    // dialog is open, and queues the acts for the editors it opens itself. The references it
    // captures stay good because `shown` and `modals` live until this method returns.
    OptionLists optionLists()
    {
        OptionLists shown;
        // Reads the first column of the top-level rows, trimmed like the codes from the file.
        const auto codesOf = [](const QTreeWidget& list) {
            QStringList codes;
            for (int row = 0; row < list.topLevelItemCount(); ++row)
                codes << list.topLevelItem(row)->text(0).trimmed();
            return codes;
        };
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            QTreeWidget* list = optionListByKeys(options, QStringLiteral("Transacciones"));
            ASSERT_NE(list, nullptr);
            shown.types = codesOf(*list);
            // Queued just before the press that opens the editor, on the same script that is
            // running the outer act.
            modals.then(QStringLiteral("frmOpenTipoTransacciones"), [&](QWidget& editor) {
                auto* code = editor.findChild<AutoText*>(QStringLiteral("txtCodigo"));
                ASSERT_NE(code, nullptr);
                // Read before Esc leaves the editor, so the offered code is seen but no type is
                // stored and the lists stay equal to the file.
                shown.offered = code->text().trimmed();
                key(Qt::Key_Escape);
            });
            pressByKeys(options, QStringLiteral("Adicionar"));
            settle(options);
            // The last row opens as it is listed: no other workstation changed it.
            tabTo(options, list->objectName());
            // End makes the last row current, and that is the row "Editar" opens.
            key(Qt::Key_End);
            // If the row does not open its editor, this act stays queued and the check of
            // pending() below fails.
            modals.then(QStringLiteral("frmOpenTipoTransacciones"), [](QWidget&) { key(Qt::Key_Escape); });
            pressByKeys(options, QStringLiteral("Editar"));
            settle(options);
            QTreeWidget* people = optionListByKeys(options, QStringLiteral("Vendedores"));
            ASSERT_NE(people, nullptr);
            shown.salespeople = codesOf(*people);
            // Closes Opciones, which lets the F8 press return.
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        // Names the dialogs that were expected and did not open; the prompter's texts show what
        // may have come up instead.
        EXPECT_EQ(modals.pending(), QStringList()) << env.prompter->texts().join(u'|').toStdString();
        settle(*window);
        return shown;
    }

    // Catalogos > Maestro Cuentas (F7), left open in the area behind every step.
    void openAccountList()
    {
        // F7 makes the list the active child, and the cast gives null when another window is
        // active. The list found is kept in `accounts` for the later comparisons.
        key(Qt::Key_F7);
        accounts = qobject_cast<frmListCuentaClientes*>(activeChild(*window));
        ASSERT_NE(accounts, nullptr);
    }

    // The working year as its file, its collections, Opciones and the open
    // account list show it: document types, salespeople and accounts.
    void expectTheFileShown(const QString& after, const StoredElsewhere& stored)
    {
        // Compares four readers with the file: the two collections, Opciones and the open account
        // list. The file is read through the working year's own connection, so a caller that
        // switches years has to do so first.
        SCOPED_TRACE(after.toStdString());
        clsAnno& year = *basMainSystem().gAnno;
        db::Connection& file = *year.Connection();
        const QStringList types = columnOf(file, QStringLiteral("SELECT Codigo FROM TipoTransaccion ORDER BY Codigo"));
        // Checked first, because without the stored row in this file the comparisons below could
        // agree without showing that anything was read again. For a step that stored into another
        // year, it also means that the row has arrived here.
        ASSERT_TRUE(types.contains(stored.type));
        clsTransacciones& documents = clsTransacciones::of(year);
        QStringList held;
        // The collections count from 1 to Count() inclusive, unlike the lists of Qt used below.
        for (int position = 1; position <= documents.TipoTransacciones().Count(); ++position)
            held << documents.TipoTransacciones().Item(position)->Codigo().trimmed();
        held.sort();
        EXPECT_EQ(held, types) << "the collection the choosers and the opening dialogs read";
        QStringList salespeople = columnOf(file, QStringLiteral("SELECT Vendedor FROM Vendedor"));
        salespeople.sort();
        QStringList people;
        for (int position = 1; position <= documents.Vendedores().Count(); ++position)
            people << documents.Vendedores().Item(position)->Vendedor().trimmed();
        // Both sides are sorted the same way, so only the contents count. A code held twice still
        // fails, because the lists are compared entry by entry.
        people.sort();
        EXPECT_EQ(people, salespeople) << "the salespeople's collection";
        // Opciones is opened after the collections were compared, so nothing its opening may
        // reread can help them pass.
        const OptionLists shown = optionLists();
        // Not sorted, unlike the salespeople: Opciones has to list the types in the order of their
        // codes.
        EXPECT_EQ(shown.types, types) << "Opciones, opened before";
        // An empty offer would also be absent from the file's codes and pass the next check, so it
        // is ruled out here.
        EXPECT_FALSE(shown.offered.isEmpty());
        EXPECT_FALSE(types.contains(shown.offered)) << shown.offered.toStdString();
        QStringList listedPeople = shown.salespeople;
        listedPeople.sort();
        EXPECT_EQ(listedPeople, salespeople) << "Opciones' salespeople";
        // Null once the list has been destroyed: every step has to leave it open, the ones that
        // change the year included.
        ASSERT_NE(accounts, nullptr);
        QStringList names;
        // Column 0 of this list is the account's name, hence the comparison with Nombre and not
        // with the code.
        for (int row = 0; row < accounts->rows().rowCount(); ++row)
            names << accounts->rows().row(row).cells.value(0).trimmed();
        names.sort();
        QStringList inFile = columnOf(file, QStringLiteral("SELECT Nombre FROM Cuentas"));
        inFile.sort();
        EXPECT_EQ(names, inFile) << "the account list open in the area";
        env.prompter->clear();
    }

    // Declared before the window so that it is destroyed after it.
    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    // A QPointer turns null when the list is deleted, so a closed list fails an assertion and is
    // not read through a dangling pointer.
    QPointer<frmListCuentaClientes> accounts;
};

// The steps build on each other and their order matters. Taking this year as 2024, the first five
// end in 2024, the accounting close moves to 2023 and stays there, the carry-forward returns to
// 2024, the creation goes on to 2025, and the last step works in 2025.
TEST_F(YearDataRoad, EveryProcessLeavesTheWindowsAsTheFileHoldsTheYear)
{
    // Opciones is opened first, so that each later showing is of a window kept from before.
    optionLists();
    // Opened once and not again: each comparison reads this same window through `accounts`.
    openAccountList();
    ASSERT_FALSE(HasFatalFailure());
    // Text for failure messages only: what the prompter showed, followed by the errors the data
    // layer reported.
    const auto told = [&] {
        QStringList texts = env.prompter->texts();
        for (const auto& report : env.errors->dataLayerReports())
            texts << report.description;
        return texts.join(u'|').toStdString();
    };
    // The last message shown. With none, the index is -1 and value() answers an empty string, so
    // the comparison fails without reading out of range.
    const auto finished = [&] { return env.prompter->texts().value(env.prompter->texts().size() - 1); };
    const struct {
        const char* name;
        std::function<StoredElsewhere()> process;  // what the process brought into the working year
    } processes[] = {
        {"Actualizacion de maestros",
         [&] {
             // Stored in the year before, not in the working one: the process has to bring the
             // rows over, with that year chosen as its source.
             const StoredElsewhere stored = storeElsewhere(*yearOf(thisYear() - 1));
             ModalScript modals;
             modals.then(QStringLiteral("frmdlgCrearAnnos"), chooseYear(QStringLiteral("Año %1").arg(thisYear() - 1)));
             env.prompter->thenAnswer(Prompter::Answer::Yes);
             run(target::ActualizaMaestros);
             // The steps use EXPECT and not ASSERT, since a fatal assertion returns without a
             // value and these lambdas return one.
             EXPECT_EQ(modals.pending(), QStringList());
             EXPECT_EQ(finished(), QStringLiteral("Proceso finalizado")) << told();
             return stored;
         }},
        {"F9, over what another workstation stored",
         [&] {
             const StoredElsewhere stored = storeElsewhere(*basMainSystem().gAnno);
             // No process runs here: F9 alone has to make the collections and windows read the
             // rows again.
             key(Qt::Key_F9);
             return stored;
         }},
        {"the month close, over what another workstation stored",
         [&] {
             const StoredElsewhere stored = storeElsewhere(*basMainSystem().gAnno);
             ModalScript modals;
             modals.then(QStringLiteral("frmCierreMensual"), [](QWidget& dialog) {
                 dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
             });
             run(target::CierreMensual);
             EXPECT_EQ(modals.pending(), QStringList());
             EXPECT_EQ(finished(), QStringLiteral("Proceso finalizado")) << told();
             return stored;
         }},
        {"the branch import, over what another workstation stored",
         [&] {
             const StoredElsewhere stored = storeElsewhere(*basMainSystem().gAnno);
             ModalScript modals;
             // The dialog is left by Esc, so no branch is chosen, yet the stored rows have to be
             // shown afterwards all the same.
             modals.then(QStringLiteral("frmImport"), [](QWidget&) { key(Qt::Key_Escape); });
             run(target::ImportSucursales);
             EXPECT_EQ(modals.pending(), QStringList());
             return stored;
         }},
        {"the legacy import (Archivo > Importar), over what another workstation stored",
         [&] {
             const StoredElsewhere stored = storeElsewhere(*basMainSystem().gAnno);
             // The folder is deleted when the step returns, so the import has to be over by then;
             // the check of its last message comes before that.
             QTemporaryDir legacy(test::temporaryTemplate());
             EXPECT_TRUE(legacy.isValid());
             // Written for this year, which is the working year at this step.
             dataimport::legacy::test::writeLegacyTree(legacy.path(), thisYear());
             legacyImportByKeys(*window, *env.prompter, QDir(legacy.path()).filePath(QStringLiteral("PBEMPRES.DBF")));
             EXPECT_EQ(finished(), QStringLiteral("Proceso finalizado")) << told();
             return stored;
         }},
        {"the accounting close of the year before, over what another workstation stored there",
         [&] {
             // The close is run from the year it closes. The working year is left there, so the
             // comparison after this step and the store of the next one are made in that year.
             toYear(thisYear() - 1);
             const StoredElsewhere stored = storeElsewhere(*basMainSystem().gAnno);
             // A purchase of December for the close to carry, then the journal list open
             // on December shows the closing entry at once, no F9.
             test::runScript(
                 *basMainSystem().gAnno->Connection(),
                 QStringLiteral(
                     "INSERT OR IGNORE INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('01', 'Activo', 1),"
                     " ('02', 'Pasivo', 2);"
                     "INSERT OR REPLACE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES"
                     " ('1101        ', 'Caja', '01', 2), ('2101        ', 'Proveedores', '02', 2);"
                     "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES"
                     " ('ZD1', '       1', '1', '%1', 100000, 100000, 'Compra');"
                     "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) VALUES"
                     " ('ZD1', '       1', '1', '1101        ', 100000, 0), ('ZD1', '       1', '1', '2101        ', 0,"
                     " 100000);")
                     .arg(QDate(thisYear() - 1, 12, 15).toString(Qt::ISODate)));
             // The entry stored above balances, 100000 charged to 1101 and 100000 credited to
             // 2101. The list is opened only now, so that it already shows that entry when the
             // close runs.
             key(Qt::Key_F2, Qt::ControlModifier);
             QPointer<frmListPartidaContable> journal = qobject_cast<frmListPartidaContable*>(activeChild(*window));
             EXPECT_NE(journal, nullptr);
             // The month tabs count from 0, so 11 is December.
             if (journal)
                 journal->monthTabs()->setCurrentIndex(11);
             ModalScript modals;
             modals.then(QStringLiteral("frmdlgCierreContable"), [](QWidget& dialog) {
                 dialog.findChild<QCheckBox*>(QStringLiteral("Check2"))->click();
                 dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
             });
             env.prompter->thenAnswer(Prompter::Answer::Yes);  // nothing liquidated: go on
             run(target::CierreContable);
             EXPECT_EQ(modals.pending(), QStringList());
             EXPECT_EQ(finished(), QStringLiteral("Proceso finalizado")) << told();
             settle(*window);
             // Asked again because the list may have been destroyed during the close, and the
             // pointer would then be null.
             if (journal) {
                 QStringList concepts;
                 for (int row = 0; row < journal->rows().rowCount(); ++row)
                     concepts << journal->rows().row(row).cells.value(3);
                 // Column 3 holds the concept. The closing entry is looked for among the others,
                 // since the December entry stored above is listed too.
                 EXPECT_TRUE(concepts.contains(QStringLiteral("PARTIDA DE CIERRE DEL EJERCICIO")))
                     << concepts.join(u'|').toStdString();
                 // Pressed only while the journal still exists, as Esc would otherwise go to
                 // another window.
                 key(Qt::Key_Escape);
             }
             return stored;
         }},
        {"the carry-forward from the year before, then F12 back",
         [&] {
             // The working year is still the one before, as the accounting close left it, so the
             // rows are stored there.
             const StoredElsewhere stored = storeElsewhere(*basMainSystem().gAnno);
             env.prompter->thenAnswer(Prompter::Answer::Yes);
             run(target::CierreInventarios);
             EXPECT_EQ(finished(), QStringLiteral("Proceso finalizado")) << told();
             // Back to this year before returning, because the comparison is made on whatever year
             // is the working one.
             toYear(thisYear());
             return stored;
         }},
        {"the year's creation, then F12 into it",
         [&] {
             // Stored in this year before the next one is made from it: the comparison in the new
             // year requires the stored type to be in the new file.
             const StoredElsewhere stored = storeElsewhere(*basMainSystem().gAnno);
             ModalScript modals;
             modals.then(QStringLiteral("frmdlgCrearAnnos"),
                         chooseYear(QStringLiteral("Contabilidad Año %1").arg(thisYear() + 1)));
             run(target::CreateNewYear);
             EXPECT_EQ(modals.pending(), QStringList());
             toYear(thisYear() + 1);
             return stored;
         }},
        // In the new year: the carry-forward has just recalculated this one.
        {"Reactualizar Saldos, in the new year, over what another workstation stored",
         [&] {
             // The working year is now the next one, so the rows go into the file that the step
             // before created.
             const StoredElsewhere stored = storeElsewhere(*basMainSystem().gAnno);
             ModalScript modals;
             modals.then(QStringLiteral("frmDlgReactualizar"), [](QWidget& warning) {
                 warning.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
             });
             run(target::RecalcularSaldos);
             EXPECT_EQ(modals.pending(), QStringList());
             return stored;
         }},
    };
    for (const auto& step : processes) {
        // finished() reads the last message, so one left by an earlier step must not stand in for
        // this step's own.
        env.prompter->clear();
        const StoredElsewhere stored = step.process();
        // Ends the test on a fatal failure inside a step, such as a year that did not change,
        // since the later steps start from the year this one leaves.
        ASSERT_FALSE(HasFatalFailure()) << step.name;
        settle(*window);
        // Gives the focus back to the main window, so that the F8 of the comparison starts from
        // there and not from a box the step left focused.
        window->setFocus();
        expectTheFileShown(QString::fromLatin1(step.name), stored);
    }
}

// Another workstation, a process of its own, makes the next year through the
// company file while this one works: the year chooser lists it the next time
// it opens (no F9, no closing of the company), and F12, Down, Enter makes it
// the working year, its windows as its file holds it and its first day proposed.
TEST_F(YearDataRoad, TheYearChooserListsAYearAnotherWorkstationMade)
{
    // Both processes run this same test. The one started below takes this branch, without a main
    // window, and returns before it could start a workstation itself.
    if (test::workstationNumber() > 0) {
        const auto company = clsEmpresa::create(env.installation.paths());
        // The company and the year arrive as the values the first process put into its
        // WorkstationsRun.
        ASSERT_TRUE(company->OpenEmpresa(test::workstationValue(QStringLiteral("Company")), QStringLiteral("Supervisor"),
                                         test::TestInstallation::InitialPassword));
        EXPECT_TRUE(company->Annos()->CreateAnnos(company->FileName(), test::workstationValue(QStringLiteral("Year")),
                                                  *company->Connection(), true));
        // Closed before the process ends, while the first one still has the same company open.
        company->CloseEmpresa();
        return;
    }
    openAccountList();
    ASSERT_FALSE(HasFatalFailure());
    auto* years = window->findChild<QComboBox*>(QStringLiteral("ComboDepartamentos"));
    ASSERT_NE(years, nullptr);
    // Reads the box afresh on each call, so it can be compared before and after F12.
    const auto listed = [years] {
        QStringList texts;
        for (int entry = 0; entry < years->count(); ++entry)
            texts << years->itemText(entry);
        return texts;
    };
    const QString next = QString::number(thisYear() + 1);
    // The starting point, in rising order: two years, as SetUp() made them. It shows that the
    // third entry further down is new.
    EXPECT_EQ(listed(), (QStringList{QString::number(thisYear() - 1), QString::number(thisYear())}));
    test::WorkstationsRun other;
    other.count = 1;
    other.values.insert(QStringLiteral("Company"), basMainSystem().gEmpresa->FileName());
    other.values.insert(QStringLiteral("Year"), next);
    const QList<test::WorkstationEnd> ends = test::runWorkstations(other);
    // The size is tested first, so ends[0] is read only when there is an entry.
    ASSERT_TRUE(ends.size() == 1 && ends[0].finished && ends[0].exitCode == 0) << test::describe(ends).toStdString();
    // The path is worked out from the company file and the year's name, since this workstation has
    // not yet taken up that year.
    const StoredElsewhere stored = storeElsewhere(datafiles::yearFilePath(basMainSystem().gEmpresa->FileName(), next));

    key(Qt::Key_F12);
    EXPECT_EQ(listed(), (QStringList{QString::number(thisYear() - 1), QString::number(thisYear()), next}))
        << "the years as the company file holds them";
    // One entry down from the current year, from the second of the three to the third; Enter then
    // takes it.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    settle(*window);
    ASSERT_EQ(basMainSystem().gAnno->Year(), thisYear() + 1);
    // The change of year has to go through without a question or a message, even with the account
    // list open.
    EXPECT_EQ(env.prompter->texts(), QStringList());
    EXPECT_EQ(workingPeriod().workingDate(), QDate(thisYear() + 1, 1, 1)) << "a year after today's proposes its first day";
    // Takes the focus off the year box before the comparison presses its own keys.
    window->setFocus();
    expectTheFileShown(QStringLiteral("F12 into the year another workstation made"), stored);
}

// Another workstation stores a journal entry while the list is open on the
// month: F9 shows it under every tab that lists it, "Todos" included.
TEST_F(YearDataRoad, F9ShowsAnEntryAnotherWorkstationStoredUnderEveryTab)
{
    key(Qt::Key_F2, Qt::ControlModifier);
    auto* list = qobject_cast<frmListPartidaContable*>(activeChild(*window));
    ASSERT_NE(list, nullptr);
    // The entry is dated on the working date so that it falls in the month the list is opened on.
    const QDate day = workingPeriod().workingDate();
    const auto otherWorkstation = test::openYearAsWorkstation(basMainSystem().gAnno->FileName());
    // The control is padded on the left to twenty characters: eighteen spaces and 99.
    test::runScript(*otherWorkstation,
                    QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES"
                                   " ('%1', '       1', '1', '%2', 250000, 250000, 'Prueba WS')")
                        .arg(QStringLiteral("99").rightJustified(20), day.toString(Qt::ISODate)));
    key(Qt::Key_F9);
    // Looks for the entry by its concept in column 3, in the rows under whichever tabs are chosen
    // at the time of the call.
    const auto shown = [&] {
        for (int row = 0; row < list->rows().rowCount(); ++row)
            if (list->rows().row(row).cells.value(3) == QStringLiteral("Prueba WS"))
                return true;
        return false;
    };
    EXPECT_TRUE(shown()) << "month and type under their first tabs";
    // Tab 0 comes last, so the check under every month below is made with type tab 0 chosen.
    for (const int type : {1, 0}) {
        list->typeTabs()->setCurrentIndex(type);
        EXPECT_TRUE(shown()) << type;
    }
    // Index 12 follows the twelve months, which take 0 to 11.
    list->monthTabs()->setCurrentIndex(12);
    EXPECT_TRUE(shown()) << "every month";
}

}  // namespace
}  // namespace nv::road
