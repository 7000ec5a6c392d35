// The segment zone of the process: the table of segment descriptors, the size rule,
// locking, creation, deletion and resizing of segments.
#include "segment_zone.h"

#include <pthread.h>

#include <algorithm>
#include <vector>

namespace recsto {
namespace {

constexpr int kTableBlockSize = 32;

// The zone: descriptor table (slot 0 describes the table itself) and its allocation map.
struct SegmentZoneState {
    std::vector<Segment> table;
    std::vector<uint8_t> used;
    DWORD owner = 0;
};
SegmentZoneState* zone = nullptr;

Segment& tableDescriptor() { return zone->table[0]; }

// After the table was made, grown or deleted.
void refreshLookup() {
    segmentLookup = zone ? SegmentLookup{zone->table.data(), zone->used.data(), tableDescriptor().blockCount}
                         : SegmentLookup{};
}

// The process number, asked of the system once and again in a forked child only: every
// segment lookup compares it with the zone's owner.
DWORD processNumber = 0;
void forgetProcessNumber() { processNumber = 0; }

DWORD currentProcess() {
    if (!processNumber) {
        static const bool watched = pthread_atfork(nullptr, nullptr, forgetProcessNumber) == 0;
        (void)watched;
        processNumber = GetCurrentProcessId();
    }
    return processNumber;
}

bool ensureZone() {
    if (zone) return true;
    zone = new SegmentZoneState;
    // Segment pointers handed out stay valid: the table never moves.
    zone->table.reserve(kDescriptorLimit);
    zone->table.emplace_back();
    zone->used.push_back(1);
    Segment& t = zone->table[0];
    t.subBlocks = true;
    t.blockCount = 1;
    t.firstFree = 1;
    t.freeCount = 0;
    t.blockSize = kTableBlockSize;
    t.byteSize = kTableBlockSize + 1;
    zone->owner = currentProcess();
    refreshLookup();
    return true;
}

// Grows the descriptor table by 10 (or 1 near the limit) and returns a free number.
int allocateNumber() {
    Segment& t = tableDescriptor();
    if (t.freeCount < 1) {
        int current = t.blockCount;
        int step = current + 10 < kDescriptorLimit ? 10 : 1;
        if (current + step >= kDescriptorLimit) {
            MSG_Debug("RECSTO : Too many segments...\n");
            return 0;
        }
        zone->table.resize(size_t(current + step));
        zone->used.resize(size_t(current + step), 0);
        t.blockCount = current + step;
        t.freeCount += step;
        t.byteSize = uint32_t(t.blockCount) * (kTableBlockSize + 1);
        refreshLookup();
    }
    for (int i = t.firstFree; i < t.blockCount; ++i) {
        if (zone->used[size_t(i)]) continue;
        zone->used[size_t(i)] = 1;
        t.freeCount--;
        t.firstFree = i + 1;
        zone->table[size_t(i)] = Segment();
        return i;
    }
    report(150, 152);
    return 0;
}

void releaseNumber(int n) {
    Segment& t = tableDescriptor();
    zone->used[size_t(n)] = 0;
    zone->table[size_t(n)] = Segment();
    t.freeCount++;
    t.firstFree = std::min(t.firstFree, n);
}

} // namespace

SegmentLookup segmentLookup;

SizeVerdict sizeRule(bool subBlocks, int blockSize, int64_t count, int currentCount, uint32_t* bytes) {
    if (count >= kBlockCountLimit) {
        MSG_Debug("Too many blocks are requested\n");
        return SizeVerdict::TooManyBlocks;
    }
    if (subBlocks && count < currentCount) return SizeVerdict::Shrinking;
    int64_t total = int64_t(subBlocks ? blockSize + 1 : blockSize) * count;
    if (total > int64_t(kSegmentByteLimit)) {
        if (bytes) *bytes = uint32_t(std::min<int64_t>(total, 0x7FFFFFFF));
        return SizeVerdict::TooManyBytes;
    }
    int64_t rounded = (total + 511) / 512 * 512;
    if (rounded <= int64_t(kSegmentByteLimit)) total = rounded;
    if (total == 0) total = 1;
    if (bytes) *bytes = uint32_t(total);
    return SizeVerdict::Allowed;
}

Segment* findSegment(WORD handle, UINT title) {
    int zoneNumber = handle >> 12, n = handle & 0xFFF;
    if (zoneNumber != int(kZoneNumber) || !zone) {
        report(title, 102, zoneNumber);
        return nullptr;
    }
    if (zone->owner != currentProcess()) {
        report(title, 103, zoneNumber);
        return nullptr;
    }
    if (n == 0) {
        report(title, 191);
        return nullptr;
    }
    if (n >= tableDescriptor().blockCount) {
        report(title, 104, n);
        return nullptr;
    }
    if (!zone->used[size_t(n)]) {
        report(title, 105, n);
        return nullptr;
    }
    return &zone->table[size_t(n)];
}

uint8_t* lockSegmentMemory(Segment& s) {
    void* p = RECSTO_LOCK(s.memory);
    if (!p) {
        report(110, 123);
        return nullptr;
    }
    s.address = static_cast<uint8_t*>(p);
    noteSegmentLocked(int(&s - zone->table.data()));
    return s.address;
}

void unlockSegment(Segment& s) {
    if (!s.address) return;
    RECSTO_UNLOCK(s.memory);
    s.address = nullptr;
}

bool canResize(const Segment& s, int count) {
    if (count < 0) return false;
    return sizeRule(s.subBlocks, s.blockSize, count, s.blockCount, nullptr) == SizeVerdict::Allowed;
}

namespace {

// The bytes to allocate for `count` blocks under the size rule; false after the trace of
// why they are refused.
bool allowedBytes(bool subBlocks, int blockSize, int count, int currentCount, uint32_t* bytes) {
    if (count < 0) return report(140, 141, count), false;
    switch (sizeRule(subBlocks, blockSize, count, currentCount, bytes)) {
    case SizeVerdict::Allowed: return true;
    case SizeVerdict::TooManyBlocks: return report(140, 1), false;
    case SizeVerdict::Shrinking: return report(140, 143), false;
    case SizeVerdict::TooManyBytes: return report(365, 142, LONG(*bytes)), false;
    }
    return false;
}

} // namespace

bool resizeSegment(Segment& s, int count) {
    uint32_t bytes = 0;
    if (!allowedBytes(s.subBlocks, s.blockSize, count, s.blockCount, &bytes)) return false;
    if (bytes == s.byteSize && count == s.blockCount) return true;
    int old = s.blockCount;
    unlockSegment(s);
    HGLOBAL grown = RECSTO_REALLOC(s.memory, bytes, kBlockFlags);
    if (!grown) return report(140, 122), false;
    s.memory = grown;
    s.byteSize = bytes;
    uint8_t* base = lockSegment(s);
    if (!base) return false;
    size_t bs = s.blockSize;
    if (s.subBlocks) {
        // The map follows the blocks: move it up to its new place before clearing.
        std::memmove(base + bs * size_t(count), base + bs * size_t(old), size_t(std::min(old, count)));
        if (count > old) {
            std::memset(base + bs * size_t(old), 0, bs * size_t(count - old));
            std::memset(base + bs * size_t(count) + size_t(old), 0, size_t(count - old));
        }
        s.freeCount += count - old;
    }
    // Without a map the blocks added are the bytes the reallocation added, which it zeroed:
    // zeroing them again only cost a second pass.
    static_assert(kBlockFlags & GMEM_ZEROINIT, "segments grow zeroed");
    s.blockCount = count;
    return true;
}

WORD createSegment(bool subBlocks, int blockSize, int blockCount, const char* typeName, bool filledByCaller) {
    if (blockSize < 0 || blockSize > 0xFFFF) return report(170, 141, blockSize), 0;
    uint32_t bytes = 0;
    if (!allowedBytes(subBlocks, blockSize, blockCount, 0, &bytes)) return report(170, 1), 0;
    ensureZone();
    int n = allocateNumber();
    if (!n) return report(170, 101, int(kZoneNumber)), 0;
    Segment& s = zone->table[size_t(n)];
    // Allocated at its final size at once: the memory is zeroed by the allocation, or
    // left for the caller to fill (a copy, a stream) except for the bytes past the blocks.
    s.memory = RECSTO_ALLOC(filledByCaller ? kBlockFlags & ~GMEM_ZEROINIT : kBlockFlags, bytes);
    if (!s.memory) {
        releaseNumber(n);
        return report(170, 122), 0;
    }
    s.subBlocks = subBlocks;
    s.blockSize = uint16_t(blockSize);
    s.byteSize = bytes;
    s.blockCount = blockCount;
    s.firstFree = 0;
    s.freeCount = subBlocks ? blockCount : 0;
    if (blockCount > 0) {
        uint8_t* base = lockSegment(s);
        if (!base) {
            RECSTO_FREE(s.memory);
            releaseNumber(n);
            return report(170, 1), 0;
        }
        size_t used = size_t(blockCount) * size_t(blockSize) + (subBlocks ? size_t(blockCount) : 0);
        if (filledByCaller && bytes > used) std::memset(base + used, 0, bytes - used);
    }
    if (typeName) setSegmentType(s, typeName);
    return WORD(kZoneNumber << 12 | n);
}

bool deleteSegment(WORD handle) {
    Segment* s = findSegment(handle, 175);
    if (!s) return false;
    unlockSegment(*s);
    RECSTO_FREE(s->memory);
    if (s->typeAtom) DeleteAtom(s->typeAtom);
    releaseNumber(handle & 0xFFF);
    return true;
}

bool reinitSegment(Segment& s, int count, bool subBlocks, int blockSize) {
    unlockSegment(s);
    HGLOBAL fresh = RECSTO_ALLOC(kBlockFlags, 1);
    if (!fresh) return report(340, 122), false;
    RECSTO_FREE(s.memory);
    s.memory = fresh;
    s.subBlocks = subBlocks;
    s.blockSize = uint16_t(blockSize);
    s.blockCount = s.firstFree = s.freeCount = 0;
    s.byteSize = 1;
    return resizeSegment(s, count);
}

WORD duplicateSegment(WORD handle) {
    Segment* s = findSegment(handle, 330);
    if (!s || !lockSegment(*s)) return 0;
    char name[64];
    segmentTypeName(*s, name, sizeof name);
    WORD copy = createSegment(s->subBlocks, s->blockSize, s->blockCount, name[0] ? name : nullptr, true);
    if (!copy) return 0;
    Segment& c = *peekSegment(copy);
    s = peekSegment(handle);
    if (!lockSegment(c) || !lockSegment(*s)) {
        deleteSegment(copy);
        return 0;
    }
    size_t bytes = size_t(s->blockCount) * s->blockSize + (s->subBlocks ? size_t(s->blockCount) : 0);
    std::memcpy(c.address, s->address, bytes);
    c.firstFree = s->firstFree;
    c.freeCount = s->freeCount;
    return copy;
}

void setSegmentType(Segment& s, const char* name) {
    if (!segmentTypesOn) return;
    if (s.typeAtom) DeleteAtom(s.typeAtom);
    s.typeAtom = name && *name ? AddAtom(name) : 0;
}

void segmentTypeName(const Segment& s, char* buffer, int size) {
    if (size <= 0) return;
    buffer[0] = 0;
    if (segmentTypesOn && s.typeAtom) GetAtomName(s.typeAtom, buffer, size);
}

uint8_t* blockAddress(WORD handle, int n) {
    Segment* s = peekSegment(handle);
    if (!s || n < 1 || n > s->blockCount || !lockSegment(*s)) return nullptr;
    if (s->subBlocks && !s->map()[n - 1]) return nullptr;
    return s->block(n);
}

void unlockAllSegments() {
    if (!zone) return;
    for (size_t n = 1; n < zone->table.size(); ++n)
        if (zone->used[n]) unlockSegment(zone->table[n]);
}

void deleteAllSegmentsAtUnload() {
    if (!zone) return;
    for (size_t n = 1; n < zone->table.size(); ++n) {
        if (!zone->used[n]) continue;
        char name[40];
        segmentTypeName(zone->table[n], name, sizeof name);
        if (segmentTypesOn && !name[0]) lstrcpy(name, "ANONYME");
        MSG_Debug("RECSTO.DLL : Lib\xe9ration H=%x (%s)\n", unsigned(n), name);
        deleteSegment(WORD(n));
    }
    delete zone;
    zone = nullptr;
    refreshLookup();
}

} // namespace recsto
