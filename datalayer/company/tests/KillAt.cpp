/*
 * Runs operations in forked children and turns their exit statuses into a yes or no for the
 * calling test. Children leave through _exit, so they never return into the parent's test run or
 * carry out its clean-up.
 */
#include "datalayer/company/tests/KillAt.h"

#include "datalayer/company/DataFiles.h"

#include <QList>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace nv::test {

namespace {

// Differs from the 0 and 1 used by the other exits, so reaching the step can't be confused with
// finishing or throwing.
constexpr int KilledAtStep = 77;
// A child that hangs is ended by the alarm, so the parent's wait always returns.
constexpr unsigned ChildSeconds = 120;

}  // namespace

bool killedAt(const QString& step, int occurrence, const std::function<void()>& operation)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(ChildSeconds);
        int reached = 0;
        // Set after the fork, so the hook exists in the child and the parent's own steps stay
        // unaffected.
        datafiles::setStepHook([&](const QString& name) {
            if (name == step && ++reached == occurrence)
                ::_exit(KilledAtStep);  // no destructor, no rollback, no clean-up
        });
        try {
            operation();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    if (child < 0)
        return false;
    int status = 0;
    pid_t waited = -1;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child)
        return false;
    // A child ended by the alarm died from a signal, so WIFEXITED is false and the answer is no.
    return WIFEXITED(status) && WEXITSTATUS(status) == KilledAtStep;
}

bool allSucceedTogether(int count, const std::function<bool()>& operation)
{
    // The pipe serves as a starting gate: nothing is ever written, and the children's reads end
    // when its last write end is closed.
    int gate[2];
    if (::pipe(gate) != 0)
        return false;
    QList<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            char byte = 0;
            // Ends when the parent closes its end: every child is started by then.
            while (::read(gate[0], &byte, 1) > 0) {
            }
            bool done = false;
            try {
                done = operation();
            } catch (...) {
            }
            ::_exit(done ? 0 : 1);
        }
        if (child > 0)
            children.append(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    // A failed fork makes the answer false, but the children that did start are still waited for.
    bool all = children.size() == count;
    for (const pid_t child : std::as_const(children)) {
        int status = 0;
        // waitpid stands before `all`, so that short-circuiting can't skip the wait for the
        // remaining children after one has failed.
        all = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
    }
    return all;
}

}  // namespace nv::test
