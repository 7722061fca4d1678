/*
 * Runs a statement again after a lock conflict, either when the person answers Yes or silently
 * after a wait. Both loops end at the first success and rethrow at once what isLock does not
 * accept. The asking loop counts its questions per call, while SilentLockRetry keeps one count in
 * the object for all its calls.
 */
#include "platform/errors/LockRetry.h"

#include "runtime/NvError.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/prompts/Prompter.h"

#include <QThread>

namespace nv {

namespace {

bool isLock(const NvError& error, LockNumbers numbers)
{
    return error.number() == dberr::LockConflict
           || (numbers == LockNumbers::ConflictOrMultipleStep && error.number() == dberr::MultipleStepFailed);
}

}  // namespace

void runAskingOnLock(const std::function<void()>& statement, const QString& procedure, LockNumbers numbers)
{
    for (int asked = 0;; ++asked) {
        try {
            statement();
            return;
        } catch (const NvError& error) {
            if (!isLock(error, numbers))
                throw;
            // Reported before the limit is checked: the sixth lock failure of a call is still
            // reported, then raised without a question.
            errorReporter()->report(error, procedure, true);
            // Each question follows a full lock wait: a workstation that never gets
            // its turn ends with the error instead of asking for ever.
            if (asked >= MaxLockQuestions || !prompter()->askYesNo(NvError::shownText(error.description()) + QStringLiteral("\r\nDesea intentar nuevamente?"),
                                      QStringLiteral("Descripcion del error")))
                throw;
        }
    }
}

void runAskingOnLockOutsideTransaction(bool inTransaction, const std::function<void()>& statement,
                                       const QString& procedure, LockNumbers numbers)
{
    if (inTransaction)
        statement();
    else
        runAskingOnLock(statement, procedure, numbers);
}

SilentLockRetry::SilentLockRetry(Sleeper sleeper)
    : m_sleeper(sleeper ? std::move(sleeper) : Sleeper([](int milliseconds) { QThread::msleep(milliseconds); }))
{
}

void SilentLockRetry::run(const std::function<void()>& statement, const QString& procedure)
{
    for (;;) {
        try {
            statement();
            return;
        } catch (const NvError& error) {
            // The count outlives the call: if one statement used 10 retries, the next has 6 left.
            // The conflict that finds the count at 16 is raised without being reported here.
            if (!isLock(error, LockNumbers::Conflict) || m_retries >= MaxRetries)
                throw;
            errorReporter()->report(error, procedure, true);
            m_sleeper(WaitMilliseconds);
            ++m_retries;
        }
    }
}

}  // namespace nv
