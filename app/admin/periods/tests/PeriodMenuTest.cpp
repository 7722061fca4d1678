/*
 * Runs the period commands from their menu targets in a loaded main window over a company file, so
 * that dialogs, workers and stored data take part together. A modal box holds up the command that
 * opened it, so a test first queues handlers on a ModalDriver, then runs the target, and the
 * handlers fill in and leave the boxes from within. Messages are collected by a prompter, which a
 * test compares and clears before it asks for a clean end. A few tests skip the menu and work
 * directly on a host, a list page or the component that other applications call.
 */
#include "accounting/periods/ClosedDays.h"
#include "accounting/periods/clsPROCESOS.h"
#include "app/admin/periods/CompanyPeriodHost.h"
#include "app/admin/periods/PeriodWindows.h"
#include "app/admin/periods/frmListLockDates.h"
#include "app/admin/periods/frmdlgCierreDiario.h"
#include "app/admin/users/tests/ModalDriver.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/ListWindow.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "controls/dialogs/frmShowWaitClip.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsLockDates.h"
#include "platform/components/ComponentRegistry.h"
#include "testsupport/DataFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>
#include <functional>

namespace nv {
namespace {

using test::ModalDriver;

// A company with two years, opened as the program opens it, whose period
// commands run from their menu targets with the real workers.
class PeriodMenu : public testing::Test {
protected:
    void SetUp() override
    {
        // The modules are switched on before the main window loads, so that it is built with all
        // of them available.
        basMainSystem().gModules.on = ModuleSwitches::All;
        main = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(main->load());
        main->show();
        registerPeriodWindows();
        // The login has to be queued before the company is opened, as opening asks for it at once
        // and nobody is there to type.
        env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
        // The extra year is reckoned from today's date, so the tests take the working year from
        // gAnno and do not write a fixed number.
        main->companyFiles().OpenCompanyFile(
            env.makeCompany(u"Empresa.nv1"_qs, {QDate::currentDate().year() - 1}));
        // A fatal failure here keeps the test body from running, which would otherwise follow a
        // null year.
        ASSERT_NE(basMainSystem().gAnno, nullptr);
    }
    void TearDown() override { main->close(); }

    // Returns when the command has ended, with its modal boxes answered. Drivers and prepared
    // answers therefore have to be in place before the call.
    void run(const QString& target) { targetRegistry().run(target, TargetCall{0, QString(), main.get()}); }
    // Nothing of the command is left behind: no pointer, no wait window, no failure.
    void expectCleanEnd()
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(frmShowWaitClip::loaded(), nullptr);
        EXPECT_TRUE(main->isEnabled());
        // The progress bar may not have been made at all, which is as good as a hidden one.
        EXPECT_FALSE(basMainSystem().gProgressBar && basMainSystem().gProgressBar->isVisible());
        EXPECT_TRUE(env.errors->reports().isEmpty());
        // Holds only when the test has cleared the messages it expected, so whatever remains here
        // is a message nobody looked for.
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    }

    QStringList yearList() const
    {
        auto* years = main->findChild<QComboBox*>(u"ComboDepartamentos"_qs);
        QStringList texts;
        for (int i = 0; i < years->count(); ++i)
            texts << years->itemText(i);
        return texts;
    }
    QStringList closedDates() const
    {
        QStringList days;
        // Reads the closed days from the working year's own data and not from a list on the
        // screen, so a list that shows something else than what is stored does not go unnoticed.
        for (const ClosedDay& closed : closedDays(*basMainSystem().gAnno->LockDates()))
            days << closed.day.toString(Qt::ISODate);
        return days;
    }

    // Declared before the main window, so it is destroyed after it and still serves the window
    // while that closes.
    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> main;
};

// The branch exporter as the daily close reaches it by name.
class FakeExporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 InclRecords MEMBER inclRecords)
    Q_PROPERTY(QDate InitDate MEMBER initDate)
    Q_PROPERTY(QDate Enddate MEMBER endDate)
public:
    // Only whether an object arrived is noted. The pointer itself would differ from run to run and
    // could not be compared.
    Q_INVOKABLE void setEmpresaObject(void* company) { calls << (company ? u"company"_qs : u"no company"_qs); }
    Q_INVOKABLE void setAnnoObject(void* year) { calls << (year ? u"year"_qs : u"no year"_qs); }
    Q_INVOKABLE qint16 SincExportData()
    {
        // The three properties are read at this moment, so a caller that set them after starting
        // the export would show up with -1 and empty dates.
        calls << u"export %1 %2..%3"_qs.arg(inclRecords).arg(initDate.toString(Qt::ISODate), endDate.toString(Qt::ISODate));
        return 0;
    }

    // Starts at -1 because the daily close is expected to set 0; a start at 0 would hide that it
    // had not set it.
    qint32 inclRecords = -1;
    QDate initDate;
    QDate endDate;
    // Shared by all instances, since the registry makes the exporter and the test does not get
    // hold of that object. For the same reason it has to be cleared before it is compared.
    static inline QStringList calls;
};

TEST_F(PeriodMenu, TheMonthCloseRunsForTheWorkingMonthAndEndsClean)
{
    const int year = basMainSystem().gAnno->Year();
    ModalDriver driver;
    // The box is left with the values it proposes, so this also proves that they form a range the
    // close accepts.
    driver.then(u"frmCierreMensual"_qs, [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), u"Actualizacion de Saldos Año: "_qs + QString::number(year));
        ModalDriver::click(w, u"Command1"_qs);
    });
    run(target::CierreMensual);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(env.prompter->texts(), QStringList{u"Proceso finalizado"_qs}) << "the close says when it has ended";
    // The expected text has to go first, because the clean end below allows no message at all.
    env.prompter->clear();
    expectCleanEnd();
}

// A list window of the main window that counts its readings.
class CountingList : public QWidget, public RefreshingWindow {
public:
    void Refresh() override { ++readings; }
    // Counts over the life of the list and is not reset by a reading.
    int readings = 0;
};

// The processes write the year past its collections' events: a list shown
// reads it again once the process has written, and not when it wrote nothing.
TEST_F(PeriodMenu, AProcessThatWroteTheYearHasTheShownListsReadItAgain)
{
    // The subwindow takes the list over and the MDI area takes the subwindow, so the test does not
    // delete it.
    auto* list = new CountingList;
    main->mdiArea()->addSubWindow(list)->show();
    // Command2 leaves the box and Command1 goes on. The order matters, as the count adds up: 0
    // after the cancelled run, then 1 after the one that wrote.
    for (const QString& button : {u"Command2"_qs, u"Command1"_qs}) {
        ModalDriver driver;
        driver.then(u"frmDlgReactualizar"_qs, [&](QWidget& w) { ModalDriver::click(w, button); });
        run(target::RecalcularSaldos);
        EXPECT_TRUE(driver.finished());
        EXPECT_EQ(list->readings, button == u"Command1"_qs ? 1 : 0) << button.toStdString();
    }
    env.prompter->clear();
}

TEST_F(PeriodMenu, TheRecalculationRunsOnlyAfterContinuarAndSaysWhenItHasEnded)
{
    for (const QString& button : {u"Command2"_qs, u"Command1"_qs}) {
        ModalDriver driver;
        driver.then(u"frmDlgReactualizar"_qs, [&](QWidget& w) { ModalDriver::click(w, button); });
        run(target::RecalcularSaldos);
        EXPECT_TRUE(driver.finished());
        // A cancelled run ends silently, without saying that anything has finished.
        EXPECT_EQ(env.prompter->texts(),
                  button == u"Command1"_qs ? QStringList{u"Proceso finalizado"_qs} : QStringList{});
        env.prompter->clear();
        expectCleanEnd();
    }
}

TEST_F(PeriodMenu, TheRecalculationDoesNotStartWhileAnotherWorkstationHasTheCompanyOpen)
{
    // Kept in a variable so the second opening of the year file lasts until the end of the test; a
    // temporary would be closed again before the command looks for other users.
    const auto other = test::openYearAsWorkstation(basMainSystem().gAnno->FileName());
    ModalDriver driver;
    driver.then(u"frmDlgReactualizar"_qs, [&](QWidget& w) { ModalDriver::click(w, u"Command1"_qs); });
    run(target::RecalcularSaldos);
    EXPECT_TRUE(driver.finished());
    // A fatal check, because the next line takes the first text and there must be one.
    ASSERT_EQ(env.prompter->texts().size(), 1);
    EXPECT_TRUE(env.prompter->texts().first().startsWith(u"Otra estacion de trabajo tiene abierta esta empresa"_qs));
    env.prompter->clear();
    expectCleanEnd();
}

TEST_F(PeriodMenu, ANewYearChosenInTheChooserIsListedWithoutBecomingCurrent)
{
    const int year = basMainSystem().gAnno->Year();
    // The chooser lists years by the calendar, so the next year is taken from today's date.
    const QString next = QString::number(QDate::currentDate().year() + 1);
    ModalDriver driver;
    driver.then(u"frmdlgCrearAnnos"_qs, [&](QWidget& w) {
        auto& years = ModalDriver::child<QComboBox>(w, u"Combo1"_qs);
        // findText gives -1 for a year that is not offered, which would leave the box without a
        // choice; the counts after the run would then not fit.
        years.setCurrentIndex(years.findText(u"Contabilidad Año "_qs + next));
        ModalDriver::click(w, u"Command1"_qs);
    });
    run(target::CreateNewYear);
    EXPECT_TRUE(driver.finished());
    expectCleanEnd();
    EXPECT_EQ(yearList().last(), next);
    // The two years the company was opened with and the new one.
    EXPECT_EQ(basMainSystem().gEmpresa->Annos()->Count(), 3);
    EXPECT_EQ(basMainSystem().gAnno->Year(), year);
}

// The close also leaves the keyboard where it was: the main window takes no
// input while the process works, and Qt would then give the focus to the
// toolbar's company box.
TEST_F(PeriodMenu, TheAccountingCloseMakesTheNextYearAndCarriesTheClosingEntry)
{
    const int year = basMainSystem().gAnno->Year();
    auto* list = new CountingList;
    // A child of the list, so the focus sits inside a window of the MDI area, as it does for a
    // person working in a list.
    auto* row = new QLineEdit(list);
    main->mdiArea()->addSubWindow(list)->show();
    // Qt reports a focus widget only for the active window, so the main window has to be active
    // before the row can be seen to have the focus.
    QApplication::setActiveWindow(main.get());
    row->setFocus();
    // Without this starting point the comparison at the end would prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), row);
    ModalDriver driver;
    driver.then(u"frmdlgCierreContable"_qs, [&](QWidget& w) {
        // Only the closing entry is chosen. As no liquidation was made, the command asks whether
        // to go on, which the prepared Yes below answers.
        ModalDriver::child<QCheckBox>(w, u"Check2"_qs).click();
        ModalDriver::click(w, u"Command1"_qs);
    });
    env.prompter->thenAnswer(Prompter::Answer::Yes);  // nothing liquidated: go on
    run(target::CierreContable);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(env.prompter->texts(), QStringList({u"No se han liquidado las cuentas de resultado, desea continuar?"_qs,
                                                  u"Proceso finalizado"_qs}));
    EXPECT_EQ(env.prompter->messages().first().buttons, Prompter::Buttons::NoYes) << "Enter does not go on unasked";
    env.prompter->clear();
    expectCleanEnd();
    // The company had no year after the working one, so the close made it and the main window
    // lists it last.
    EXPECT_EQ(yearList().last(), QString::number(year + 1));
    // The window system answers the main window's activation in its own time,
    // after the closed dialog gave it away.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main.get());
    // Kept in a variable so that a failure can name the widget that took the focus, or say that
    // there was none.
    const QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(focused, row) << (focused ? focused->objectName().toStdString() : "nothing");
}

// The questions before a year process: Enter answers No, and nothing runs.
TEST_F(PeriodMenu, EnterOnAYearProcessQuestionStartsNothing)
{
    const int year = basMainSystem().gAnno->Year();
    const QStringList years = yearList();
    const struct {
        const QString& target;
        QString question;
    } processes[] = {
        {target::CierreInventarios,
         u"Esta Seguro de Cerrar el AÑO: %1 y trasladar los saldos\nAl siguiente periodo AÑO: %2"_qs.arg(year).arg(year + 1)},
        {target::ActualizaMaestros, u"Esta Seguro de Actualizar los maestros del año %1"_qs.arg(year)},
    };
    for (const auto& process : processes) {
        SCOPED_TRACE(process.target.toStdString());
        env.prompter->thenPressEnter();
        run(process.target);
        // Exactly one question and no further message: had the process gone on, its closing text
        // would stand here too. It is fatal because the next line takes the first message.
        ASSERT_EQ(env.prompter->texts(), QStringList{process.question});
        EXPECT_EQ(env.prompter->messages().first().buttons, Prompter::Buttons::NoYes);
        env.prompter->clear();
        expectCleanEnd();
        // An unchanged list shows that no next year was made, which the inventory close would
        // otherwise do for a missing one.
        EXPECT_EQ(yearList(), years);
    }
}

// The master update proposes the year before the working one as its source:
// the working year's own masters are no source, Enter would copy nothing.
TEST_F(PeriodMenu, TheMasterUpdateProposesTheYearBeforeTheWorkingOne)
{
    const int year = basMainSystem().gAnno->Year();
    // Filled inside the handler and compared after the run; if the chooser did not open, it stays
    // empty and the comparison fails.
    QString proposed;
    ModalDriver driver;
    driver.then(u"frmdlgCrearAnnos"_qs, [&](QWidget& w) {
        proposed = ModalDriver::child<QComboBox>(w, u"Combo1"_qs).currentText();
        // Leaves the chooser without copying, as only the proposal matters here.
        ModalDriver::click(w, u"Command2"_qs);
    });
    // The question whether to update the masters comes before the chooser, so without a Yes the
    // box would not open.
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    run(target::ActualizaMaestros);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(proposed, u"Año %1"_qs.arg(year - 1));
    env.prompter->clear();
    expectCleanEnd();
}

// A host over no company: what holding the owner while a process works needs.
class OwnerOnlyHost : public CompanyPeriodHost {
public:
    using CompanyPeriodHost::CompanyPeriodHost;
    // Without a company or year there is no data work to do, so what remains under test is how the
    // host takes and returns the keyboard.
    std::shared_ptr<clsEmpresa> company() const override { return nullptr; }
    std::shared_ptr<clsAnno> year() const override { return nullptr; }
};

// Another window took the activation while the process worked and went away
// (the window system's choice, a window shown and closed meanwhile): at the
// end the keyboard is back on the owner's control that had it.
TEST(CompanyPeriodHost, TheEndOfAProcessGivesTheKeyboardBackEvenAfterTheActivationMoved)
{
    // Pairs the call that starts a process with the one that ends it, because the focus has to
    // come back in both ways of showing that work is going on.
    struct Case {
        const char* name;
        std::function<void(CompanyPeriodHost&)> start;
        std::function<void(CompanyPeriodHost&)> end;
    };
    const Case cases[] = {
        {"busy", [](CompanyPeriodHost& host) { host.setBusy(true); },
         [](CompanyPeriodHost& host) { host.setBusy(false); }},
        {"wait window", [](CompanyPeriodHost& host) { host.showWait(u"Working"_qs, u"Creando el nuevo periodo"_qs); },
         [](CompanyPeriodHost& host) { host.stopWait(); }},
    };
    for (const Case& c : cases) {
        // A new owner for each case, so the focus left by the first cannot make the second pass.
        QWidget owner;
        auto* box = new QLineEdit(&owner);
        owner.show();
        QApplication::setActiveWindow(&owner);
        // Set before the process starts, since this is the state the end has to bring back.
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box) << c.name;
        OwnerOnlyHost host(&owner);
        c.start(host);
        {
            // Lives in its own block so that it is destroyed while it is the active window. No
            // window is active then, which the check after the block confirms, and the owner does
            // not get the activation back by itself.
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
        }
        ASSERT_EQ(QApplication::activeWindow(), nullptr) << c.name;
        c.end(host);
        QApplication::processEvents();  // the window system's answer to the activation
        EXPECT_EQ(QApplication::activeWindow(), &owner) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), box) << c.name;
    }
}

TEST_F(PeriodMenu, ClosedDaysAreClosedAndReopenedOnTheCompanyWindowsPage)
{
    frmListLockDates list;
    // Replaces the page's idea of today with a fixed day in March, so the test does not depend on
    // the day it is run.
    list.today = [] { return QDate(QDate::currentDate().year(), 3, 1); };
    list.bind(basMainSystem().gAnno);
    const int year = basMainSystem().gAnno->Year();
    // Builds a handler that enters two days of March and saves. The inner function copies its
    // values, because it runs later, when the parameters of this call are gone.
    const auto range = [&](int first, int last) {
        return [=](QWidget& w) {
            // The pickers stay in the working year.
            EXPECT_EQ(ModalDriver::child<QDateEdit>(w, u"dtFechaF"_qs).maximumDate(), QDate(year, 12, 31));
            ModalDriver::child<QDateEdit>(w, u"dtFechaI"_qs).setDate(QDate(year, 3, first));
            ModalDriver::child<QDateEdit>(w, u"dtFechaF"_qs).setDate(QDate(year, 3, last));
            ModalDriver::click(w, u"cmdSave"_qs);
        };
    };
    auto* days = list.findChild<QListWidget*>(u"lstLockDates"_qs);
    ModalDriver closing;
    closing.then(u"frmOpenLockDates"_qs, [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), u"Periodo a cerrar"_qs);
        range(1, 3)(w);
    });
    // The click returns once the box is closed, so the list can be checked right after it.
    list.findChild<QPushButton*>(u"cmdAdd"_qs)->click();
    EXPECT_TRUE(closing.finished());
    // The range includes both ends: 1 to 3 March gives three days.
    ASSERT_EQ(days->count(), 3);
    EXPECT_EQ(days->item(0)->text(), QDate(year, 3, 1).toString(u"dd/MM/yyyy"_qs));
    // Each row carries a key of its own, so a day can be told from the others without reading its
    // text.
    EXPECT_NE(days->item(0)->data(Qt::UserRole), days->item(2)->data(Qt::UserRole));

    // A reversed range is refused and the dialog stays for another try.
    ModalDriver reversed;
    reversed.then(u"frmOpenLockDates"_qs, [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), u"Periodo a reabrir"_qs) << "the same box reopens days";
        range(3, 1)(w);
        EXPECT_TRUE(w.isVisible());
        // The refused range left the box open, and it has to be closed here or the click that
        // opened it would not return.
        ModalDriver::click(w, u"cmdClose"_qs);
    });
    list.findChild<QPushButton*>(u"cmdRemove"_qs)->click();
    EXPECT_TRUE(reversed.finished());
    EXPECT_EQ(env.prompter->texts(), QStringList({u"La fecha inicial no puede ser mayor que la fecha final"_qs}));
    env.prompter->clear();
    // The refused range reopened nothing.
    EXPECT_EQ(days->count(), 3);

    ModalDriver reopening;
    // Reopens the 2nd alone, from the middle of the closed range, so the 1st and the 3rd have to
    // stay closed.
    reopening.then(u"frmOpenLockDates"_qs, range(2, 2));
    list.findChild<QPushButton*>(u"cmdRemove"_qs)->click();
    EXPECT_TRUE(reopening.finished());
    // The stored days are checked as well as the rows below, as either could be right without the
    // other.
    EXPECT_EQ(closedDates(), QStringList({QDate(year, 3, 1).toString(Qt::ISODate), QDate(year, 3, 3).toString(Qt::ISODate)}));
    ASSERT_EQ(days->count(), 2);
    EXPECT_EQ(days->item(1)->text(), QDate(year, 3, 3).toString(u"dd/MM/yyyy"_qs));
    expectCleanEnd();
}

TEST_F(PeriodMenu, TheDailyCloseClosesTheDayAndExportsIt)
{
    const QDate day(basMainSystem().gAnno->Year(), 5, 4);
    // Closes the same day through the dialog, once without an exporter if there is none and once
    // with it.
    const auto closeDay = [&] {
        ModalDriver driver;
        driver.then(u"frmdlgCierreDiario"_qs, [&](QWidget& w) {
            ModalDriver::child<QDateEdit>(w, u"dtFechaCierre"_qs).setDate(day);
            ModalDriver::click(w, u"Command1"_qs);
        });
        run(target::CierreDiario);
        EXPECT_TRUE(driver.finished());
    };
    // "Salir" changes nothing.
    ModalDriver leaving;
    leaving.then(u"frmdlgCierreDiario"_qs, [](QWidget& w) { ModalDriver::click(w, u"Command2"_qs); });
    run(target::CierreDiario);
    EXPECT_TRUE(leaving.finished());
    EXPECT_TRUE(closedDates().isEmpty());
    const QString exporter = u"TQSINC16.clsSincExport"_qs;
    // The registry outlasts a single test, so the exporter may already be there. If it is not, the
    // first run checks that its absence is reported, and the fake is registered after that.
    if (!componentRegistry().contains(exporter)) {
        closeDay();
        EXPECT_EQ(env.prompter->texts(), QStringList({u"Opción no disponible todavía"_qs}));
        env.prompter->clear();
        componentRegistry().add(exporter, [] { return std::make_unique<FakeExporter>(); });
    }
    FakeExporter::calls.clear();
    // A company without a branch code: the day closes, the person is told the export could not run.
    closeDay();
    EXPECT_EQ(closedDates(), QStringList({day.toString(Qt::ISODate)}));
    // The branch code is checked before the exporter is given anything: not even the company has
    // been handed over.
    EXPECT_TRUE(FakeExporter::calls.isEmpty());
    EXPECT_EQ(env.prompter->texts(), QStringList({frmdlgCierreDiario::notExportedText(day)}));
    EXPECT_TRUE(frmdlgCierreDiario::notExportedText(day).contains(u"codigo de sucursal no puede estar en blanco"_qs));
    env.prompter->clear();

    // The first day is already closed, so the export is tried with the following one.
    const QDate next = day.addDays(1);
    // This is the branch code the refused export asked for; once it is set, the same dialog closes
    // the day and exports it.
    basMainSystem().gEmpresa->GlobalPropertySet(u"System"_qs, u"ID"_qs, u"02"_qs);
    ModalDriver driver;
    driver.then(u"frmdlgCierreDiario"_qs, [&](QWidget& w) {
        ModalDriver::child<QDateEdit>(w, u"dtFechaCierre"_qs).setDate(next);
        ModalDriver::click(w, u"Command1"_qs);
    });
    run(target::CierreDiario);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(closedDates(), QStringList({day.toString(Qt::ISODate), next.toString(Qt::ISODate)}));
    // Company and year are handed over before the export starts. The range begins and ends on the
    // day just closed, and the 0 shows that InclRecords was set, as it starts at -1.
    EXPECT_EQ(FakeExporter::calls,
              QStringList({u"company"_qs, u"year"_qs, u"export 0 %1..%1"_qs.arg(next.toString(Qt::ISODate))}));
    expectCleanEnd();
}

TEST_F(PeriodMenu, AHostApplicationRunsTheSameCommandsThroughItsObject)
{
    // A plain object is enough, as the component finds the company, the year and the date by
    // property name.
    QObject host;
    host.setProperty("CURRENTEMPRESA", QVariant::fromValue(basMainSystem().gEmpresa));
    host.setProperty("currentanno", QVariant::fromValue(basMainSystem().gAnno));
    // The working date decides what the month box proposes: from 15 March it offers Marzo and 31
    // March as the last day.
    host.setProperty("Sys_Date", QDate(basMainSystem().gAnno->Year(), 3, 15));
    const std::unique_ptr<QObject> component = componentRegistry().create(u"TQProc16.clsPROCESOS"_qs);
    // Borrowed from the component above, which owns the object. The cast gives null if the name is
    // registered for another type.
    auto* processes = qobject_cast<clsPROCESOS*>(component.get());
    ASSERT_NE(processes, nullptr);

    // One driver serves both calls; its handlers are used in the order they were queued, the month
    // close first.
    ModalDriver driver;
    driver.then(u"frmCierreMensual"_qs, [&](QWidget& w) {
        EXPECT_EQ(ModalDriver::child<QDateEdit>(w, u"DTPicker2"_qs).date(),
                  QDate(basMainSystem().gAnno->Year(), 3, 31));
        EXPECT_EQ(ModalDriver::child<QComboBox>(w, u"Combo2"_qs).currentText(), u"Marzo"_qs);
        ModalDriver::click(w, u"Command1"_qs);
    });
    driver.then(u"frmDlgReactualizar"_qs, [&](QWidget& w) {
        EXPECT_TRUE(ModalDriver::child<QLabel>(w, u"Label2"_qs).text().contains(u"ocacionar"_qs));
        ModalDriver::click(w, u"Command1"_qs);
    });
    processes->GUICierreMensual(&host);
    processes->GUIRecalcularSaldos(&host);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(env.prompter->texts(), QStringList({u"Proceso finalizado"_qs, u"Proceso finalizado"_qs}))
        << "the month close and the recalculation say when they have ended";
    env.prompter->clear();
    expectCleanEnd();

    // A member of another type is reported, and the caller goes on.
    host.setProperty("currentanno", u"2024"_qs);
    processes->GUIRecalcularSaldos(&host);
    // This run comes after the clean end above, which allows no report at all, so the one found
    // here belongs to the wrong member.
    ASSERT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(env.errors->reports().first().number, 13);
    EXPECT_EQ(env.errors->reports().first().source, u"clsPROCESOS"_qs);
    // The pointer is back to normal even though the command ended with an error.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace nv

#include "PeriodMenuTest.moc"
