#include "app/program/tests/CompanyRoad.h"

#include "app/program/ProgramWindows.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/tests/MainWindowOnCompany.h"

namespace nv::road {

void CompanyRoad::SetUp()
{
    registerProgramWindows();
    test::openMainWindowOnNewCompany(env, window, m_companyFile);
    ASSERT_FALSE(HasFatalFailure());
    prepare();
    env.prompter->clear();
    settle(*window);
    window->setFocus();
}

void CompanyRoad::TearDown()
{
    if (window) {
        EXPECT_TRUE(closeProgram(*window));
    }
}

}  // namespace nv::road
