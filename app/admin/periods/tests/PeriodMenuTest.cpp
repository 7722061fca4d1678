#include "app/admin/periods/PeriodWindows.h"
#include "app/admin/users/tests/ModalDriver.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "controls/dialogs/frmShowWaitClip.h"
#include "datalayer/company/clsAnno.h"

#include <QApplication>
#include <QDate>

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ModalDriver;

// A company with two years, opened as the program opens it, whose period
// commands run from their menu targets with the real workers.
class PeriodMenu : public testing::Test {
protected:
    void SetUp() override
    {
        basMainSystem().gModules.on = ModuleSwitches::All;
        main = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(main->load());
        main->show();
        registerPeriodWindows();
        env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
        main->companyFiles().OpenCompanyFile(
            env.makeCompany(u"Empresa.nv1"_qs, {QDate::currentDate().year() - 1}));
        ASSERT_NE(basMainSystem().gAnno, nullptr);
    }
    void TearDown() override { main->close(); }

    void run(const QString& target) { targetRegistry().run(target, TargetCall{0, QString(), main.get()}); }
    // Nothing of the command is left behind: no pointer, no wait window, no failure.
    void expectCleanEnd()
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(frmShowWaitClip::loaded(), nullptr);
        EXPECT_TRUE(main->isEnabled());
        EXPECT_TRUE(env.errors->reports().isEmpty());
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> main;
};

TEST_F(PeriodMenu, TheMonthCloseRunsForTheWorkingMonthAndEndsClean)
{
    const int year = basMainSystem().gAnno->Year();
    ModalDriver driver;
    driver.then(u"frmCierreMensual"_qs, [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), u"Actualizacion de Saldos Año: "_qs + QString::number(year));
        ModalDriver::click(w, u"Command1"_qs);
    });
    run(target::CierreMensual);
    EXPECT_TRUE(driver.finished());
    expectCleanEnd();
}

TEST_F(PeriodMenu, TheRecalculationRunsOnlyAfterContinuar)
{
    for (const QString& button : {u"Command2"_qs, u"Command1"_qs}) {
        ModalDriver driver;
        driver.then(u"frmDlgReactualizar"_qs, [&](QWidget& w) { ModalDriver::click(w, button); });
        run(target::RecalcularSaldos);
        EXPECT_TRUE(driver.finished());
        expectCleanEnd();
    }
}

}  // namespace
}  // namespace nv
