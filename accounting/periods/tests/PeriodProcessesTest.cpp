#include "accounting/periods/ProcResult.h"
#include "accounting/periods/clsPROCESOS.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/errors/RecordingErrorReporter.h"

#include <QDate>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Records which process ran and what it read of the host.
class SpyProcesses : public PeriodProcesses {
public:
    void run(Process process, QObject& host) override
    {
        runs << int(process);
        read << hostMember(host, u"SYS_DATE"_qs).toDate();
        if (fail)
            throw NvError(5, u"falla"_qs, u"clsPROCHistory"_qs);
    }

    QList<int> runs;
    QList<QDate> read;
    bool fail = false;
};

class PeriodProcessesTest : public testing::Test {
protected:
    void SetUp() override
    {
        setPeriodProcesses(spy);
        registerPeriodProcessComponents();
        registerPeriodProcessComponents();  // a second start registers nothing twice
        host.setProperty("sys_date", QDate(2024, 3, 15));
    }
    void TearDown() override { setPeriodProcesses(nullptr); }

    std::shared_ptr<SpyProcesses> spy = std::make_shared<SpyProcesses>();
    std::shared_ptr<RecordingErrorReporter> errors = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope errorScope{errors};
    QObject host;
};

TEST_F(PeriodProcessesTest, EachMethodRunsItsProcessOverTheHostByEitherName)
{
    using P = PeriodProcesses::Process;
    for (const QString& name : {u"TQProcesos16.clsPROCESOS"_qs, u"tqproc16.CLSPROCESOS"_qs}) {
        spy->runs.clear();
        const std::unique_ptr<QObject> component = componentRegistry().create(name);
        auto* processes = qobject_cast<clsPROCESOS*>(component.get());
        ASSERT_NE(processes, nullptr) << name.toStdString();
        processes->GUICierreContable(&host);
        processes->GUICierreAnual(&host);
        processes->GUICierreMensual(&host);
        processes->GUIRecalcularSaldos(&host);
        processes->GUIActualizarCatalogos(&host);
        EXPECT_EQ(spy->runs, QList<int>({int(P::CierreContable), int(P::CierreAnual), int(P::CierreMensual),
                                         int(P::RecalcularSaldos), int(P::ActualizarCatalogos)}));
    }
    EXPECT_EQ(spy->read.first(), QDate(2024, 3, 15));
    EXPECT_TRUE(errors->reports().isEmpty());
}

TEST_F(PeriodProcessesTest, FailuresGoToTheErrorServiceAndNeverToTheCaller)
{
    clsPROCESOS processes;
    QObject bare;  // no "sys_date"
    EXPECT_NO_THROW(processes.GUICierreMensual(&bare));
    EXPECT_NO_THROW(processes.GUIRecalcularSaldos(nullptr));
    spy->fail = true;
    EXPECT_NO_THROW(processes.GUICierreAnual(&host));
    setPeriodProcesses(nullptr);
    EXPECT_NO_THROW(processes.GUIActualizarCatalogos(&host));

    const auto& reports = errors->reports();
    ASSERT_EQ(reports.size(), 4);
    EXPECT_EQ(reports[0].number, 438);
    EXPECT_TRUE(reports[0].description.contains(u"SYS_DATE"_qs));
    EXPECT_EQ(reports[1].number, 91);
    EXPECT_EQ(reports[2].description, u"falla"_qs);
    EXPECT_EQ(reports[2].procedure, u"CierreInventarios"_qs);
    EXPECT_EQ(reports[3].procedure, u"GUIActualizarCatalogos"_qs);
    for (const auto& report : reports) {
        EXPECT_EQ(report.source, u"clsPROCESOS"_qs);
        EXPECT_FALSE(report.fromDataLayer);
    }
}

TEST(ProcResultTest, AReportTheErrorServiceShowsIsMarkedShown)
{
    // Flag-true reports are only logged: the caller still has to show them.
    for (const bool flag : {false, true}) {
        RecordingErrorReporter errors;
        ErrorReporterScope scope{std::shared_ptr<ErrorReporter>(&errors, [](ErrorReporter*) {})};
        const ProcResult result =
            procresult::run(u"Paso"_qs, u"clsPrueba"_qs, flag, []() -> int { throw NvError(5, u"falla"_qs); });
        EXPECT_TRUE(result.failed());
        EXPECT_EQ(result.errorShown, !flag);
        EXPECT_EQ(errors.reports().size(), 1);
    }
}

}  // namespace
}  // namespace nv
