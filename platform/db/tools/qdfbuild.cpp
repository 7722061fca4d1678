// qdfbuild OUTPUT SOURCE...: writes the query file OUTPUT from stored-query
// sources (one query a file, named by the file without extension).
#include "runtime/NvError.h"
#include "platform/db/QueryStore.h"

#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: qdfbuild OUTPUT [SOURCE.sql...]\n");
        return 2;
    }
    QStringList sources;
    for (int i = 2; i < argc; ++i)
        sources << QString::fromLocal8Bit(argv[i]);
    try {
        nv::db::writeQueryFile(QString::fromLocal8Bit(argv[1]), sources);
    } catch (const nv::NvError& error) {
        std::fprintf(stderr, "qdfbuild: %s\n", error.what());
        return 1;
    }
    return 0;
}
