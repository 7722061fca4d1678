#pragma once

#include "testsupport/DataFixtures.h"
#include "testsupport/EventLog.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/StandInYear.h"

#include "datalayer/frame/DataCollection.h"
#include "datalayer/frame/YearContext.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "security/clsUser.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace nv {

class clsAnno;
class clsUser;

namespace test {

// A company of the current calendar year, made once for the test program.
// Every test starts with no accounts, branches or documents, the zone and
// account type "00" "Ninguna", the salesperson "01" "Oficina", and a
// logged-in user holding every right.
class PartiesTest : public ::testing::Test {
public:
    static void closeCompany();

protected:
    static void SetUpTestSuite();
    PartiesTest();

    static clsAnno& year();
    static clsUser& user();
    static db::Connection& yearConnection();
    // A second connection to the year file, as another workstation holds.
    static std::shared_ptr<db::Connection> otherWorkstation();

    static void exec(const QString& sql);
    static int count(const QString& sqlCount);
    static QString text(const QString& sqlOneValue);
    const QList<RecordingErrorReporter::Report>& reports() const { return m_reporter->reports(); }

    template <class F>
    static NvError errorOf(F&& call)
    {
        return nv::test::errorOf(std::forward<F>(call));
    }

    StandInYear m_year{year()};
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};

private:
    static std::unique_ptr<TestInstallation> s_installation;
    static std::unique_ptr<TestCompany> s_company;
};

}  // namespace test
}  // namespace nv
