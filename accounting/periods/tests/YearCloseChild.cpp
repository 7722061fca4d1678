// A process that writes the closing and opening entries of one year file into
// the next and can be stopped at a known point: at the first row the close
// changes in table <table> of schema <schema> ("main", or "nw" for the next
// year's file attached) it writes "ready" and waits on its input, so that the
// test can kill it there; "-" for both lets it run to the end.
//     year_close_child <year file> <year> <next file> <next year> <schema> <table>
// The files' password comes in NV_CHILD_KEY, the installation's configuration
// folder (whose secrets give the next year's key) in NV_CHILD_CONFIG.

#include "accounting/periods/clsPROCCONTAB.h"
#include "platform/db/Connection.h"
#include "platform/install/InstallPaths.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <cstdio>

using namespace nv;

namespace {

struct Pause {
    QByteArray schema;
    QByteArray table;
    bool reached = false;
};

void stopAtFirstRow(void* data, int, const char* schema, const char* table, sqlite3_int64)
{
    auto& pause = *static_cast<Pause*>(data);
    if (pause.reached || pause.schema != schema || pause.table.compare(table, Qt::CaseInsensitive) != 0)
        return;
    pause.reached = true;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7)
        return 2;
    InstallPaths paths = InstallPaths::standard();
    paths.setConfigDir(qEnvironmentVariable("NV_CHILD_CONFIG"));
    setInstallPaths(paths);
    db::OpenOptions options;
    options.key = qEnvironmentVariable("NV_CHILD_KEY");
    options.lockWait = db::LockWait::yearFile();
    const YearRef year{db::Connection::open(args[1], options), args[2].toInt()};
    const YearRef next{db::Connection::open(args[3], options), args[4].toInt()};
    // A small page cache makes the close write into the year's file before it commits.
    year.connection->executeScript(u"PRAGMA cache_size = 2"_qs);
    Pause pause{args[5].toUtf8(), args[6].toUtf8()};
    if (pause.schema != "-")
        sqlite3_update_hook(year.connection->nativeHandle(), &stopAtFirstRow, &pause);

    const ProcResult result = clsPROCCONTAB().GEN_PDA_CIEAPE(year, next);
    std::printf("done %d\n", result.code);
    return result.code == 1 ? 0 : 1;
}
