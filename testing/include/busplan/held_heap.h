// The C library hands the top of its heap back to the system whenever a large block is
// freed, and maps blocks of 128 KB or more on their own; a benchmark that builds and frees
// a whole document per run then takes every page of it again from the system at each run.
// A page fault costs a few microseconds on a quiet machine and up to about 50 on a loaded
// virtual one, so the time measures the machine's page faults rather than the work, while a
// plain floor keeps its buffer. A program pays those pages once, at its first document.
// Benchmarks that measure the work hold the trimming and report the faults beside the time.
#pragma once

#include <malloc.h>
#include <sys/resource.h>

namespace busplan {

// Keeps freed memory in the process (once, for the whole process).
inline void holdHeapTrimming()
{
    static const bool held = mallopt(M_TRIM_THRESHOLD, 512 << 20) != 0 && mallopt(M_MMAP_THRESHOLD, 32 << 20) != 0;
    (void)held;
}

// Pages the process has taken from the system so far (minor page faults).
inline long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace busplan
