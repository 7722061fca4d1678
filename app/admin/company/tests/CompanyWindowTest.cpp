/*
 * Drives the company setup window through the real main window. The fixture logs in and opens a
 * company with two years; a test then opens the setup window, works its controls by their object
 * names, and reads the result from the company file, the company object and the values held by
 * basMainSystem. Answers to questions, logins and file dialogs are queued on the environment
 * before the action that asks for them. Saving is done with Ctrl+G sent to the focused widget, so
 * a test usually puts the focus in a field first. Refused saves are checked in the file and in
 * memory alike.
 */
#include "app/admin/company/CompanyWindows.h"
#include "app/admin/company/frmOpenEmpresa.h"

#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTransacciones.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

using Answer = Prompter::Answer;

const int ThisYear = QDate::currentDate().year();

// A company with two open years, opened in the main window as the program opens it.
class CompanyWindow : public testing::Test {
protected:
    void SetUp() override
    {
        basMainSystem().gModules.on = ModuleSwitches::All;
        // The first entry is the number of coins and is stored as Items; the loop stores the
        // others as Item1 and Item2.
        const QStringList coins{u"2"_qs, u"Dolar,Dolar estadounidense,$,"_qs, u"Colon,Colon salvadoreno,C,"_qs};
        for (int i = 0; i < coins.size(); ++i)
            env.installation.setSchemaValue(u"Coins"_qs, i == 0 ? u"Items"_qs : u"Item"_qs + QString::number(i), coins[i]);
        main = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(main->load());
        main->applyModuleMenus();
        main->resize(1366, 768);
        main->show();
        // Qt reports a focus widget just for the active window, and both saveByKey and the focus
        // checks depend on it.
        QApplication::setActiveWindow(main.get());
        registerCompanyWindows();
        // Queued first, because opening the company file asks for the login while OpenCompanyFile
        // is still running.
        env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
        // The list names an additional year. With the current year, which the company gets anyway,
        // that makes the two counted below.
        main->companyFiles().OpenCompanyFile(env.makeCompany(u"Empresa.nv1"_qs, {ThisYear - 1}));
        ASSERT_NE(basMainSystem().gEmpresa, nullptr);
        ASSERT_EQ(company().Annos()->Count(), 2);
        madeName = company().Nombre().trimmed();
        // Puts one known account in the catalogue. Its code is filled to twelve characters, the
        // form in which the account boxes look up a typed "1101".
        test::runScript(*basMainSystem().gAnno->Connection(),
            u"INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('01', 'Activo', 1);"
            "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento)"
            " VALUES ('1101        ', 'Caja', '01', 2);"_qs);
    }

    void TearDown() override
    {
        // A test may leave changed fields behind. Marking the window clean keeps the main window
        // from asking about them while it closes.
        if (window())
            window()->markClean();
        main->close();
    }

    clsEmpresa& company() const { return *basMainSystem().gEmpresa; }
    db::Connection& companyFile() const { return *company().Connection(); }
    // Uses the company's own connection, the one on which the tests also create their temporary
    // triggers.
    QString fileValue(const QString& sql) const { return test::scalar(companyFile(), sql).textOr(); }
    QString setting(const char16_t* section, const char16_t* property) const
    {
        return company().GlobalPropertyGet(QString::fromUtf16(section), QString::fromUtf16(property), u"-"_qs);
    }

    // Herramientas > Opciones.
    frmOpenEmpresa* openFromMenu()
    {
        // The events are processed before returning, so work that the menu entry has queued is
        // done when the caller looks at the window.
        main->menuItem(u"mnuHerOpciones"_qs)->trigger();
        QApplication::processEvents();
        return window();
    }
    frmOpenEmpresa* window() const { return main ? main->findChild<frmOpenEmpresa*>() : nullptr; }
    // Tests for the window first, so the answer is false both for a window that was hidden and for
    // one that is gone.
    bool shown() const { return window() && window()->isShown(); }

    // Finds a control by object name and type together; the right name with the wrong type is
    // reported as missing. The setup window must exist when this is called.
    template <class T>
    T* control(const QString& name) const
    {
        T* found = window()->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The two kinds of text box are not interchangeable. An AutoText is a frame around an inner
    // editor, reached with editBox(), which takes the focus and the keys; the other kind is itself
    // the editor.
    AutoText* box(const QString& name) const { return control<AutoText>(name); }
    CheckedLineEdit* plain(const QString& name) const { return control<CheckedLineEdit>(name); }
    // The key of a year node is "i" and the year, such as i2024. A month node adds its number, so
    // December of that year is i202412.
    QTreeWidgetItem* yearNode(int year) const
    {
        auto* tree = control<QTreeWidget>(u"TreeView1"_qs);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == u"i"_qs + QString::number(year))
                return tree->topLevelItem(i);
        ADD_FAILURE() << "no year " << year;
        return nullptr;
    }
    // Sends the shortcut to the widget that has the focus, as a key press by the user would go,
    // and to the window itself if nothing has it.
    void saveByKey() const
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_G,
                        Qt::ControlModifier);
        QApplication::processEvents();
    }

    // Declared before the main window, so it is destroyed after it: the main window can still
    // reach the environment while it goes away.
    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> main;
    QString madeName;  // the company's name as it was made
};

TEST_F(CompanyWindow, OpensFromItsMenuOnGeneralesAndGoesThroughItsTabsByKeyboard)
{
    frmOpenEmpresa* opened = openFromMenu();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(shown());
    EXPECT_EQ(opened->windowTitle(), u"OPCIONES"_qs);
    auto* tabs = control<QTabWidget>(u"TabStrip1"_qs);
    const QStringList keys{u"tabGenerales"_qs, u"tabSistema"_qs,  u"tabContabilidad"_qs, u"tabInventarios"_qs,
                           u"tabEstados"_qs,   u"tabFormatosPartidas"_qs, u"tabSeguridad"_qs, u"tabCierres"_qs};
    ASSERT_EQ(tabs->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(tabs->tabBar()->tabData(i).toString(), keys[i]);
    EXPECT_EQ(tabs->tabText(7), u"Bloqueos diarios"_qs);
    EXPECT_EQ(tabs->tabToolTip(3), u"Configura las opcions del inventario"_qs);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(box(u"txtNombre"_qs)->text().trimmed(), madeName);

    // Enter moves on; Ctrl+PgDn goes through the pages up to the closed days, Ctrl+PgUp back.
    QTest::keyClick(plain(u"txtID"_qs), Qt::Key_Return);
    // The focus is on the inner editor of the AutoText, so the box is tested as an ancestor and
    // not as the focus widget itself.
    EXPECT_TRUE(box(u"txtNombre"_qs)->isAncestorOf(QApplication::focusWidget()));
    // Each page change must also put the focus inside the window, because the next key press is
    // sent to the focused widget.
    for (int i = 1; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), i);
        EXPECT_TRUE(QApplication::focusWidget() && opened->isAncestorOf(QApplication::focusWidget()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 6);
    EXPECT_EQ(QApplication::focusWidget(), control<QTreeWidget>(u"TreeView1"_qs));
    EXPECT_NE(control<QWidget>(u"lstLockDates"_qs), nullptr);

    // A second opening while it is open reloads it (after asking about the typed name) on Generales.
    box(u"txtNombre"_qs)->editBox()->setFocus();
    // Typed key by key, so the window counts it as the user's change and asks before it reloads.
    // The answer No drops the typed name, and the old one is shown again.
    QTest::keyClicks(box(u"txtNombre"_qs)->editBox(), u"Otra"_qs);
    env.prompter->thenAnswer(Answer::No);
    EXPECT_EQ(openFromMenu(), opened);
    EXPECT_EQ(tabs->count(), 8);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(box(u"txtNombre"_qs)->text().trimmed(), madeName);

    // Esc closes, storing nothing.
    box(u"txtNombre"_qs)->editBox()->setFocus();
    // The reload has left nothing unsaved, so Esc closes without a question and no answer is
    // queued for it.
    QTest::keyClick(box(u"txtNombre"_qs)->editBox(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(shown());
    EXPECT_EQ(company().Nombre().trimmed(), madeName);
}

TEST_F(CompanyWindow, GuardarStoresIdentityOptionsSettingsMarginsAndMonthLocksAtOnce)
{
    openFromMenu();
    box(u"txtNombre"_qs)->setText(u"Ferreteria Central"_qs);
    plain(u"txtID"_qs)->setText(u"01"_qs);
    // Option3 is stored as classification 2 in Attrib14, the last value of the joined text read
    // from setup below.
    control<QRadioButton>(u"Option3"_qs)->click();
    control<QCheckBox>(u"chkButtonDefault"_qs)->click();
    box(u"txtMargenSuperior"_qs)->setText(u"12"_qs);
    box(u"txtTazaImpuesto"_qs)->setText(u"15"_qs);
    control<QCheckBox>(u"chkCuentaTitulo"_qs)->click();
    control<QCheckBox>(u"chkBindDayLock"_qs)->click();
    // This tick goes first because the percentage box is disabled without it, and click() on a
    // disabled button does nothing.
    control<QCheckBox>(u"chkAutoPrecPorc"_qs)->click();
    control<QRadioButton>(u"optAutoPrecPorc2"_qs)->click();
    plain(u"txtAutoPrecPorcVal"_qs)->setText(u"1234.5"_qs);
    // Ticking the year node locks its twelve months. The line after it ticks child 2 of the
    // current year, which is March alone.
    yearNode(ThisYear - 1)->setCheckState(0, Qt::Checked);
    yearNode(ThisYear)->child(2)->setCheckState(0, Qt::Checked);
    box(u"txtNombre"_qs)->editBox()->setFocus();
    saveByKey();

    EXPECT_FALSE(shown());
    EXPECT_TRUE(env.errors->reports().isEmpty());
    // Joined into a text, the rate shows as the raw number in the file, in ten-thousandths: 15
    // reads as 150000.
    EXPECT_EQ(fileValue(u"SELECT trim(Empresa) || '|' || TazaImpuesto || '|' || Attrib1 || '|' || Attrib14 FROM setup"_qs),
              u"Ferreteria Central|150000|1|2"_qs);
    EXPECT_EQ(company().TazaImpuesto(), Currency::fromInt(15));
    // The rate is held in three places, the file, the company object and this global, and the save
    // has to bring them to the same value.
    EXPECT_EQ(basMainSystem().gTazaImpuesto, Currency::fromInt(15));
    EXPECT_EQ(setting(u"System", u"ID"), u"01"_qs);
    EXPECT_EQ(setting(u"Facturacion", u"AutoPrecPorc"), u"1"_qs);
    EXPECT_EQ(setting(u"Facturacion", u"AutoPrecPorcOpt"), u"2"_qs);
    EXPECT_EQ(setting(u"Facturacion", u"AutoPrecPorcVal"), u"1234.50"_qs);
    EXPECT_EQ(basMainSystem().gReportTopMargin, 12);
    // The year's documents hold the new daily-close rule at once.
    EXPECT_TRUE(clsTransacciones::of(*basMainSystem().gAnno).SecBindDayLock());
    EXPECT_TRUE(basMainSystem().gDefaultButton);
    // The first and the last month stand for the whole year: 1 + 1 gives 2.
    EXPECT_EQ(fileValue(QStringLiteral("SELECT ROM1 + ROM12 FROM Annos WHERE Year = %1").arg(ThisYear - 1)), u"2"_qs);
    // February, March and April side by side: "010" shows that the neighbours of the ticked month
    // stayed open.
    EXPECT_EQ(fileValue(QStringLiteral("SELECT ROM2 || ROM3 || ROM4 FROM Annos WHERE Year = %1").arg(ThisYear)),
              u"010"_qs);

    // The next opening shows what was stored.
    openFromMenu();
    // The year node is ticked after loading when its months are locked; one locked month, as in
    // the current year, leaves it clear.
    EXPECT_EQ(yearNode(ThisYear - 1)->checkState(0), Qt::Checked);
    EXPECT_EQ(yearNode(ThisYear)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(yearNode(ThisYear)->child(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(plain(u"txtAutoPrecPorcVal"_qs)->text(), u"1,234.50"_qs);
    EXPECT_TRUE(control<QRadioButton>(u"optAutoPrecPorc2"_qs)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"Option3"_qs)->isChecked());
}

TEST_F(CompanyWindow, ABadValueIsNamedOnItsPageAndNothingIsStored)
{
    const struct {
        const char16_t* control;
        const char16_t* text;
        const char16_t* message;
        int tab;
    } cases[] = {
        {u"txtID", u"a/", u"ID de sucursal no valido", 0},
        {u"txtMargenInferior", u"abc", u"Margen Inferior no valido", 1},
        {u"txtTazaImpuesto", u"101", u"Taza de impuesto no valida", 3},
        {u"txtAutoPrecPorcVal", u"abc", u"Porcentaje de utilidad no valido", 3},
    };
    for (const auto& c : cases) {
        openFromMenu();
        // Nothing was saved in the earlier cases, so the tick is off at each opening and one click
        // turns it on. The percentage is not checked without it.
        control<QCheckBox>(u"chkAutoPrecPorc"_qs)->click();
        const QString field = QString::fromUtf16(c.control);
        // Looks the field up directly, because box() would record a failure for a field that is
        // not an AutoText.
        if (auto* masked = window()->findChild<AutoText*>(field))
            masked->setText(QString::fromUtf16(c.text));
        else
            plain(field)->setText(QString::fromUtf16(c.text));
        env.prompter->clear();
        // Starts from a page on which none of these fields lies, so the expected page is reached
        // only if the save turns to it.
        control<QTabWidget>(u"TabStrip1"_qs)->setCurrentIndex(6);
        saveByKey();
        EXPECT_TRUE(shown()) << field.toStdString();
        EXPECT_EQ(env.prompter->texts(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(control<QTabWidget>(u"TabStrip1"_qs)->currentIndex(), c.tab) << field.toStdString();
        QWidget* focus = QApplication::focusWidget();
        // A plain box has the focus itself; in an AutoText the inner editor has it and the parent
        // carries the field's name.
        EXPECT_TRUE(focus && (focus->objectName() == field || focus->parentWidget()->objectName() == field))
            << field.toStdString();
        // The bad text is still unsaved. Marked clean, the window closes without a question and
        // the next case starts from a fresh load.
        window()->markClean();
        window()->closeEditor();
        QApplication::processEvents();
    }
    EXPECT_EQ(fileValue(u"SELECT count(*) FROM settings"_qs), u"0"_qs);
}

TEST_F(CompanyWindow, AFailureMidSaveIsReportedOnceAndChangesNothing)
{
    openFromMenu();
    // The margins belong to the workstation and not to the company file, so no rollback of the
    // file would restore them. They may be put in force only after the save has succeeded.
    const qint16 margin = basMainSystem().gReportTopMargin;
    // Refuses the ninth of the ten settings, so the transaction has nearly everything written when
    // it fails.
    test::runScript(companyFile(), u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.\"Property\" = "
                                "'AutoSenseNombre' BEGIN SELECT RAISE(ABORT, 'lleno'); END"_qs);
    box(u"txtNombre"_qs)->setText(u"Otra"_qs);
    box(u"txtMargenSuperior"_qs)->setText(u"33"_qs);
    yearNode(ThisYear)->setCheckState(0, Qt::Checked);
    window()->markDirty();
    box(u"txtNombre"_qs)->editBox()->setFocus();
    saveByKey();

    EXPECT_TRUE(shown());
    // One report, under the window's name: the failure must not be reported again on its way up.
    ASSERT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(env.errors->reports()[0].procedure, u"frmOpenEmpresa"_qs);
    EXPECT_EQ(company().Nombre().trimmed(), madeName);
    EXPECT_EQ(fileValue(u"SELECT trim(Empresa) FROM setup"_qs), madeName);
    EXPECT_EQ(fileValue(u"SELECT count(*) FROM settings"_qs), u"0"_qs);
    EXPECT_EQ(fileValue(QStringLiteral("SELECT ROM1 + 0 FROM Annos WHERE Year = %1").arg(ThisYear)), u"0"_qs);
    // The lock is read from the year object too, because undoing the transaction restores the file
    // but not an object in memory.
    EXPECT_FALSE(basMainSystem().gAnno->ROM(1));
    EXPECT_EQ(basMainSystem().gReportTopMargin, margin);
}

TEST_F(CompanyWindow, AYearTickGoesToItsMonthsAndAMonthTickStaysAlone)
{
    openFromMenu();
    QTreeWidgetItem* year = yearNode(ThisYear);
    EXPECT_TRUE(year->isExpanded());
    EXPECT_EQ(year->child(0)->text(0), u"Enero"_qs);
    EXPECT_EQ(year->child(11)->data(0, Qt::UserRole).toString(), u"i"_qs + QString::number(ThisYear) + u"12"_qs);
    year->setCheckState(0, Qt::Checked);
    for (int month = 0; month < 12; ++month)
        EXPECT_EQ(year->child(month)->checkState(0), Qt::Checked);
    // Ticks travel downwards only. Opening one month leaves the year ticked, and locking one month
    // further below does not tick its year.
    year->child(4)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(year->checkState(0), Qt::Checked);
    year->setCheckState(0, Qt::Unchecked);
    // Repeating the same state must not turn the months back on.
    year->setCheckState(0, Qt::Unchecked);
    for (int month = 0; month < 12; ++month)
        EXPECT_EQ(year->child(month)->checkState(0), Qt::Unchecked);
    yearNode(ThisYear - 1)->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(yearNode(ThisYear - 1)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(window()->isDirty());
}

TEST_F(CompanyWindow, TheFieldHandlersCheckAccountsStepTheRateAndFormatThePercentage)
{
    openFromMenu();
    CheckedLineEdit* ifNotDefined = plain(u"txtECUseCuentaIfNotDefine"_qs);
    CheckedLineEdit* unbalanced = plain(u"txtECUseCuentaPartidaNoCuadra"_qs);
    // Each row gives the box, the typed text, the text left after leaving the box, and whether the
    // message about a missing account appears. An unknown code is cleared. Blank text counts as no
    // account: the first box keeps it as typed, the second fills it to twelve blanks.
    const struct {
        CheckedLineEdit* box;
        const char16_t* typed;
        QString kept;
        bool missing;
    } accounts[] = {
        {ifNotDefined, u"1101", u"1101        "_qs, false},
        {ifNotDefined, u"  ", u"  "_qs, false},
        {ifNotDefined, u"8", QString(), true},
        {unbalanced, u"", QString(12, u' '), false},
        {unbalanced, u"1101000000009", QString(), true},
    };
    for (const auto& a : accounts) {
        env.prompter->clear();
        a.box->setText(QString::fromUtf16(a.typed));
        // Asking whether the focus may leave runs the box's own check, so the test needs no real
        // change of focus. The answer is yes even for an unknown account.
        EXPECT_TRUE(a.box->allowDeparture()) << "the account boxes never hold the focus";
        EXPECT_EQ(a.box->text(), a.kept) << QString::fromUtf16(a.typed).toStdString();
        EXPECT_EQ(env.prompter->count(u"cuenta no existe, verifique"_qs), a.missing ? 1 : 0);
    }

    AutoText* rate = box(u"txtTazaImpuesto"_qs);
    rate->setText(u"13.5"_qs);
    control<QToolButton>(u"UpDown1_Down"_qs)->click();
    EXPECT_EQ(rate->text(), u"12.5"_qs);
    // The arrows do not stop at 0: one step down gives -1, and the two steps up that follow give
    // 1. The range is checked when saving.
    rate->setText(u"0"_qs);
    control<QToolButton>(u"UpDown1_Down"_qs)->click();
    EXPECT_EQ(rate->text(), u"-1"_qs);
    control<QToolButton>(u"UpDown1_Up"_qs)->click();
    control<QToolButton>(u"UpDown1_Up"_qs)->click();
    EXPECT_EQ(rate->text(), u"1"_qs);

    CheckedLineEdit* percentage = plain(u"txtAutoPrecPorcVal"_qs);
    EXPECT_FALSE(percentage->isEnabled());
    control<QCheckBox>(u"chkAutoPrecPorc"_qs)->click();
    EXPECT_TRUE(percentage->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(u"optAutoPrecPorc2"_qs)->isEnabled());
    // A readable number is shown grouped with two decimals. Unreadable text stays as typed and
    // does not hold the focus; the save names it later.
    for (const auto& [typed, shown] : {std::pair{u"1234.5"_qs, u"1,234.50"_qs}, std::pair{u"abc"_qs, u"abc"_qs}}) {
        percentage->setText(typed);
        EXPECT_TRUE(percentage->allowDeparture());
        EXPECT_EQ(percentage->text(), shown);
    }

    auto* currencies = control<QComboBox>(u"cmbMoneda"_qs);
    ASSERT_GT(currencies->count(), 0);
    // The list counts from 0 and the stored currency from 1.
    EXPECT_EQ(currencies->currentIndex(), company().Moneda() - 1);
}

TEST_F(CompanyWindow, CerrarAsksAboutChangesAndStoresNothing)
{
    openFromMenu();
    control<QPushButton>(u"Command2"_qs)->click();
    EXPECT_FALSE(shown()) << "nothing changed: no question";
    EXPECT_TRUE(env.prompter->texts().isEmpty());

    openFromMenu();
    box(u"txtGiro"_qs)->editBox()->setFocus();
    QTest::keyClicks(box(u"txtGiro"_qs)->editBox(), u"Ventas"_qs);
    // One answer for each of the two clicks: Cancel keeps the window open with the typed text, No
    // closes it and drops the text.
    env.prompter->thenAnswer(Answer::Cancel).thenAnswer(Answer::No);
    control<QPushButton>(u"Command2"_qs)->click();
    EXPECT_TRUE(shown());
    control<QPushButton>(u"Command2"_qs)->click();
    QApplication::processEvents();
    EXPECT_FALSE(shown());
    EXPECT_EQ(env.prompter->count(EditorFrame::UnsavedQuestion), 2);
    EXPECT_NE(company().Giro().trimmed(), u"Ventas"_qs);
    EXPECT_EQ(fileValue(u"SELECT count(*) FROM settings"_qs), u"0"_qs);
}

TEST_F(CompanyWindow, TheDesignButtonsAskForTheirDesign)
{
    QStringList designs;
    // Puts a recorder in place of the real design window; the name in the call tells which of the
    // two designs was asked for.
    targetRegistry().add(target::OpenDesignEF, [&](const TargetCall& call) { designs << call.name; });
    openFromMenu();
    control<QPushButton>(u"Command3"_qs)->click();
    control<QPushButton>(u"Command4"_qs)->click();
    // The recorder refers to a local list, so it is replaced by an empty handler before the test
    // returns. Left in the registry, it would write to a list that no longer exists.
    targetRegistry().add(target::OpenDesignEF, {});
    EXPECT_EQ(designs, (QStringList{u"Balance"_qs, u"Resultado"_qs}));
}

TEST_F(CompanyWindow, AnotherCompanyMadeCurrentClosesTheWindow)
{
    openFromMenu();
    EXPECT_TRUE(shown());
    // Opening another company asks for a login again; the one queued in SetUp is used up.
    env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
    main->companyFiles().OpenCompanyFile(env.makeCompany(u"Otra.nv1"_qs));
    QApplication::processEvents();
    EXPECT_FALSE(shown());
}

TEST_F(CompanyWindow, ANewCompanyIsMadeAndOpenedBeforeItsSetupIsStored)
{
    // The window is opened directly in its mode for a new company and not through the menu, which
    // opens it on the current one.
    companySetupWindow().Add();
    box(u"txtNombre"_qs)->setText(u"Nueva"_qs);
    plain(u"txtID"_qs)->setText(u"N1"_qs);
    const QString path = env.installation.dataFile(u"Nueva.nv1"_qs);
    // The save asks for two things, so both answers are queued before the key is pressed: where
    // the new file goes, and the login with which it is opened.
    env.prompter->thenChoose(path);
    env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
    box(u"txtNombre"_qs)->editBox()->setFocus();
    saveByKey();
    EXPECT_FALSE(shown());
    ASSERT_TRUE(QFile::exists(path));
    // company() now stands for the new file, because the save has made it the current company. The
    // reads below therefore go to that file.
    EXPECT_EQ(company().FileName(), path);
    // The rate was not typed. 130000 is the default of 13 in ten-thousandths, so the defaults on
    // display are stored along with the typed name.
    EXPECT_EQ(fileValue(u"SELECT trim(Empresa) || '|' || TazaImpuesto FROM setup"_qs), u"Nueva|130000"_qs);
    EXPECT_EQ(setting(u"System", u"ID"), u"N1"_qs);
}

TEST_F(CompanyWindow, ANewCompanyShowsTheDefaultsOfANewCompany)
{
    companySetupWindow().Add();
    frmOpenEmpresa* opened = window();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->mode(), frmOpenEmpresa::NewCompany);
    EXPECT_EQ(box(u"txtTazaImpuesto"_qs)->text(), u"13"_qs);
    EXPECT_EQ(box(u"txtFormatoCuenta"_qs)->text().trimmed(), u"3222222222"_qs);
    EXPECT_EQ(box(u"txtLibroLegal"_qs)->text().trimmed(), u"L I B R O  C A J A - D I A R I O - M A Y O R"_qs);
    EXPECT_EQ(control<QComboBox>(u"cmbMoneda"_qs)->currentIndex(), 0);
    EXPECT_FALSE(control<QPushButton>(u"cmdNew"_qs)->isEnabled());
    // A new company has no years before its file is made, so there are no months to lock.
    EXPECT_EQ(control<QTreeWidget>(u"TreeView1"_qs)->topLevelItemCount(), 0);
    // Guardar asks where the new file goes; cancelling stores nothing.
    env.prompter->thenChoose(std::nullopt);
    window()->markDirty();
    saveByKey();
    EXPECT_TRUE(shown());
    ASSERT_EQ(env.prompter->fileDialogs().size(), 1);
    EXPECT_EQ(env.prompter->fileDialogs()[0].filter, u"Norvanta (*.nv1)|*.nv1"_qs);
}

}  // namespace
}  // namespace nv
