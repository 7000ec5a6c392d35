// Sub-block management inside a segment: allocating the first free block or a given
// block number, freeing, testing, and packing the allocated blocks to the front.
#include "segment_zone.h"

#include <vector>

namespace recsto {

bool allocateBlock(Segment& s, int* block, bool* grown) {
    if (!s.subBlocks) return report(150, 151, 0), false;
    bool didGrow = false;
    int old = s.blockCount;
    if (s.freeCount < 1) {
        int step = canResize(s, s.blockCount + 10) ? 10 : 1;
        if (!resizeSegment(s, s.blockCount + step)) return report(150, 1), false;
        didGrow = true;
    }
    if (!lockSegment(s)) return false;
    uint8_t* map = s.map();
    for (int i = s.firstFree < 0 ? 0 : s.firstFree; i < s.blockCount; ++i) {
        if (map[i]) continue;
        map[i] = 1;
        s.freeCount--;
        s.firstFree = i + 1;
        *block = i + 1;
        if (didGrow && i < old) MSG_Debug("Agrandissement NON NECESSAIRE ???\n");
        if (grown) *grown = didGrow;
        return true;
    }
    return report(150, 152), false;
}

bool forceBlock(Segment& s, int block, bool* wasFree, bool* grown) {
    if (!s.subBlocks) return report(155, 151, 0), false;
    if (block < 1) return report(155, 161), false;
    bool didGrow = false;
    if (block > s.blockCount) {
        if (!resizeSegment(s, block)) return report(155, 1), false;
        didGrow = true;
    }
    if (!lockSegment(s)) return false;
    uint8_t& slot = s.map()[block - 1];
    bool free = slot == 0;
    if (free) {
        slot = 1;
        s.freeCount--;
    }
    if (wasFree) *wasFree = free;
    if (grown) *grown = didGrow;
    return true;
}

bool freeBlock(Segment& s, int block) {
    if (!s.subBlocks) return report(160, 151, 0), false;
    if (block < 1 || block > s.blockCount) return report(160, 161), false;
    if (!lockSegment(s)) return false;
    uint8_t& slot = s.map()[block - 1];
    if (!slot) return report(160, 162), false;
    slot = 0;
    s.freeCount++;
    if (block - 1 < s.firstFree) s.firstFree = block - 1;
    return true;
}

bool blockAllocated(Segment& s, int n) {
    if (n < 1 || n > s.blockCount) return false;
    if (!s.subBlocks) return true;
    return lockSegment(s) && s.map()[n - 1] != 0;
}

} // namespace recsto
