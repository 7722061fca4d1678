/*
 * Checks what a caller sees when a write goes wrong: the error number and source, the status left
 * behind and the reports made. The tests throw from inside run() and catch the result with
 * test::errorOf. Most pass a Reported as the failure report, so an empty `sources` proves that a
 * refusal went by without one.
 */
#include "platform/writes/WriteCore.h"

#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>

namespace nv {
namespace {

const QString Source = QStringLiteral("clsPrueba.add");

// The callback holds `this`, so a Reported has to outlive the WriteCore it is given to.
struct Reported {
    QList<QString> sources;
    FailureReport report()
    {
        return [this](const NvError&, const QString& source) { sources.append(source); };
    }
};

TEST(WriteCoreTest, AFailureIsReportedOnceCancelsAndIsRaisedUnderTheChosenSource)
{
    const NvError raised(91, QStringLiteral("Variable de objeto no establecida"), QStringLiteral("Connection"));
    // The same error 91 from "Connection" goes through each mode; Extended joins the two sources
    // into "Connection.clsPrueba.add".
    for (const auto& [raise, source] : {std::pair{WriteCore::Raise::UnderSource, Source},
                                        std::pair{WriteCore::Raise::AsRaised, QStringLiteral("Connection")},
                                        std::pair{WriteCore::Raise::Extended, QStringLiteral("Connection.") + Source}}) {
        Reported reported;
        StatusObjectEnum status = StatusObjectEnum::SOProcessing;
        WriteCore write(status, Source, reported.report(), raise);
        // The variable held SOProcessing a moment ago, so this shows that the constructor resets
        // it.
        EXPECT_EQ(status, StatusObjectEnum::SONormal);
        const NvError error = test::errorOf([&] { write.run([&] { throw raised; }); });
        EXPECT_EQ(error.number(), 91);
        EXPECT_EQ(error.source(), source);
        EXPECT_EQ(status, StatusObjectEnum::SOProcessCancel);
        // The report carries the write's own source in all three modes, even where the caller gets
        // another one.
        EXPECT_EQ(reported.sources, QList<QString>{Source});
    }
}

TEST(WriteCoreTest, RefusalsAndRejectionsPassWithoutAReport)
{
    Reported reported;
    StatusObjectEnum status = StatusObjectEnum::SONormal;
    WriteCore write(status, Source, reported.report());
    // No transaction has begun and the default is KeepsStatus, so the status stays SONormal;
    // refuse() below sets SONotRight itself before it throws.
    NvError error = test::errorOf([&] { write.run([&] { write.reject(dataerr::RecordNotFound); }); });
    EXPECT_EQ(error.number(), dataerr::RecordNotFound);
    EXPECT_EQ(status, StatusObjectEnum::SONormal);
    error = test::errorOf([&] { write.run([&] { write.refuse(dataerr::NoAppendRight); }); });
    EXPECT_EQ(error.number(), dataerr::NoAppendRight);
    EXPECT_EQ(error.source(), Source);
    EXPECT_EQ(status, StatusObjectEnum::SONotRight);
    EXPECT_TRUE(reported.sources.isEmpty());
}

TEST(WriteCoreTest, ARefusalOnceTheWriteBeganCancelsIt)
{
    using Inside = WriteCore::RefusalInside;
    struct Case {
        const char* refusal;
        Inside inside;
        std::function<void(WriteCore&, StatusObjectEnum&)> raise;
        StatusObjectEnum status;
    };
    const auto rejectedInside = [](WriteCore& w, StatusObjectEnum& status) {
        status = StatusObjectEnum::SOProcessing;  // as transact() leaves it
        w.reject(dataerr::RecordRelated);
    };
    // The first two rows differ only in the status at the moment of the throw: run() cancels from
    // SOBeginTrans or SOProcessing, so a rejection at SONormal leaves SONormal even with Cancels.
    // The last row ends cancelled under KeepsStatus because abandon() sets the status itself.
    const Case cases[] = {
        {"rejected before", Inside::Cancels, [](WriteCore& w, StatusObjectEnum&) { w.reject(dataerr::RecordRelated); },
         StatusObjectEnum::SONormal},
        {"rejected inside, cancelling", Inside::Cancels, rejectedInside, StatusObjectEnum::SOProcessCancel},
        {"rejected inside, keeping", Inside::KeepsStatus, rejectedInside, StatusObjectEnum::SOProcessing},
        {"abandoned", Inside::KeepsStatus, [](WriteCore& w, StatusObjectEnum&) { w.abandon(dataerr::RecordNotFound); },
         StatusObjectEnum::SOProcessCancel},
    };
    for (const Case& c : cases) {
        Reported reported;
        StatusObjectEnum status = StatusObjectEnum::SONormal;
        WriteCore write(status, Source, reported.report(), WriteCore::Raise::UnderSource, c.inside);
        const NvError error = test::errorOf([&] { write.run([&] { c.raise(write, status); }); });
        EXPECT_EQ(error.source(), Source) << c.refusal;
        EXPECT_EQ(status, c.status) << c.refusal;
        EXPECT_TRUE(reported.sources.isEmpty()) << c.refusal;
    }
}

TEST(WriteCoreTest, AnObjectNotFoundIsReportedAndRaisedAsNotFound)
{
    Reported reported;
    WriteCore write(Source, reported.report(), WriteCore::Raise::AsRaised);
    const NvError error = test::errorOf([&] {
        // locate() reports the subscript error and throws a WriteRefusal in its place. run() lets
        // that pass without a report, so there is one entry below, and AsRaised does not bring the
        // subscript error back.
        write.run([&] { write.locate([]() -> int { throw NvError::runtime(rt::SubscriptOutOfRange); }); });
    });
    EXPECT_EQ(error.number(), dataerr::RecordNotFound);
    EXPECT_EQ(error.source(), Source);
    EXPECT_EQ(reported.sources, QList<QString>{Source});
}

TEST(WriteCoreTest, WithoutAReportFailuresGoToTheErrorService)
{
    auto recorder = std::make_shared<RecordingErrorReporter>();
    // The default report asks for errorReporter() at the time of the failure, so the recorder has
    // to be in place before run() fails.
    ErrorReporterScope scope(recorder);
    WriteCore write(Source);
    test::errorOf([&] { write.run([] { throw NvError(5, QStringLiteral("x")); }); });
    ASSERT_EQ(recorder->reports().size(), 1);
    EXPECT_EQ(recorder->reports().front().procedure, Source);
    // The flag is the `true` that the default report passes as its third argument.
    EXPECT_TRUE(recorder->reports().front().fromDataLayer);
}

}  // namespace
}  // namespace nv
