#pragma once

#include "app/shell/MainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"

#include <QList>
#include <QSize>
#include <memory>

namespace nv {
class frmMainSystem;
}

namespace nv::test {

// The main window with the modules given, shown at `size` and logged in as the
// supervisor on a new company made in the data folder. A window or company that
// does not open fails the test; the caller checks HasFatalFailure().
void openMainWindowOnNewCompany(ShellEnvironment& env, std::unique_ptr<frmMainSystem>& window,
                                const QString& companyFile, quint16 modules = ModuleSwitches::All,
                                QSize size = QSize(1366, 768), const QList<int>& olderYears = {});
// The same on a company file that exists (one another workstation made).
void openMainWindowOnCompany(ShellEnvironment& env, std::unique_ptr<frmMainSystem>& window, const QString& path,
                             quint16 modules = ModuleSwitches::All, QSize size = QSize(1366, 768));

}  // namespace nv::test
