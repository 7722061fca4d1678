#include "app/shell/frmMainSystem.h"

#include "app/shell/CommandGate.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/ListWindow.h"
#include "app/shell/MainSystem.h"
#include "app/shell/RecentFiles.h"
#include "app/shell/UserTracker.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/install/SettingsStore.h"
#include "security/SecurityTypes.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"

#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ShellEnvironment;
using test::TestInstallation;

// The tracker's calls: company name, year, user.
QStringList& trackerCalls()
{
    static QStringList calls;
    return calls;
}

class RecordingTracker : public UserTracker {
public:
    void Activate(const std::shared_ptr<clsEmpresa>& company, const std::shared_ptr<clsAnno>& year,
                  const std::shared_ptr<clsUser>&) override
    {
        trackerCalls().append(company->Nombre().trimmed() + u' ' + QString::number(year->Year()));
    }
};

class ListStub : public QWidget, public ListWindow, public RefreshingWindow {
public:
    void Refresh() override { calls << QStringLiteral("Refresh"); }
    void Add() override {}
    void Edit() override {}
    void Remove() override {}
    void Copy() override {}
    void Paste() override {}
    void Filter() override {}
    void Totalizar() override {}
    void PrintDocument() override { calls << QStringLiteral("PrintDocument"); }
    bool hasPreviewDocument() const override { return true; }
    void PreviewDocument() override { calls << QStringLiteral("PreviewDocument"); }

    QStringList calls;
};

// An editor holding an entry not yet saved, whose user cancels every close.
class StubbornEditor : public QWidget, public UnsavedWork {
public:
    bool settleUnsavedWork() override { return false; }

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

class MainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        basMainSystem().gModules.on = ModuleSwitches::All;
        window = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(window->load());
        window->applyModuleMenus();
        window->show();
    }

    void TearDown() override
    {
        if (window)
            window->close();
    }

    void open(const QString& file)
    {
        env.dialogs->thenLogin(supervisorCode(), TestInstallation::InitialPassword);
        window->companyFiles().OpenCompanyFile(file);
    }

    // A company open and a list window active, with the focus in it.
    ListStub* showListOnCompany()
    {
        open(env.makeCompany(QStringLiteral("Primera.nv1")));
        auto* stub = new ListStub;
        stub->setFocusPolicy(Qt::StrongFocus);
        QMdiSubWindow* list = window->addChildWindow(stub);
        list->show();
        window->mdiArea()->setActiveSubWindow(list);
        QApplication::setActiveWindow(window.get());
        stub->setFocus();
        return stub;
    }

    QAction* item(const char* name) const { return window->menuItem(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) const { return window->findChild<QComboBox*>(QString::fromLatin1(name)); }
    static QStringList texts(const QComboBox* box)
    {
        QStringList result;
        for (int i = 0; i < box->count(); ++i)
            result.append(box->itemText(i));
        return result;
    }

    ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
};

TEST_F(MainWindow, WithoutACompanyOnlyTheFileCommandsAnswer)
{
    for (const char* name : {"Catalogos", "Movimientos", "Herramientas", "mnuEditEdicion", "Reportes", "Ventanas",
                             "mnuCatCatalogoCuentas", "mnuMovPartidasContables", "mnuEditCopiar", "mnuArcCerrar",
                             "mnuArcCrearAnno", "mnuArcCambiarClave", "r1", "mnuRepConLibro_Mayor", "mnuGenerales"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    for (const char* name : {"mnuArcCrearEmpresa", "mnuArcAbrir", "mnuArcReparar", "mnuArcSalir"})
        EXPECT_TRUE(item(name)->isEnabled() && item(name)->isVisible()) << name;
    EXPECT_FALSE(window->toolbarButton(QStringLiteral("Actualizar"))->isEnabled());
    EXPECT_FALSE(combo("ComboEmpresas")->isEnabled());
    EXPECT_FALSE(combo("ComboDepartamentos")->isEnabled());
    EXPECT_FALSE(window->statusBar()->isVisible());
    // Nothing recent yet: no entries and no separator.
    EXPECT_FALSE(item("mnuArcSeparator")->isVisible());
    EXPECT_FALSE(item("mnuArcListArc0")->isVisible());
}

TEST_F(MainWindow, TheBackgroundFollowsTheConfiguration)
{
    // Without a gradient or a logo the client area keeps its plain colour.
    EXPECT_NE(window->mdiArea()->background().style(), Qt::TexturePattern);
    basMainSystem().gStyleGradient = 1;
    basMainSystem().gStyleGradientColor = 1;
    frmMainSystem painted;
    ASSERT_TRUE(painted.load());
    painted.resize(400, 300);
    painted.show();
    QCoreApplication::processEvents();
    const QBrush background = painted.mdiArea()->background();
    ASSERT_EQ(background.style(), Qt::TexturePattern);
    const QImage image = background.textureImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_LT(image.pixelColor(0, image.height() - 1).red(), 100);
    painted.close();
}

TEST_F(MainWindow, TheSwitchesShowTheirMenusAndTheDesignKeepsTheOthersHidden)
{
    for (const char* name : {"mnuCatLiquidacionvendedor", "mnuMovFacturacionAjena", "mnuCatConsultaSeries",
                             "ContabilidadGeneral", "Impuestos", "mnuGenerales", "mnuVenCalculadora", "mnuArcCrear",
                             "mnuArcImportar"})
        EXPECT_TRUE(item(name)->isVisible()) << name;
    for (const char* name : {"mnuArcNuevo", "mnuMovRetaceos", "mnuHerAjusteInventarios"})
        EXPECT_FALSE(item(name)->isVisible()) << name;

    basMainSystem().gModules.on = ModuleSwitches::Series;
    window->applyModuleMenus();
    EXPECT_TRUE(item("mnuCatConsultaSeries")->isVisible());
    for (const char* name : {"mnuCatCatalogoCuentas", "mnuCatArticulos", "Impuestos", "mnuGenerales",
                             "mnuCatLiquidacionvendedor"})
        EXPECT_FALSE(item(name)->isVisible()) << name;
    EXPECT_TRUE(item("mnuCatOpciones")->isVisible());
}

TEST_F(MainWindow, OpeningACompanyEnablesItsMenusAndShowsItWithItsLastYear)
{
    if (!componentRegistry().contains(UserTracker::ComponentName))
        componentRegistry().add(UserTracker::ComponentName, [] { return std::make_unique<RecordingTracker>(); });
    basMainSystem().gUserTracker = createUserTracker();
    trackerCalls().clear();
    const int thisYear = QDate::currentDate().year();
    const QString first = env.makeCompany(QStringLiteral("Primera.nv1"), {2005});
    open(first);

    EXPECT_EQ(texts(combo("ComboEmpresas")), QStringList{QStringLiteral("Empresa de prueba")});
    EXPECT_EQ(texts(combo("ComboDepartamentos")), (QStringList{QStringLiteral("2005"), QString::number(thisYear)}));
    EXPECT_EQ(combo("ComboDepartamentos")->currentText(), QString::number(thisYear));
    EXPECT_EQ(basMainSystem().gAnno->Year(), thisYear);
    EXPECT_EQ(trackerCalls(), QStringList{QStringLiteral("Empresa de prueba ") + QString::number(thisYear)});
    for (const char* name : {"Catalogos", "mnuCatCatalogoCuentas", "r1", "r4", "mnuArcCerrar", "mnuArcCrearAnno",
                             "mnuGenerales", "mnuEditCopiar", "mnuEditBorrar", "mnuArcListArc0"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    EXPECT_FALSE(item("mnuArcReparar")->isEnabled());
    EXPECT_FALSE(item("mnuEditPegar")->isEnabled());
    EXPECT_TRUE(window->toolbarButton(QStringLiteral("Actualizar"))->isEnabled());
    EXPECT_EQ(item("mnuArcListArc0")->text(), QStringLiteral("&1 ") + first);
    EXPECT_TRUE(item("mnuArcSeparator")->isVisible());

    // A new company's account format "3222222222".
    const QList<qint16> ends{3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    EXPECT_EQ(QList<qint16>(basMainSystem().gAccountLevelEnd.begin(), basMainSystem().gAccountLevelEnd.end()), ends);

    // Choosing the older year.
    combo("ComboDepartamentos")->setCurrentIndex(0);
    emit combo("ComboDepartamentos")->activated(0);
    EXPECT_EQ(basMainSystem().gAnno->Year(), 2005);
    EXPECT_EQ(trackerCalls().size(), 2);
}

TEST_F(MainWindow, TheChoosersShowOnlyRealChoicesAndClosingReturnsToTheOtherCompany)
{
    const int thisYear = QDate::currentDate().year();
    const QString first = env.makeCompany(QStringLiteral("Primera.nv1"), {2005});
    const QString second = env.makeCompany(QStringLiteral("Segunda.nv1"));
    open(first);
    // The older year of the first company, then the second company.
    emit combo("ComboDepartamentos")->activated(0);
    open(second);
    EXPECT_EQ(combo("ComboEmpresas")->count(), 2);
    EXPECT_EQ(combo("ComboEmpresas")->currentIndex(), 1);
    EXPECT_EQ(texts(combo("ComboDepartamentos")), QStringList{QString::number(thisYear)});

    // Back to the first company: it keeps the shown year, which it has.
    emit combo("ComboEmpresas")->activated(0);
    EXPECT_EQ(basMainSystem().gEmpresa, window->Tavex()->Item(1)->EMPRESA());
    EXPECT_EQ(basMainSystem().gAnno->Year(), thisYear);
    emit combo("ComboDepartamentos")->activated(0);
    ASSERT_EQ(basMainSystem().gAnno->Year(), 2005);
    // The second company has no 2005: it shows its own latest year, never a year it lacks.
    emit combo("ComboEmpresas")->activated(1);
    EXPECT_EQ(basMainSystem().gAnno->Year(), thisYear);
    EXPECT_EQ(combo("ComboDepartamentos")->currentText(), QString::number(thisYear));

    // Closing the current (second) company makes the first current with its last year.
    auto* child = window->addChildWindow(new ListStub);
    child->show();
    item("mnuArcCerrar")->trigger();
    EXPECT_TRUE(window->mdiArea()->subWindowList().size() <= 1);  // only the hidden calculator stays
    EXPECT_EQ(window->Tavex()->Count(), 1);
    EXPECT_EQ(basMainSystem().gEmpresa, window->Tavex()->Item(1)->EMPRESA());
    EXPECT_EQ(basMainSystem().gAnno->Year(), thisYear);
    EXPECT_EQ(combo("ComboEmpresas")->count(), 1);
    EXPECT_EQ(test::historyEvents(second).last(), QStringLiteral("Salida del Sistema"));

    item("mnuArcCerrar")->trigger();
    EXPECT_EQ(basMainSystem().gEmpresa, nullptr);
    EXPECT_EQ(combo("ComboEmpresas")->count(), 0);
    EXPECT_FALSE(combo("ComboEmpresas")->isEnabled());
    EXPECT_FALSE(item("Catalogos")->isEnabled());
    EXPECT_TRUE(item("mnuArcReparar")->isEnabled());
}

TEST_F(MainWindow, UnsavedWorkKeepsTheCompanyAndTheYear)
{
    const QString file = env.makeCompany(QStringLiteral("Primera.nv1"), {2005});
    open(file);
    window->addChildWindow(new StubbornEditor)->show();
    emit combo("ComboDepartamentos")->activated(0);
    EXPECT_EQ(basMainSystem().gAnno->Year(), QDate::currentDate().year());
    EXPECT_EQ(combo("ComboDepartamentos")->currentText(), QString::number(QDate::currentDate().year()));
    item("mnuArcCerrar")->trigger();
    EXPECT_EQ(window->Tavex()->Count(), 1);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(window->Tavex()->Count(), 1);
    // The editor gives up.
    for (QMdiSubWindow* child : window->mdiArea()->subWindowList()) {
        if (QWidget* editor = dynamic_cast<StubbornEditor*>(child->widget())) {
            child->setWidget(new QWidget);
            delete editor;
        }
    }
}

TEST_F(MainWindow, TheEditItemsServeListWindowsAndStepAsideForEditors)
{
    open(env.makeCompany(QStringLiteral("Primera.nv1")));
    QMdiArea* area = window->mdiArea();
    QMdiSubWindow* editor = window->addChildWindow(new QWidget);
    editor->show();
    area->setActiveSubWindow(editor);
    EXPECT_FALSE(item("mnuEditBorrar")->isEnabled());
    EXPECT_FALSE(window->toolbarButton(QStringLiteral("Filtrar"))->isEnabled());
    QMdiSubWindow* list = window->addChildWindow(new ListStub);
    list->show();
    area->setActiveSubWindow(list);
    EXPECT_TRUE(item("mnuEditBorrar")->isEnabled());
    EXPECT_TRUE(window->toolbarButton(QStringLiteral("Copiar"))->isEnabled());
}

// The toolbar's "Imprimir" and "Vista previa" have keys: a list window's
// printing is reachable without the mouse.
TEST_F(MainWindow, CtrlPPrintsAndCtrlShiftPPreviewsTheActiveList)
{
    ListStub* stub = showListOnCompany();
    QTest::keyClick(stub, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(stub, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(stub->calls, (QStringList{QStringLiteral("PrintDocument"), QStringLiteral("PreviewDocument")}));
}

// F9 reads the active list again, as the toolbar's "Actualizar" does; F12
// opens the year box, and choosing a year there gives the focus back to the list.
TEST_F(MainWindow, F9RefreshesTheActiveListAndF12OpensTheYearBox)
{
    ListStub* stub = showListOnCompany();
    QTest::keyClick(stub, Qt::Key_F9);
    EXPECT_EQ(stub->calls, QStringList{QStringLiteral("Refresh")});
    EXPECT_TRUE(window->toolbarButton(QStringLiteral("Actualizar"))->toolTip().contains(QStringLiteral("F9")));

    QComboBox* years = combo("ComboDepartamentos");
    EXPECT_TRUE(years->toolTip().contains(QStringLiteral("F12")));
    QTest::keyClick(stub, Qt::Key_F12);
    ASSERT_TRUE(years->view()->isVisible()) << "the list of years is open";
    QTest::keyClick(years->view(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), stub);
}

TEST_F(MainWindow, KeysOfDisabledMenusDoNothingAndTheCalculatorHasItsKey)
{
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_TRUE(env.prompter->messages().isEmpty());

    const QString file = env.makeCompany(QStringLiteral("Primera.nv1"));
    open(file);
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Opción no disponible todavía")});
    EXPECT_EQ(test::historyEvents(file).last(), QStringLiteral("Acesso: Maestro.Catalogo"));

    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ControlModifier);
    QMdiSubWindow* calculator = window->mdiArea()->currentSubWindow();
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_EQ(calculator->widget()->objectName(), QStringLiteral("frmOpenQuickCalc"));
}

TEST_F(MainWindow, TheCommissionSetupAsksForItsOwnRestrictionAndWritesNoHistory)
{
    const QString file = env.makeCompany(QStringLiteral("Primera.nv1"));
    open(file);
    item("mnuHerSetupComplans")->trigger();
    const auto& user = basMainSystem().gEmpresa->User();
    user->UserRActions()->Create(user->User(), 1, QStringLiteral("Configurar Comisiones"), 407);
    item("mnuHerSetupComplans")->trigger();
    EXPECT_EQ(env.prompter->texts(),
              (QStringList{NoCommissionPlansText, QStringLiteral("No Tiene acceso a esta opcion")}));
    EXPECT_EQ(test::historyEvents(file), QStringList{QStringLiteral("Acesso Al Sistema")});
    // The four commission reports say the same plainly.
    for (const char* report : {"mnuRepGralComisionResumen", "mnuRepGralComisionDetalle", "mnuRepGralComLineayPorc",
                               "mnuRepGralComLineaPorcRes"}) {
        env.prompter->clear();
        item(report)->trigger();
        EXPECT_EQ(env.prompter->texts(), QStringList{NoCommissionPlansText}) << report;
    }
}

TEST_F(MainWindow, ClosingClosesEveryCompanyOldestFirstAndSavesTheWorkstationSettings)
{
    const QString first = env.makeCompany(QStringLiteral("Primera.nv1"));
    const QString second = env.makeCompany(QStringLiteral("Segunda.nv1"));
    open(first);
    open(second);
    basMainSystem().gReportLeftMargin = 12;
    EXPECT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(test::historyEvents(first).last(), QStringLiteral("Salida del Sistema"));
    EXPECT_EQ(test::historyEvents(second).last(), QStringLiteral("Salida del Sistema"));
    const SettingsStore store(env.installation.paths());
    EXPECT_EQ(store.value(QStringLiteral("ListFileOpen"), QStringLiteral("File0")), second);
    EXPECT_EQ(store.value(QStringLiteral("ListFileOpen"), QStringLiteral("File1")), first);
    EXPECT_EQ(store.value(QStringLiteral("ListFileOpen"), QStringLiteral("File2"), QStringLiteral("?")), QString());
    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("ReportLeftMargin")), QStringLiteral("12"));
    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("DefaultButton")), QStringLiteral("0"));
}

}  // namespace
}  // namespace nv
