#pragma once

#include "testsupport/ErrorOf.h"

#include "runtime/NvError.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/DataFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace nv {

class RecordListBase;

namespace db {
class Connection;
}

namespace test {

// A company made once for the test program, whose year file holds the table
// Muestras with five rows, and a scripted prompter and a recorder of the
// failures the controls report, fresh for every test.
class ListsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static db::Connection& year();
    std::shared_ptr<db::Connection> yearPtr() const;
    static QString yearPath();

    // A layout file in the test's folder, from the sample with `changes` applied
    // (pairs of text to find and its replacement).
    QString writeLayout(const QList<std::pair<QString, QString>>& changes = {}) const;
    QString writeFile(const QString& name, const QString& text) const;
    // Connects a list to the year and the layout file.
    void bind(RecordListBase& list, const QString& layoutPath) const;

    // Runs `action` on the modal window `call` opens, once it is shown.
    static void onModal(const std::function<void(QWidget*)>& action);

    static void exec(const QString& sql);

    std::shared_ptr<ScriptedPrompter> m_prompts = std::make_shared<ScriptedPrompter>();
    QList<NvError> m_errors;
    QTemporaryDir m_dir{temporaryTemplate()};

private:
    std::unique_ptr<PrompterScope> m_prompterScope;
};

// The sample layout of the table Muestras.
extern const char* const SampleLayout;

}  // namespace test
}  // namespace nv
