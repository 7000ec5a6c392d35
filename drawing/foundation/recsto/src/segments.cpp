// The SG_ exports: memory segments for the record store and its clients. Each failing
// operation traces its own error and then 101 with the zone number under its title.
#include "recsto/recsto.h"
#include "segment_zone.h"

#include <vector>

using namespace recsto;

namespace {

// Closing trace of a failed public segment operation.
int failed(UINT title) { return report(title, 101, int(kZoneNumber)); }

Segment* segmentFor(WORD seg, UINT title) {
    Segment* s = findSegment(seg, title);
    if (!s) failed(title);
    return s;
}

} // namespace

extern "C" {

WORD SG_CreateSeg(BOOL subBlocks, WORD blockSize, int blockCount) {
    if (blockCount < 0) return report(170, 141, blockCount), 0;
    return outsideSegment(createSegment(subBlocks != 0, blockSize, blockCount, nullptr));
}

int SG_DeleteSeg(WORD seg) {
    if (!segmentFor(seg, 180)) return 1;
    return deleteSegment(seg) ? 0 : failed(180);
}

void* SG_GetBlkAdr(WORD seg, int block) {
    Segment* s = segmentFor(seg, 190);
    if (!s) return nullptr;
    if (block < 1 || block > s->blockCount) return report(190, 192, block), failed(190), nullptr;
    if (!lockSegment(*s)) return failed(190), nullptr;
    if (s->subBlocks && !s->map()[block - 1]) return report(190, 163, block), failed(190), nullptr;
    return s->block(block);
}

void* SG_ForBlkAdr(WORD seg, int block, int* grown) {
    if (grown) *grown = 0;
    Segment* s = segmentFor(seg, 200);
    if (!s) return nullptr;
    if (s->subBlocks) return report(200, 201), failed(200), nullptr;
    if (block < 1) return report(200, 161), failed(200), nullptr;
    if (block > s->blockCount) {
        if (!resizeSegment(*s, block)) return failed(200), nullptr;
        if (grown) *grown = 1;
    }
    if (!lockSegment(*s)) return failed(200), nullptr;
    return s->block(block);
}

int SG_GetBlkSiz(WORD seg) {
    Segment* s = segmentFor(seg, 290);
    return s ? s->blockSize : 0;
}

int SG_GetNbrBlk(WORD seg) {
    Segment* s = segmentFor(seg, 300);
    return s ? s->blockCount : 0;
}

int SG_ResizeSeg(WORD seg, int blockCount) {
    Segment* s = segmentFor(seg, 320);
    if (!s) return 1;
    return resizeSegment(*s, blockCount) ? 0 : failed(320);
}

int SG_CanResize(WORD seg, int blockCount) {
    Segment* s = segmentFor(seg, 375);
    return s && canResize(*s, blockCount) ? 1 : 0;
}

int SG_CanAllBlk(WORD seg, int count, int* newTotal) {
    Segment* s = segmentFor(seg, 370);
    if (!s) return 0;
    if (!s->subBlocks) return report(370, 151, seg & 0xFFF), failed(370), 0;
    int total = s->blockCount + (count > s->freeCount ? count - s->freeCount : 0);
    if (newTotal) *newTotal = total;
    return canResize(*s, total) ? 1 : 0;
}

int SG_UnlockSeg(WORD seg) {
    if ((seg & 0xFFF) == 0 && (seg >> 12) == int(kZoneNumber)) {
        unlockAllSegments();
        return 0;
    }
    Segment* s = segmentFor(seg, 230);
    if (!s) return 1;
    unlockSegment(*s);
    return 0;
}

WORD SG_Duplicate(WORD seg) {
    if (!segmentFor(seg, 330)) return 0;
    WORD copy = outsideSegment(duplicateSegment(seg));
    if (!copy) failed(330);
    return copy;
}

int SG_ReInitSeg(WORD seg, int blockCount, BOOL keepFormat, BYTE subBlocks, WORD blockSize) {
    Segment* s = segmentFor(seg, 340);
    if (!s) return 1;
    bool sub = keepFormat ? s->subBlocks : subBlocks != 0;
    int size = keepFormat ? s->blockSize : blockSize;
    return reinitSegment(*s, blockCount, sub, size) ? 0 : failed(340);
}

int SG_SegRAZ(WORD seg, BOOL resetMap) {
    Segment* s = segmentFor(seg, 380);
    if (!s) return 1;
    uint8_t* base = lockSegment(*s);
    if (!base) return failed(380);
    std::memset(base, 0, size_t(s->blockCount) * s->blockSize);
    if (resetMap && s->subBlocks) {
        std::memset(s->map(), 0, size_t(s->blockCount));
        s->firstFree = 0;
        s->freeCount = s->blockCount;
    }
    return 0;
}

int SG_SetType(WORD seg, const char* name) {
    Segment* s = segmentFor(seg, 385);
    if (!s) return 1;
    setSegmentType(*s, name);
    return 0;
}

int SG_GetType(WORD seg, WORD size, char* buffer) {
    if (buffer && size) buffer[0] = 0;
    Segment* s = segmentFor(seg, 390);
    if (!s) return 1;
    if (buffer && size) segmentTypeName(*s, buffer, size);
    return 0;
}

int SG_CreSegBlk(WORD seg, int* block, int* grown) {
    if (grown) *grown = 0;
    Segment* s = segmentFor(seg, 210);
    if (!s) return 1;
    int n = 0;
    bool didGrow = false;
    if (!allocateBlock(*s, &n, &didGrow)) return failed(210);
    if (block) *block = n;
    if (grown) *grown = didGrow;
    return 0;
}

int SG_ForSegBlk(WORD seg, int block, int* allocated, int* grown) {
    if (allocated) *allocated = 0;
    if (grown) *grown = 0;
    Segment* s = segmentFor(seg, 215);
    if (!s) return 1;
    bool wasFree = false, didGrow = false;
    if (!forceBlock(*s, block, &wasFree, &didGrow)) return failed(215);
    if (allocated) *allocated = wasFree;
    if (grown) *grown = didGrow;
    return 0;
}

int SG_DelSegBlk(WORD seg, int block) {
    Segment* s = segmentFor(seg, 220);
    if (!s) return 0;
    if (block == 0 && s->subBlocks) {
        if (lockSegment(*s)) {
            std::memset(s->map(), 0, size_t(s->blockCount));
            s->firstFree = 0;
            s->freeCount = s->blockCount;
        }
        return 0;
    }
    if (!freeBlock(*s, block)) failed(220);
    return 0;
}

int SG_BlockTest(WORD seg, int block) {
    Segment* s = segmentFor(seg, 225);
    if (!s) return 0;
    if (!s->subBlocks) {
        report(225, 151, seg & 0xFFF);
        return 1;
    }
    return blockAllocated(*s, block) ? 1 : 0;
}

int SG_BlockNext(WORD seg, int block, int* next) {
    if (next) *next = 0;
    Segment* s = segmentFor(seg, 310);
    if (!s) return 1;
    if (!s->subBlocks) return report(310, 151, seg & 0xFFF), failed(310);
    if (block < 0 || block > s->blockCount) return report(310, 161), failed(310);
    if (!lockSegment(*s)) return failed(310);
    const uint8_t* map = s->map();
    if (block > 0 && !map[block - 1]) return report(310, 162), failed(310);
    for (int i = block; i < s->blockCount; ++i) {
        if (map[i]) {
            if (next) *next = i + 1;
            break;
        }
    }
    return 0;
}

int SG_BlockPack(WORD seg, int* count, WORD* renumbering) {
    if (count) *count = 0;
    if (renumbering) *renumbering = 0;
    Segment* s = segmentFor(seg, 250);
    if (!s) return 1;
    if (!s->subBlocks) return report(250, 151, seg & 0xFFF), failed(250);
    WORD table = createSegment(false, 4, 128, "DM:PACK");
    if (!table) return failed(250);
    s = peekSegment(seg);
    Segment* t = peekSegment(table);
    if (!lockSegment(*s)) return deleteSegment(table), failed(250);
    std::vector<uint8_t> map(s->map(), s->map() + s->blockCount);
    size_t bs = s->blockSize;
    int kept = 0;
    for (int i = 0; i < int(map.size()); ++i) {
        if (!map[size_t(i)]) continue;
        ++kept;
        if (kept > t->blockCount && !resizeSegment(*t, kept + 127)) return deleteSegment(table), failed(250);
        if (!lockSegment(*t)) return deleteSegment(table), failed(250);
        // The renumbering table only holds 32-bit numbers: anything else would be misread.
        if (t->blockSize != 4) return report(240, 241), deleteSegment(table), failed(250);
        put32(t->block(kept), uint32_t(i + 1));
        if (kept - 1 != i) std::memmove(s->address + bs * size_t(kept - 1), s->address + bs * size_t(i), bs);
    }
    if (kept < s->blockCount) {
        unlockSegment(*s);
        uint32_t bytes = uint32_t((bs + 1) * size_t(kept));
        if (bytes == 0) bytes = 1;
        HGLOBAL smaller = RECSTO_REALLOC(s->memory, bytes, GMEM_DDESHARE | GMEM_MOVEABLE);
        if (!smaller) return report(250, 122), deleteSegment(table), failed(250);
        s->memory = smaller;
        s->byteSize = bytes;
        s->blockCount = kept;
        s->firstFree = kept;
        s->freeCount = 0;
        if (!lockSegment(*s)) return deleteSegment(table), failed(250);
    }
    std::memset(s->map(), 1, size_t(kept));
    if (count) *count = kept;
    if (renumbering) *renumbering = table;
    else deleteSegment(table);
    return 0;
}

HANDLE SG_DeleteAll(void) { return GetCurrentProcess(); }

} // extern "C"
