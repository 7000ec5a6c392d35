// Memory segments inside the library: the per-process segment zone, descriptors, the
// size rule, locking, resizing and sub-block allocation. The SG_ exports and every data
// zone operation are built on these.
#pragma once

#include "recsto_internal.h"

namespace recsto {

constexpr int kBlockCountLimit = 65535;      // a block count must stay below this
constexpr uint32_t kSegmentByteLimit = 256000;
constexpr int kDescriptorLimit = 4081;       // the table may not reach this many
constexpr UINT kZoneNumber = 0;

// One segment. The zone keeps these in a table whose slot 0 stands for the table itself;
// the locked address never leaves the process, so it is kept as a real pointer here.
struct Segment {
    HGLOBAL memory = nullptr;
    uint8_t* address = nullptr; // while locked
    bool subBlocks = false;
    int32_t blockCount = 0;
    int32_t firstFree = 0;
    int32_t freeCount = 0;
    uint16_t blockSize = 0;
    uint32_t byteSize = 0;
    ATOM typeAtom = 0;

    // What DM_Unlock knows of the segment. Made for a caller of the SG_ exports: never
    // named by a data zone. Otherwise where the last full unlock of a zone found it: the
    // number of the zone's type table (0: nowhere; a type table holds its own), the
    // descriptor, its word, and for a chain's per-type arrival table the entry (0: the
    // descriptor's word itself).
    bool outside = false;
    uint16_t foundInZone = 0, foundInType = 0, foundInEntry = 0;
    uint8_t foundInWord = 0;
    // For a data zone's type table: 1 + the number of segment locks made before its
    // last unlock (0: never unlocked since it was made).
    uint64_t unlockedAfter = 0;

    // Allocation map of a locked sub-block segment: one byte per block after the blocks.
    uint8_t* map() const { return address + size_t(blockCount) * blockSize; }
    uint8_t* block(int n) const { return address + size_t(n - 1) * blockSize; }
};

enum class SizeVerdict { Allowed, TooManyBlocks, Shrinking, TooManyBytes };

// Applies the size rule to `count` blocks of a segment of that kind and block size;
// `bytes` receives the byte count to allocate when allowed (or the refused count).
SizeVerdict sizeRule(bool subBlocks, int blockSize, int64_t count, int currentCount, uint32_t* bytes);

// Looks a handle up, tracing under `title` why it is not a usable segment. Number 0 (the
// table) is refused with 191. The descriptor stays valid until the segment is deleted.
Segment* findSegment(WORD handle, UINT title);

// The descriptor table and its allocation map as the quiet lookup reads them (count 0: no
// zone yet). A record access looks several handles up, so that lookup is inline; the
// segment zone keeps this in step whenever its table grows or goes.
struct SegmentLookup {
    Segment* table = nullptr;
    const uint8_t* used = nullptr;
    int count = 0;
};
extern SegmentLookup segmentLookup;

// The same as findSegment without any trace, for readers that only ask.
inline Segment* peekSegment(WORD handle) {
    int n = handle & 0xFFF;
    if ((handle >> 12) != kZoneNumber || n == 0 || n >= segmentLookup.count || !segmentLookup.used[n]) return nullptr;
    return &segmentLookup.table[n];
}

// Locks the segment's memory on first use; null after a trace under 110. Every table
// access asks, so the answer for a segment already locked stays inline.
uint8_t* lockSegmentMemory(Segment& s);
inline uint8_t* lockSegment(Segment& s) { return s.address ? s.address : lockSegmentMemory(s); }
void unlockSegment(Segment& s);
// Records that segment number n has just been locked, for DM_Unlock (zone_unlock.cpp).
void noteSegmentLocked(int n);

// Creates a segment of `blockCount` zeroed blocks (every one free in a sub-block
// segment); `typeName` is recorded when segment types are on. With `filledByCaller` the
// blocks and map are left as allocated, for a caller that overwrites them all at once.
// 0 after a trace.
WORD createSegment(bool subBlocks, int blockSize, int blockCount, const char* typeName,
                   bool filledByCaller = false);
// Deletes it (unlock, free, forget its type and number). False after a trace.
bool deleteSegment(WORD handle);
// Resizes to `count` blocks (new blocks and map bytes zeroed). False after a trace.
bool resizeSegment(Segment& s, int count);
// Whether the size rule allows `count` blocks, without trace.
bool canResize(const Segment& s, int count);
// Sub-block allocation of the first free block (growing when none is free).
bool allocateBlock(Segment& s, int* block, bool* grown);
// Allocation of that very block number, growing to it if needed.
bool forceBlock(Segment& s, int block, bool* wasFree, bool* grown);
// Frees one block of a sub-block segment. False after a trace.
bool freeBlock(Segment& s, int block);
// Whether block n is allocated (fixed segments: whether it exists).
bool blockAllocated(Segment& s, int n);
// Empties the segment to `count` zeroed blocks of the given kind and size.
bool reinitSegment(Segment& s, int count, bool subBlocks, int blockSize);
// A copy of the segment with the same kind, size, blocks, map and type name; 0 on failure.
WORD duplicateSegment(WORD handle);
// Records the type name of a segment (when types are on).
void setSegmentType(Segment& s, const char* name);
// The segment's type name into buffer (empty when none).
void segmentTypeName(const Segment& s, char* buffer, int size);

// Every segment of the zone, for the unload check and SG_UnlockSeg(0).
void unlockAllSegments();
void deleteAllSegmentsAtUnload();

// Marks a segment made for a caller of the SG_ exports; the handle is returned.
inline WORD outsideSegment(WORD handle) {
    if (Segment* s = peekSegment(handle)) s->outside = true;
    return handle;
}

// Raw block address of a valid, allocated-or-fixed block; null when out of range.
uint8_t* blockAddress(WORD handle, int n);

} // namespace recsto
