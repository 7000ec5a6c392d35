// When a folder's times vouch for what a look into it saw.
//
// The file system stamps each change of a folder with its own clock, which moves by ticks
// (a few milliseconds; whole seconds, or two, on disks whose stamps carry no fraction). A
// second change within the tick of the first leaves the folder's times as they were, so a
// look that may have run in that tick says nothing that the times can later confirm. A
// look begun once the file system's clock had left the tick of the folder's last change
// is vouched for: every change after it gets a later stamp. Reading the clock after the
// folder's `stat` and before the look keeps that order.
#pragma once

#include <time.h>

#include <cstdint>

namespace kernel32 {

// The clock the file system stamps changes with (the kernel's coarse wall clock).
inline timespec fileSystemClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

// Whether a look begun at `lookStart` (read from fileSystemClock after the `stat` that gave
// `modified`) is vouched for by the folder's modification time staying `modified`. Stamps
// with a fraction of a second come from a clock of millisecond ticks at worst (ten on
// exFAT); stamps without one from a disk that may keep even seconds only (FAT).
inline bool folderSettled(const timespec& modified, const timespec& lookStart) {
    constexpr int64_t second = 1'000'000'000;
    const int64_t changed = int64_t(modified.tv_sec) * second + modified.tv_nsec;
    const int64_t start = int64_t(lookStart.tv_sec) * second + lookStart.tv_nsec;
    const int64_t tick = modified.tv_nsec == 0 ? 2 * second : 20'000'000;
    return start - changed >= tick;
}

} // namespace kernel32
