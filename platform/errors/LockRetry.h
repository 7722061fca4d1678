#pragma once

#include <QString>

#include <functional>

namespace nv {

// The error numbers that a write treats as another workstation holding the data.
enum class LockNumbers {
    Conflict,                // a lock conflict (balance and stock movements)
    ConflictOrMultipleStep,  // also a failed multiple-step operation (counter updates)
};

// Runs `statement`. While it fails with one of `numbers`, reports the error to the
// error service (from the data layer, as `procedure`) and asks the Yes/No question
// "<description>\r\nDesea intentar nuevamente?": Yes runs the statement again, No
// raises the error as it came. The question is asked at most MaxLockQuestions
// times; the conflict after them is raised unasked. Any other error is raised
// at once, without a report.
constexpr int MaxLockQuestions = 5;
void runAskingOnLock(const std::function<void()>& statement, const QString& procedure, LockNumbers numbers);
// As runAskingOnLock, except inside an open write transaction (`inTransaction`):
// there the statement runs once and its error goes on unasked, because no
// question may wait on a person while the transaction holds the file's lock.
void runAskingOnLockOutsideTransaction(bool inTransaction, const std::function<void()>& statement,
                                       const QString& procedure, LockNumbers numbers);

// The silent retry of the document writers. One object serves one write and counts
// the retries of all its statements: a lock conflict is reported (from the data
// layer), followed by a wait, and the statement runs again, at most MaxRetries times
// in all; the conflict after them, and any other error at once, is raised as it came.
class SilentLockRetry {
public:
    using Sleeper = std::function<void(int milliseconds)>;

    static constexpr quint16 MaxRetries = 16;
    static constexpr int WaitMilliseconds = 1000;

    // `sleeper` waits between tries; by default the thread sleeps.
    explicit SilentLockRetry(Sleeper sleeper = {});

    void run(const std::function<void()>& statement, const QString& procedure);
    quint16 retries() const { return m_retries; }

private:
    Sleeper m_sleeper;
    quint16 m_retries = 0;
};

}  // namespace nv
