// A process that carries one year file into another and can be stopped at a
// known point: before the worker at position <pause> it writes "ready" and
// waits on its input, so that the test can kill it there.
//     carry_forward_child <source> <source year> <target> <target year> <pause or -1>
// The files' password comes in NV_CHILD_KEY.

#include "accounting/periods/CarryForward.h"
#include "accounting/periods/tests/StepWorkers.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <cstdio>

using namespace nv;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    db::OpenOptions options;
    options.key = qEnvironmentVariable("NV_CHILD_KEY");
    options.lockWait = db::LockWait::yearFile();
    const YearRef source{db::Connection::open(args[1], options), args[2].toInt()};
    const YearRef target{db::Connection::open(args[3], options), args[4].toInt()};
    // A small page cache makes the unit write into the file before it commits.
    target.connection->executeScript(u"PRAGMA cache_size = 2"_qs);
    const int pause = args[5].toInt();

    clsPROCCalc calc;
    test::StepWorkers workers(calc);
    workers.before = [pause](int position) {
        if (position != pause)
            return;
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
    };
    const ProcResult result = CarryForward(workers).run(source, target);
    std::printf("done %d\n", result.code);
    return result.code == 1 ? 0 : 1;
}
