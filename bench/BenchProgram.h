#pragma once

// The program's main window over a new company with its working year of the
// current calendar year, opened by the first user, for the benchmarks of
// windows. Its questions are answered by the test prompter.

#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "bench/BareStatement.h"
#include "datalayer/company/clsAnno.h"
#include "security/SecurityTypes.h"

namespace nv::bench {

struct BenchProgram {
    BenchProgram()
    {
        basMainSystem().gModules.on = ModuleSwitches::All;
        if (!window.load())
            fail("the main window did not load");
        window.resize(1366, 768);
        window.show();
        env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
        window.companyFiles().OpenCompanyFile(env.makeCompany(QStringLiteral("Empresa.nv1")));
        if (!basMainSystem().gAnno)
            fail("the company did not open");
    }

    clsAnno& year() const { return *basMainSystem().gAnno; }

    test::ShellEnvironment env;
    frmMainSystem window;
};

}  // namespace nv::bench
