#include "datalayer/company/tests/KillAt.h"

#include "datalayer/company/DataFiles.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace nv::test {

namespace {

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
    return WIFEXITED(status) && WEXITSTATUS(status) == KilledAtStep;
}

}  // namespace nv::test
