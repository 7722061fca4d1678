#pragma once

// What every benchmark shares: timing a piece of work and printing one line
// per figure, the project's time beside bare SQLite's and their ratio.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace nv::bench {

inline double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The best of `runs` timings of the work.
inline double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e12;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, millisecondsOf(work));
    return best;
}

struct BestTimes {
    double project = 1e12;
    double bare = 1e12;
};

// The best of `rounds` timings of each, the project's and bare's taken in
// turns: a slow spell of a shared machine meets both alike.
inline BestTimes bestInTurns(int rounds, const std::function<void()>& project, const std::function<void()>& bare)
{
    BestTimes best;
    for (int i = 0; i < rounds; ++i) {
        best.project = std::min(best.project, millisecondsOf(project));
        best.bare = std::min(best.bare, millisecondsOf(bare));
    }
    return best;
}

inline void printFigure(const char* what, double projectMs, double bareMs)
{
    std::printf("  %-46s project %10.3f ms   bare %10.3f ms   ratio %6.2f x\n", what, projectMs, bareMs,
                projectMs / bareMs);
    // A long run piped to a file shows each figure as it comes, not at the end.
    std::fflush(stdout);
}

// The process's resident memory in MB, as the system counts it (0 where it cannot tell).
inline double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

inline void printMemory(const char* what, double megabytes)
{
    std::printf("  %-46s resident %8.1f MB\n", what, megabytes);
    std::fflush(stdout);
}

}  // namespace nv::bench
