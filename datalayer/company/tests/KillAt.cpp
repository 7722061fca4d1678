#include "datalayer/company/tests/KillAt.h"

#include "datalayer/company/DataFiles.h"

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

}  // namespace nv::test
