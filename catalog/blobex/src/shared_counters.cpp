// Shared session counters (see shared_counters.h). The mapping is opened at the first
// session rather than at load, so a program can choose its kernel-object session before
// it starts one; it is kept until the library unloads, and the kernel layer drops it with
// its last holder, as a shared data section went with the last process using it.
#include "shared_counters.h"

#include <windows.h>

#include <atomic>
#include <mutex>

namespace blobex {
namespace {

const char* const mappingName = "BLBX32_SessionCounters";

std::mutex mappingLock;
HANDLE mapping = nullptr;
uint64_t* sharedWord = nullptr;
uint64_t processWord = 0; // used only when no mapping can be made

// low 32 bits: sequence number; high 32 bits: live sessions
std::atomic_ref<uint64_t> counters()
{
    std::lock_guard<std::mutex> guard(mappingLock);
    if (!sharedWord) {
        mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, mappingName);
        void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0) : nullptr;
        if (view) {
            sharedWord = static_cast<uint64_t*>(view);
        } else {
            if (mapping) CloseHandle(mapping);
            mapping = nullptr;
            sharedWord = &processWord;
        }
    }
    return std::atomic_ref<uint64_t>(*sharedWord);
}

} // namespace

uint32_t countSessionIn()
{
    std::atomic_ref<uint64_t> word = counters();
    uint64_t old = word.load();
    for (;;) {
        const uint32_t live = uint32_t(old >> 32);
        const uint32_t sequence = live == 0 ? 0 : uint32_t(old);
        const uint64_t next = uint64_t(live + 1) << 32 | uint32_t(sequence + 1);
        if (word.compare_exchange_weak(old, next)) return sequence;
    }
}

void countSessionOut()
{
    std::atomic_ref<uint64_t> word = counters();
    uint64_t old = word.load();
    for (;;) {
        const uint32_t live = uint32_t(old >> 32);
        const uint32_t left = live == 0 ? 0 : live - 1;
        const uint32_t sequence = left == 0 ? 0 : uint32_t(old);
        if (word.compare_exchange_weak(old, uint64_t(left) << 32 | sequence)) return;
    }
}

uint32_t liveSessionCount() { return uint32_t(counters().load() >> 32); }

void releaseSharedCounters()
{
    std::lock_guard<std::mutex> guard(mappingLock);
    if (sharedWord && sharedWord != &processWord) UnmapViewOfFile(sharedWord);
    if (mapping) CloseHandle(mapping);
    sharedWord = nullptr;
    mapping = nullptr;
}

} // namespace blobex
