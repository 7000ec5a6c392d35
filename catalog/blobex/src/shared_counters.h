// The two counters that every process with the library shares: the sequence number that
// names the next session and the number of live sessions. They sit in one 64-bit word of
// a named file mapping and change only by compare-and-swap, so two sessions of any
// processes never take the same number and no update is lost.
#pragma once

#include <cstdint>

namespace blobex {

// Counts a new session in; returns its sequence number (0 again once no session lives).
uint32_t countSessionIn();
// Counts a session out; the sequence starts over at 0 when the last one leaves.
void countSessionOut();
// Live session count of all processes (tests and diagnostics).
uint32_t liveSessionCount();
// Lets go of the shared mapping (library unload).
void releaseSharedCounters();

} // namespace blobex
