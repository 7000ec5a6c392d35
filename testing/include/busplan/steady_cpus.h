// The CPUs a benchmark's figures are taken on. On a shared virtual machine some virtual
// CPUs share their core's caches with the host's other work: the same code ran 1.6 to 1.8
// times slower on two of eight here, for seconds on end, and the scheduler keeps a process
// on the CPU where it started, so a figure depended on where its process landed. The
// benchmark main times one walk through a buffer of a core's cache on each CPU and runs
// the benchmarks on those within a tolerance of the fastest.
#pragma once

#include <algorithm>
#include <vector>

namespace busplan {

// The time of the walk on one CPU; negative when it could not be taken there.
struct CpuWalk {
    int cpu = 0;
    double seconds = -1;
};

// The tolerance of the benchmark main: a CPU up to this many times the fastest is kept.
inline constexpr double kSteadyCpuTolerance = 1.25;

// The CPUs whose walk took at most `tolerance` times the fastest, in the order given; none
// when no walk was taken (the caller then keeps every CPU).
inline std::vector<int> steadyCpus(const std::vector<CpuWalk>& walks, double tolerance = kSteadyCpuTolerance)
{
    double fastest = -1;
    for (const CpuWalk& walk : walks)
        if (walk.seconds >= 0 && (fastest < 0 || walk.seconds < fastest)) fastest = walk.seconds;
    std::vector<int> kept;
    if (fastest < 0) return kept;
    for (const CpuWalk& walk : walks)
        if (walk.seconds >= 0 && walk.seconds <= fastest * tolerance) kept.push_back(walk.cpu);
    return kept;
}

} // namespace busplan
