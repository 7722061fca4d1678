/*
 * Checks the two ways a statement is run again after a lock conflict: runAskingOnLock puts each
 * conflict to the user, while SilentLockRetry waits and tries again by itself. FlakyStatement
 * plays the statement, failing a set number of times and counting its runs, and scopes install a
 * scripted prompter and a recording reporter. Answers must be queued before the run, because the
 * questions come up during it; the counts are compared afterwards.
 */
#include "platform/errors/LockRetry.h"

#include "runtime/NvError.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using Answer = nv::Prompter::Answer;

namespace {

const QString updateCounter = QStringLiteral("clsCorrelativos.UpdateCorrelativo");

// The number appears in the text too, so the whole question can be predicted: LockConflict gives
// "Fallo -2147467259".
nv::NvError failure(qint32 number)
{
    return nv::NvError(number, QStringLiteral("Fallo %1").arg(number), QStringLiteral("nv::db::Command"));
}

// A statement that fails with `number` the first `failures` times it runs, then stores.
struct FlakyStatement {
    qint32 number;
    int failures;
    int runs = 0;
    int stores = 0;

    void operator()()
    {
        // The old value of runs is compared, and the throwing runs are counted too: with failures
        // at 3, runs 1 to 3 throw, run 4 stores, and the counter ends at 4.
        if (runs++ < failures)
            throw failure(number);
        ++stores;
    }
};

class LockRetryTest : public testing::Test {
protected:
    std::shared_ptr<nv::ScriptedPrompter> m_prompter = std::make_shared<nv::ScriptedPrompter>();
    std::shared_ptr<nv::RecordingErrorReporter> m_reporter = std::make_shared<nv::RecordingErrorReporter>();
    nv::PrompterScope m_prompterScope{m_prompter};
    nv::ErrorReporterScope m_reporterScope{m_reporter};
};

}  // namespace

TEST_F(LockRetryTest, EachConflictIsReportedAndAskedUntilItClears)
{
    FlakyStatement statement{nv::dberr::LockConflict, 3};
    m_prompter->thenAnswer(Answer::Yes).thenAnswer(Answer::Yes).thenAnswer(Answer::Yes);
    // Passing std::ref makes the runs count in this very object; a copy taken on the way would
    // leave its counters at 0.
    nv::runAskingOnLock(std::ref(statement), updateCounter, nv::LockNumbers::ConflictOrMultipleStep);

    EXPECT_EQ(statement.runs, 4);
    EXPECT_EQ(statement.stores, 1);
    ASSERT_EQ(m_prompter->asked().size(), 3);
    for (const auto& question : m_prompter->asked()) {
        EXPECT_EQ(question.text, QStringLiteral("Fallo -2147467259\r\nDesea intentar nuevamente?"));
        EXPECT_EQ(question.title, QStringLiteral("Descripcion del error"));
        EXPECT_EQ(question.icon, nv::Prompter::Icon::Question);
        EXPECT_EQ(question.buttons, nv::Prompter::Buttons::YesNo);
    }
    ASSERT_EQ(m_reporter->reports().size(), 3);
    EXPECT_EQ(m_reporter->reports().constFirst().procedure, updateCounter);
    EXPECT_TRUE(m_reporter->reports().constFirst().fromDataLayer);
}

TEST_F(LockRetryTest, AConflictThatNeverClearsIsRaisedAfterTheLastQuestion)
{
    FlakyStatement statement{nv::dberr::LockConflict, 1000};
    // One answer more than the limit is queued, so that a question too many would be answered and
    // then show up in the count below.
    for (int i = 0; i <= nv::MaxLockQuestions; ++i)
        m_prompter->thenAnswer(Answer::Yes);
    EXPECT_THROW(nv::runAskingOnLock(std::ref(statement), updateCounter, nv::LockNumbers::Conflict), nv::NvError);
    EXPECT_EQ(m_prompter->asked().size(), nv::MaxLockQuestions);
    EXPECT_EQ(statement.runs, nv::MaxLockQuestions + 1);
    EXPECT_EQ(statement.stores, 0);
}

TEST_F(LockRetryTest, AnsweringNoRaisesTheProvidersErrorForTheMethodToPassOn)
{
    FlakyStatement statement{nv::dberr::LockConflict, 5};
    m_prompter->thenAnswer(Answer::Yes).thenAnswer(Answer::No);
    try {
        nv::runAskingOnLock(std::ref(statement), updateCounter, nv::LockNumbers::ConflictOrMultipleStep);
        ADD_FAILURE() << "no error";
    } catch (const nv::NvError& e) {
        // Does what a calling method would do with the error: its own name goes on the end of the
        // source, while number and text must stay the provider's.
        const nv::NvError passed = nv::withMethodSource(e, updateCounter);
        EXPECT_EQ(passed.number(), nv::dberr::LockConflict);
        EXPECT_EQ(passed.description(), failure(nv::dberr::LockConflict).description());
        EXPECT_TRUE(passed.source().endsWith(QStringLiteral(".clsCorrelativos.UpdateCorrelativo")));
    }
    EXPECT_EQ(statement.runs, 2);
    EXPECT_EQ(statement.stores, 0);
}

TEST_F(LockRetryTest, OnlyTheRulesLockNumbersAreAsked)
{
    const struct {
        nv::LockNumbers numbers;
        qint32 error;
        bool asked;
    } cases[] = {
        {nv::LockNumbers::Conflict, nv::dberr::LockConflict, true},
        {nv::LockNumbers::Conflict, nv::dberr::MultipleStepFailed, false},
        {nv::LockNumbers::ConflictOrMultipleStep, nv::dberr::MultipleStepFailed, true},
        {nv::LockNumbers::ConflictOrMultipleStep, nv::dberr::IntegrityViolation, false},
        {nv::LockNumbers::Conflict, nv::dberr::DataOverflow, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own prompter and reporter, installed over the fixture's, so the
        // counts below are 1 or 0 for that case alone.
        auto prompter = std::make_shared<nv::ScriptedPrompter>();
        auto reporter = std::make_shared<nv::RecordingErrorReporter>();
        nv::PrompterScope prompterScope(prompter);
        nv::ErrorReporterScope reporterScope(reporter);
        if (c.asked)
            prompter->thenAnswer(Answer::Yes);
        FlakyStatement statement{c.error, 1};
        if (c.asked) {
            nv::runAskingOnLock(std::ref(statement), updateCounter, c.numbers);
            EXPECT_EQ(statement.stores, 1) << c.error;
        } else {
            EXPECT_THROW(nv::runAskingOnLock(std::ref(statement), updateCounter, c.numbers), nv::NvError) << c.error;
        }
        EXPECT_EQ(prompter->asked().size(), c.asked ? 1 : 0) << c.error;
        EXPECT_EQ(reporter->reports().size(), c.asked ? 1 : 0) << c.error;
    }
}

TEST_F(LockRetryTest, SilentRetryWaitsThroughSixteenConflictsAndRaisesTheSeventeenth)
{
    // The limit is tested from both sides: after 16 conflicts the next run stores, while the 17th
    // conflict has to be raised.
    for (int conflicts : {16, 17}) {
        auto reporter = std::make_shared<nv::RecordingErrorReporter>();
        nv::ErrorReporterScope reporterScope(reporter);
        QList<int> waits;
        // The wait is passed in as a function, so the test records the milliseconds and does not
        // sleep.
        nv::SilentLockRetry retry([&waits](int milliseconds) { waits << milliseconds; });
        FlakyStatement header{nv::dberr::LockConflict, conflicts};
        if (conflicts == 16) {
            retry.run(std::ref(header), QStringLiteral("clsTransacciones.WriteHeader"));
            EXPECT_EQ(header.stores, 1);
        } else {
            try {
                retry.run(std::ref(header), QStringLiteral("clsTransacciones.WriteHeader"));
                ADD_FAILURE() << "no error";
            } catch (const nv::NvError& e) {
                EXPECT_EQ(e.number(), nv::dberr::LockConflict);
                EXPECT_EQ(e.source(), QStringLiteral("nv::db::Command"));
            }
            EXPECT_EQ(header.stores, 0);
        }
        // This gives 17 runs in both cases, since min(16, 16) and min(17, 16) are both 16; only
        // the outcome of the last run differs.
        EXPECT_EQ(header.runs, std::min(conflicts, 16) + 1);
        EXPECT_EQ(waits, QList<int>(16, 1000));
        EXPECT_EQ(retry.retries(), 16);
        // One report for each conflict that was waited out; the 17th is raised without one.
        EXPECT_EQ(reporter->reports().size(), 16);
        EXPECT_TRUE(reporter->reports().constFirst().fromDataLayer);
    }
    EXPECT_TRUE(m_prompter->asked().isEmpty());
}

TEST_F(LockRetryTest, SilentRetriesAreCountedForTheWholeWrite)
{
    int waits = 0;
    // One object serves both statements, so they share its 16 retries: the header uses 10 and
    // leaves 6, and the 7th failure of the lines is raised.
    nv::SilentLockRetry retry([&waits](int) { ++waits; });
    FlakyStatement header{nv::dberr::LockConflict, 10};
    FlakyStatement lines{nv::dberr::LockConflict, 7};
    retry.run(std::ref(header), QStringLiteral("clsTransacciones.WriteHeader"));
    EXPECT_THROW(retry.run(std::ref(lines), QStringLiteral("clsTransacciones.WriteDetArticulos")), nv::NvError);
    EXPECT_EQ(lines.runs, 7);
    EXPECT_EQ(waits, 16);
}

TEST_F(LockRetryTest, SilentRetryRaisesOtherErrorsAtOnce)
{
    // MultipleStepFailed counts as a lock under one rule for asking, but the silent retry must not
    // wait for it.
    for (qint32 number : {nv::dberr::MultipleStepFailed, nv::dberr::IntegrityViolation, nv::dberr::CommandFailed}) {
        int waits = 0;
        nv::SilentLockRetry retry([&waits](int) { ++waits; });
        FlakyStatement statement{number, 1};
        EXPECT_THROW(retry.run(std::ref(statement), QStringLiteral("clsTransacciones.WriteHeader")), nv::NvError);
        EXPECT_EQ(statement.runs, 1);
        EXPECT_EQ(waits, 0);
    }
    EXPECT_TRUE(m_reporter->reports().isEmpty());
    EXPECT_TRUE(m_prompter->asked().isEmpty());
}

TEST_F(LockRetryTest, InsideAWriteTransactionAConflictGoesOnUnasked)
{
    for (const bool inTransaction : {true, false}) {
        FlakyStatement statement{nv::dberr::LockConflict, 1};
        // A No is queued on both passes, but the first, inside the transaction, must not use it.
        // Both passes end in an error after one run, so only the number of questions tells them
        // apart.
        m_prompter->thenAnswer(Answer::No);
        EXPECT_THROW(nv::runAskingOnLockOutsideTransaction(inTransaction, std::ref(statement), updateCounter,
                                                           nv::LockNumbers::Conflict),
                     nv::NvError);
        EXPECT_EQ(statement.runs, 1);
    }
    EXPECT_EQ(m_prompter->asked().size(), 1) << "asked only outside the transaction";
}
