#include "app/shell/tests/MainWindowOnCompany.h"

#include "app/shell/CompanyFiles.h"
#include "app/shell/frmMainSystem.h"
#include "security/SecurityTypes.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace nv::test {

void openMainWindowOnNewCompany(ShellEnvironment& env, std::unique_ptr<frmMainSystem>& window,
                                const QString& companyFile, quint16 modules, QSize size,
                                const QList<int>& olderYears)
{
    openMainWindowOnCompany(env, window, env.makeCompany(companyFile, olderYears), modules, size);
}

void openMainWindowOnCompany(ShellEnvironment& env, std::unique_ptr<frmMainSystem>& window, const QString& path,
                             quint16 modules, QSize size)
{
    basMainSystem().gModules.on = modules;
    window = std::make_unique<frmMainSystem>();
    ASSERT_TRUE(window->load());
    window->applyModuleMenus();
    window->resize(size);
    window->show();
    QApplication::setActiveWindow(window.get());
    env.dialogs->thenLogin(supervisorCode(), TestInstallation::InitialPassword);
    window->companyFiles().OpenCompanyFile(path);
    ASSERT_NE(basMainSystem().gAnno, nullptr);
}

}  // namespace nv::test
