/*
 * Drives the import wizard, its field pairing and its choice lists with key presses, and checks
 * what they ask, return and write. A modal window blocks its caller, so a test queues the window's
 * steps on a ModalDriver, and the answers to boxes and file dialogs on the ScriptedPrompter,
 * before it makes the blocking call. The windows and questions then use up those queues in order,
 * and afterwards the test reads what was asked and which customers reached the target table. The
 * later tests call runImport and runImportUntilDone with their own lambdas, or show the windows
 * without running them modally.
 */
#include "app/admin/users/tests/ModalDriver.h"
#include "app/tools/import/ImportWindows.h"
#include "app/tools/import/frmImportarDatos.h"
#include "app/tools/import/frmLibSelectFields.h"
#include "app/tools/import/frmSelectTable.h"
#include "app/tools/import/frmdlgImportStep1.h"
#include "exchange/import/clsTavexImport.h"
#include "exchange/import/tests/ImportFixture.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/WindowLayout.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace nv::dataimport::test {
namespace {

using nv::test::ModalDriver;

// The name "Tablas FoxPro" and the pattern "*.dbf" set here come back in the file dialog's filter,
// which the first test expects as "Tablas FoxPro|*.dbf".
const char* const Settings = "[DataSources]\nDataSource1=Tablas FoxPro,*.dbf,DBF,CP=850;,,0\nDataSource2=*\n"
                             "[Target Tables]\nTable1=Clientes,clientes.res,0,\n";

// Keys reach the focused control of the active window, as at a desk.
void key(QWidget& window, const QString& name, Qt::Key pressed)
{
    // A widget gets the keyboard focus only while its window is the active one, so the window is
    // activated before setFocus.
    QApplication::setActiveWindow(&window);
    QWidget& widget = ModalDriver::child<QWidget>(window, name);
    widget.setFocus();
    QTest::keyClick(&widget, pressed);
}

// The wizard, its pairing and its warnings, answered at the keyboard.
class ImportWindowsTest : public ImportFixture {
protected:
    // The base fixture is set up first, because the steps after it write files and read folder and
    // targetPath, all of which are inherited. The settings, the resource and the DBF are in place
    // before a test starts the wizard.
    void SetUp() override
    {
        ImportFixture::SetUp();
        write(QStringLiteral("Importar.ini"), QByteArray(Settings));
        writeResources(u"clientes.res"_qs, {});
        dbf = write(QStringLiteral("CLIENTES.DBF"), customersDbf());
        wizard = std::make_unique<clsTavexImport>(windows, opener());
        wizard->ResourcePath = folder.path();
        wizard->DataTarget = targetPath;
        wizard->StartPath = folder.path();
    }

    ImportWindows windows;
    std::shared_ptr<ScriptedPrompter> prompts = std::make_shared<ScriptedPrompter>();
    // Members are initialised in the order they are declared, so this scope has to stay below
    // prompts, from which it is built.
    PrompterScope prompterScope{prompts};
    // Declared after windows and therefore destroyed before it: whatever the wizard keeps of
    // windows stays valid for as long as the wizard lives.
    std::unique_ptr<clsTavexImport> wizard;
    QString dbf;
};

// The whole way through: the file comes from the dialog, two fields are ticked on either side, and
// the two customers of the DBF land in the table. The code and the name carry the file's values;
// the columns left unpaired read 0 or <null>.
TEST_F(ImportWindowsTest, AFileIsChosenPairedAndImportedAtTheKeyboard)
{
    prompts->thenChoose(dbf, 1);
    ModalDriver driver;
    driver.then(u"frmImportarDatos"_qs, [](QWidget& w) {
        key(w, u"Command1"_qs, Qt::Key_Space);  // the open dialog answers the file
        key(w, u"Command2"_qs, Qt::Key_Return);
    });
    // Queued second because the pairing opens only after the wizard has accepted the file.
    driver.then(u"frmLibSelectFields"_qs, [](QWidget& w) {
        auto& destination = ModalDriver::child<QTreeWidget>(w, u"lwDestino"_qs);
        EXPECT_EQ(destination.topLevelItem(0)->checkState(0), Qt::Checked);  // required
        // Space toggles the current row. The first row is ticked already, so the second is made
        // current; otherwise the key would untick the required field.
        destination.setCurrentItem(destination.topLevelItem(1));
        key(w, u"lwDestino"_qs, Qt::Key_Space);
        auto& origin = ModalDriver::child<QTreeWidget>(w, u"lwOrigen"_qs);
        // An item view that gains the focus without a current row makes its first one current, so
        // no setCurrentItem is needed here. Space, Down, Space then ticks two neighbouring rows.
        origin.setFocus();
        QTest::keyClick(&origin, Qt::Key_Space);
        QTest::keyClick(&origin, Qt::Key_Down);
        QTest::keyClick(&origin, Qt::Key_Space);
        key(w, u"cmdCerrar"_qs, Qt::Key_Return);
    });
    wizard->ImportarDatos();
    EXPECT_TRUE(driver.finished());
    // An ASSERT and not an EXPECT: front() on an empty list is undefined, so the test has to stop
    // here when nothing was asked.
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_EQ(prompts->asked().front().dialog.filter, u"Tablas FoxPro|*.dbf"_qs);
    EXPECT_EQ(clientes(), (QStringList{u"C001|Ana Peña|0|<null>|<null>|<null>"_qs, u"C002|Luis|0|<null>|<null>|<null>"_qs}));
}

// Three names are refused in turn: none, one that does not exist, and one that exists but is a
// folder. The wizard stays open after them all, so a single queued window serves the whole test.
TEST_F(ImportWindowsTest, TheWizardWarnsAndStaysOpenThenClosesWithoutImporting)
{
    // One answer for each of the three warnings expected.
    prompts->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    const QString dbfFolder = QFileInfo(dbf).absolutePath();
    ModalDriver driver;
    driver.then(u"frmImportarDatos"_qs, [&](QWidget& w) {
        key(w, u"Command2"_qs, Qt::Key_Return);  // no file
        ModalDriver::child<QLineEdit>(w, u"Text1"_qs).setText(u"/no/existe.dbf"_qs);
        key(w, u"Command2"_qs, Qt::Key_Return);
        ModalDriver::child<QLineEdit>(w, u"Text1"_qs).setText(dbfFolder);
        key(w, u"Command2"_qs, Qt::Key_Return);
        // Still visible after the three refusals, so none of them accepted or closed the dialog;
        // only the next key does.
        EXPECT_TRUE(w.isVisible());
        key(w, u"Command3"_qs, Qt::Key_Return);
    });
    wizard->ImportarDatos();
    EXPECT_TRUE(driver.finished());
    QStringList texts;
    for (const ScriptedPrompter::Question& question : prompts->asked())
        texts << question.text;
    // Stops the test on a wrong count, since at(2) below needs a third text.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.mid(0, 2), (QStringList{u"Seleccione un nombre de archivo"_qs, u"Seleccione un nombre de archivo que exista"_qs}));
    // A folder: the message says which file the box wants.
    EXPECT_TRUE(texts.at(2).startsWith(u"Seleccione un nombre de archivo que exista\n«"_qs)) << texts.at(2).toStdString();
    EXPECT_TRUE(texts.at(2).contains(u"es una carpeta"_qs) && texts.at(2).contains(u"Tablas FoxPro"_qs))
        << texts.at(2).toStdString();
    EXPECT_TRUE(clientes().isEmpty());
}

TEST_F(ImportWindowsTest, ThePairingRefusesARequiredFieldLeftOutAndCancelImportsNothing)
{
    prompts->thenChoose(dbf, 1).thenAnswer(Prompter::Answer::Ok);
    ModalDriver driver;
    driver.then(u"frmImportarDatos"_qs, [](QWidget& w) {
        key(w, u"Command1"_qs, Qt::Key_Space);
        key(w, u"Command2"_qs, Qt::Key_Return);
    });
    driver.then(u"frmLibSelectFields"_qs, [](QWidget& w) {
        // The key goes to the first row, the required field that starts ticked, so one Space is
        // enough to leave it out.
        key(w, u"lwDestino"_qs, Qt::Key_Space);  // unchecks the required Codigo
        key(w, u"cmdCerrar"_qs, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        // Control names repeat from window to window: Command1 opens the file dialog in the wizard
        // but cancels here.
        key(w, u"Command1"_qs, Qt::Key_Return);
    });
    wizard->ImportarDatos();
    EXPECT_TRUE(driver.finished());
    // The file dialog counts as a question too, so two are expected and back() is the warning.
    ASSERT_EQ(prompts->asked().size(), 2);
    EXPECT_EQ(prompts->asked().back().text, u"Existen en el destino campos necesarios que no estan chequeados"_qs);
    EXPECT_TRUE(clientes().isEmpty());
}

TEST_F(ImportWindowsTest, TheTableAndCompanyChoicesTakeTheRowOrNothing)
{
    // Return gives the name in the current row, index 1 and so "Saldos"; Escape gives an empty
    // string although the same row is current.
    for (const auto& [pressed, expected] : {std::pair{Qt::Key_Return, u"Saldos"_qs}, std::pair{Qt::Key_Escape, QString()}}) {
        frmSelectTable tables({u"Clientes"_qs, u"Saldos"_qs});
        ModalDriver driver;
        // The key is captured through an initialiser because a C++17 lambda cannot capture a
        // structured binding by name. Inside the lambda, key is then the Qt key and hides the
        // helper function, hence the direct QTest calls.
        driver.then(u"frmSelectTable"_qs, [key = pressed](QWidget& w) {
            QApplication::setActiveWindow(&w);
            auto& list = ModalDriver::child<QTreeWidget>(w, u"ListView1"_qs);
            list.setFocus();
            list.setCurrentItem(list.topLevelItem(1));
            QTest::keyClick(&list, key);
        });
        EXPECT_EQ(tables.choose(), expected);
    }
    for (const auto& [pressed, expected] : {std::pair{Qt::Key_Return, u"07"_qs}, std::pair{Qt::Key_Escape, QString()}}) {
        frmdlgImportStep1 companies({u"01-Central"_qs, u"07-Sucursal Norte"_qs});
        ModalDriver driver;
        driver.then(u"frmdlgImportStep1"_qs, [key = pressed](QWidget& w) {
            QApplication::setActiveWindow(&w);
            auto& list = ModalDriver::child<QWidget>(w, u"List1"_qs);
            list.setFocus();
            // One Down reaches "07-Sucursal Norte", so the list starts on its first row; the
            // expected "07" is the first two characters of that text.
            QTest::keyClick(&list, Qt::Key_Down);
            QTest::keyClick(&list, key);
        });
        EXPECT_EQ(companies.choose(), expected);
    }
    // The importers get the row's number, also a number of one character.
    ImportWindows answers;
    ModalDriver driver;
    driver.then(u"frmdlgImportStep1"_qs, [](QWidget& w) {
        QApplication::setActiveWindow(&w);
        auto& list = ModalDriver::child<QWidget>(w, u"List1"_qs);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return);
    });
    // Return is pressed at once and takes the first company. Two characters cut from a row such as
    // "1-Central" would be "1-", so this checks that the caller gets "1", the number it passed in.
    EXPECT_EQ(answers.selectLegacyCompany({{u"1"_qs, u"Central"_qs}, {u"07"_qs, u"Sucursal Norte"_qs}}), u"1"_qs);
}

// Each window at its design size is readable on a 1366x768 screen.
// A refusal of the imported data wrote nothing: it is told once, with one button.
TEST_F(ImportWindowsTest, AnImportRefusedByItsDataIsToldWithOneButton)
{
    // A message that already ends in "no se importó nada" is shown as it is; the other two get
    // those words added, so "Clave duplicada" becomes "Clave duplicada; no se importó nada".
    const struct {
        NvError error;
        QString shown;
    } refused[] = {
        {NvError(dberr::DataOverflow, u"El valor excede: el campo Numero admite 8; no se importó nada"_qs, u"x"_qs),
         u"El valor excede: el campo Numero admite 8; no se importó nada"_qs},
        {NvError(dberr::NotADatabase, u"No existe el archivo \"CREDIT01.DBF\""_qs, u"x"_qs),
         u"No existe el archivo \"CREDIT01.DBF\"; no se importó nada"_qs},
        {NvError(dberr::IntegrityViolation, u"Clave duplicada"_qs, u"x"_qs), u"Clave duplicada; no se importó nada"_qs},
    };
    for (const auto& c : refused) {
        prompts->thenAnswer(Prompter::Answer::Ok);
        // False means refused and told, true means the import ran to its end; an error of another
        // kind leaves runImport as an exception.
        EXPECT_FALSE(runImport([&] { throw c.error; }));
        ASSERT_FALSE(prompts->asked().isEmpty());
        EXPECT_EQ(prompts->asked().last().text, c.shown);
        EXPECT_EQ(prompts->asked().last().buttons, Prompter::Buttons::Ok);
    }
    EXPECT_EQ(prompts->asked().size(), 3);
    EXPECT_TRUE(runImport([] {}));
    // A fault of the program is not the data's: it reaches the error box.
    EXPECT_THROW(runImport([] { throw NvError::runtime(rt::InvalidArgument, u"x"_qs); }), NvError);
    // The count is still the three refusals: neither the run that succeeded nor the program fault
    // asked anything.
    EXPECT_EQ(prompts->asked().size(), 3);
}

// A refused import opens its wizard again with the file typed, until it ends
// or the wizard is closed.
TEST_F(ImportWindowsTest, ARefusedImportOpensTheWizardAgainWithTheFileTyped)
{
    const clsTargetTables targets{clsTargetTable{}};
    const clsDataSources sources;
    prompts->thenAnswer(Prompter::Answer::Ok);
    QStringList shown;
    ModalDriver driver;
    driver.then(u"frmImportarDatos"_qs, [&](QWidget& w) {
        ModalDriver::child<QLineEdit>(w, u"Text1"_qs).setText(dbf);
        key(w, u"Command2"_qs, Qt::Key_Return);
    });
    // Steps for windows of the same name are used in the order queued: the first window types the
    // path and accepts, this one only reads the box and closes.
    driver.then(u"frmImportarDatos"_qs, [&](QWidget& w) {
        shown << ModalDriver::child<QLineEdit>(w, u"Text1"_qs).text();
        key(w, u"Command3"_qs, Qt::Key_Return);
    });
    int runs = 0;
    // The first run accepts the wizard and throws, which brings one message and a second run.
    // There Command3 makes showWizard return false, the lambda ends without throwing and the loop
    // stops, hence two runs and one question.
    runImportUntilDone([&] {
        ++runs;
        if (windows.showWizard(targets, sources, folder.path()))
            throw NvError(dberr::NotADatabase, u"No existe el archivo \"CREDIT01.DBF\""_qs, u"x"_qs);
    });
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(runs, 2);
    // The path was typed in the first window only, so finding it in the second shows that it was
    // carried over.
    EXPECT_EQ(shown, QStringList{dbf});
    EXPECT_EQ(prompts->asked().size(), 1);
}

TEST_F(ImportWindowsTest, EveryWindowIsReadableAtItsDesignSize)
{
    const clsTargetTables targets = {{u"Clientes"_qs, u"clientes.res"_qs, 0, {}},
                                     {u"Sistema anterior"_qs, u"PLOVJET4.clsImportInvent"_qs, 1, u"Empresas|pbempres.dbf"_qs}};
    const clsDataSources sources = {{u"Tablas FoxPro"_qs, u"*.dbf"_qs, u"DBF"_qs, {}, false, 0}};
    frmImportarDatos wizardWindow(targets, sources, folder.path());
    frmSelectTable tables({u"Clientes"_qs, u"Saldos"_qs});
    frmLibSelectFields fields({{u"Codigo"_qs, u"Codigo"_qs, true}, {u"Nombre"_qs, u"Nombre"_qs, false}},
                              {u"CODIGO"_qs, u"NOMBRE"_qs, u"SALDO"_qs});
    frmdlgImportStep1 companies({u"01-Central"_qs, u"07-Sucursal Norte"_qs});
    // The list's type is spelled out because the four addresses have different pointer types, from
    // which no common one would be deduced.
    for (QDialog* window : std::initializer_list<QDialog*>{&wizardWindow, &tables, &fields, &companies}) {
        window->show();
        EXPECT_EQ(nv::test::layoutFaults(*window, QSize(1366, 768)), QStringList()) << window->objectName().toStdString();
        // QStringLiteral takes only a literal, so the build has to define NV_SCREENS_DIR as a
        // quoted string.
        nv::test::saveScreenshot(*window, QStringLiteral(NV_SCREENS_DIR), window->objectName());
        window->hide();
    }
}

}  // namespace
}  // namespace nv::dataimport::test
