#include "datalayer/company/tests/KillAt.h"

#include "datalayer/company/DataFiles.h"

#include <QList>

#include <sys/wait.h>
#include <unistd.h>

namespace nv::test {

namespace {

constexpr int KilledAtStep = 77;

}  // namespace

bool killedAt(const QString& step, int occurrence, const std::function<void()>& operation)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int reached = 0;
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
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == KilledAtStep;
}

bool allSucceedTogether(int count, const std::function<bool()>& operation)
{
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
    bool all = children.size() == count;
    for (const pid_t child : std::as_const(children)) {
        int status = 0;
        all = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
    }
    return all;
}

}  // namespace nv::test
