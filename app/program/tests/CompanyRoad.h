#pragma once

// A road walked from a new company: every window of the program registered,
// the main window shown at 1366x768 on the company, the prompts cleared and
// the keyboard in the main window; the program is closed at the end, what its
// editors hold thrown away.
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"

#include <QString>
#include <memory>

#include <gtest/gtest.h>

namespace nv::road {

class CompanyRoad : public testing::Test {
protected:
    explicit CompanyRoad(QString companyFile) : m_companyFile(std::move(companyFile)) {}

    void SetUp() override;
    void TearDown() override;
    // What a road stores before it starts, with the company open.
    virtual void prepare() {}

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;

private:
    QString m_companyFile;
};

}  // namespace nv::road
