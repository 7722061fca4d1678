#pragma once

// The size a benchmark works at. `make bench` runs the full sizes; the test
// run sets NV_BENCH_TINY and runs every benchmark once at a tiny size, so that
// none stops building or running unseen. A size given on the command line wins.

#include <QtGlobal>
#include <cstdlib>

namespace nv::bench {

inline bool tinyRun()
{
    const char* value = std::getenv("NV_BENCH_TINY");
    return value && *value && *value != '0';
}

// The full size, or the tiny one in the test run.
inline qint64 sized(qint64 full, qint64 tiny)
{
    return tinyRun() ? tiny : full;
}

// Argument `index` of the command line when given, else sized(full, tiny).
inline qint64 sizeArgument(int argc, char** argv, int index, qint64 full, qint64 tiny)
{
    return argc > index ? std::atoll(argv[index]) : sized(full, tiny);
}

}  // namespace nv::bench
