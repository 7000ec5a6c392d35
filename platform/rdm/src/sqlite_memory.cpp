// The memory SQLite allocates through: the C library's heap, with the small blocks that a
// thread frees kept for that thread's next allocations of their size.
//
// SQLite as the system ships it has no lookaside memory, so every statement allocates and
// frees dozens of small blocks (cursors, cells, records), many of one size. The C
// library's per-thread cache keeps only seven blocks of a size, so most of those frees
// and the allocations after them took its slower shared path: a fifth of the
// instructions of a catalogue lookup went to the heap.
#include "sqlite_memory.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RDM_HEAP_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RDM_HEAP_CHECKED 1
#endif

namespace rdm {
// Under the address sanitizer SQLite keeps the checked heap (see useKeptSmallBlocks), so
// the allocator below is not compiled there.
#ifndef RDM_HEAP_CHECKED
namespace {

// Each block carries its usable size in a header of one alignment unit, so that a block
// of any size may be freed on any thread and SQLite can ask for its size.
constexpr size_t unit = 16;
constexpr size_t smallLimit = 1024;            // blocks up to this size are kept on free
constexpr size_t classCount = smallLimit / unit;
constexpr unsigned keptPerClass = 32;          // about 1 MB kept per thread at most

size_t roundUp(size_t n) { return (n + unit - 1) & ~(unit - 1); }
size_t& sizeOf(void* block) { return *reinterpret_cast<size_t*>(static_cast<char*>(block) - unit); }

// The blocks a thread keeps, by size class. Plain data, so that it needs no
// construction and stays readable after the thread's end has emptied it.
struct KeptBlocks {
    void* first[classCount];
    unsigned count[classCount];
    bool watched;  // the thread's end will give the blocks back
    bool ended;    // they were given back: frees go to the heap from now on
};
thread_local KeptBlocks kept;

// Gives the kept blocks back to the heap at the thread's end; made for a thread at its
// first kept block.
struct ThreadEnd {
    ThreadEnd() { kept.watched = true; }
    void watch() {}
    ~ThreadEnd() {
        kept.ended = true;
        for (void*& block : kept.first)
            while (block) {
                void* next = *static_cast<void**>(block);
                std::free(static_cast<char*>(block) - unit);
                block = next;
            }
    }
};
thread_local ThreadEnd threadEnd;

void* allocate(int requested) {
    if (requested <= 0) return nullptr;
    const size_t size = roundUp(size_t(requested));
    if (size <= smallLimit) {
        KeptBlocks& k = kept;
        const size_t c = size / unit - 1;
        if (void* block = k.first[c]) {
            k.first[c] = *static_cast<void**>(block);
            --k.count[c];
            return block;
        }
    }
    char* raw = static_cast<char*>(std::malloc(unit + size));
    if (!raw) return nullptr;
    void* block = raw + unit;
    sizeOf(block) = size;
    return block;
}

void release(void* block) {
    if (!block) return;
    const size_t size = sizeOf(block);
    KeptBlocks& k = kept;
    if (size <= smallLimit && !k.ended) {
        if (!k.watched) threadEnd.watch();
        const size_t c = size / unit - 1;
        if (k.count[c] < keptPerClass) {
            *static_cast<void**>(block) = k.first[c];
            k.first[c] = block;
            ++k.count[c];
            return;
        }
    }
    std::free(static_cast<char*>(block) - unit);
}

void* reallocate(void* block, int requested) {
    if (requested <= 0) return nullptr;
    if (roundUp(size_t(requested)) <= sizeOf(block)) return block;
    void* bigger = allocate(requested);
    if (!bigger) return nullptr;
    std::memcpy(bigger, block, sizeOf(block));
    release(block);
    return bigger;
}

int blockSize(void* block) { return int(sizeOf(block)); }
int roundedSize(int n) { return n <= 0 ? n : int(roundUp(size_t(n))); }
int initialise(void*) { return SQLITE_OK; }
void shutDown(void*) {}

const sqlite3_mem_methods methods = {allocate, release, reallocate, blockSize, roundedSize, initialise, shutDown,
                                     nullptr};

} // namespace
#endif

bool useKeptSmallBlocks() {
#ifdef RDM_HEAP_CHECKED
    // Under the address sanitizer every block goes back to the checked heap, so that a
    // read through a pointer SQLite has freed is still caught.
    return true;
#else
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
#endif
}

} // namespace rdm

#undef RDM_HEAP_CHECKED
