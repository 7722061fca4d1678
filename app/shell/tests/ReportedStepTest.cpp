#include "platform/errors/ReportedStep.h"

#include "platform/errors/RecordingErrorReporter.h"
#include "runtime/NvError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nv {
namespace {

TEST(ReportedStep, AnyExceptionIsReportedAndTheAnswerDecides)
{
    const auto reporter = std::make_shared<RecordingErrorReporter>();
    reporter->thenAnswer(ErrorReporter::Retry).thenAnswer(ErrorReporter::Next);
    const ErrorReporterScope scope(reporter);
    int runs = 0;
    const StepOutcome outcome = runReported(QStringLiteral("basMainSystem"), [&] {
        ++runs;
        throw std::logic_error("estado imposible");
    });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(outcome.end, StepOutcome::Next);
    ASSERT_EQ(reporter->reports().size(), 2);
    EXPECT_EQ(reporter->reports()[0].number, rt::InternalError);
    EXPECT_EQ(reporter->reports()[0].procedure, QStringLiteral("basMainSystem"));

    EXPECT_EQ(runReported(QStringLiteral("basMainSystem"), [] { throw 7; }).end, StepOutcome::Leave);
    EXPECT_EQ(reporter->reports().size(), 3);
}

}  // namespace
}  // namespace nv
