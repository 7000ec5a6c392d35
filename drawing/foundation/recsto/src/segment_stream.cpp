// The stream form of a segment (block count, block size and kind, the blocks, and for a
// sub-block segment its free count and allocation map), and the segment file exports.
#include <cstring>

#include "device.h"
#include "recsto/recsto.h"
#include "segment_zone.h"

namespace recsto {

namespace {

// The zero bytes of the allocation map, eight at a time: a restored zone's maps hold a
// byte per occurrence, and each is counted here once.
int32_t freeBlocksInMap(const Segment& s) {
    const uint8_t* map = s.map();
    const size_t n = size_t(s.blockCount);
    constexpr uint64_t lows = 0x7F7F7F7F7F7F7F7FULL, highs = 0x8080808080808080ULL;
    int32_t free = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, map + i, 8);
        // A byte's high bit ends set when the byte is not zero (no carry crosses bytes);
        // the zero bytes' high bits, brought down to bit 0 of their byte, are summed
        // into the top byte by the multiplication.
        const uint64_t nonZero = ((word & lows) + lows) | word;
        free += int32_t((((~nonZero & highs) >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; i < n; ++i) free += map[i] == 0;
    return free;
}

} // namespace

bool writeSegmentStream(Device& d, WORD segment) {
    Segment* s = findSegment(segment, 350);
    if (!s || !lockSegment(*s)) return report(350, 101, int(kZoneNumber)), false;
    int32_t count = s->blockCount;
    uint8_t kind[3] = {uint8_t(s->blockSize & 0xFF), uint8_t(s->subBlocks ? 1 : 0), uint8_t(s->blockSize >> 8)};
    bool ok = devINT(d, count) && deviceBytes(d, kind, 3) &&
              deviceBytes(d, s->address, size_t(s->blockCount) * s->blockSize);
    if (ok && s->subBlocks) {
        int32_t freeCount = s->freeCount;
        ok = devINT(d, freeCount) && deviceBytes(d, s->map(), size_t(s->blockCount));
    }
    if (!ok) report(350, 101, int(kZoneNumber));
    return ok;
}

WORD readSegmentStream(Device& d) {
    int32_t count = 0;
    uint8_t kind[3];
    if (!devINT(d, count) || !deviceBytes(d, kind, 3)) return report(360, 1), 0;
    int blockSize = kind[0] | kind[2] << 8;
    bool sub = kind[1] != 0;
    if (count < 0) return report(360, 141, count), 0;
    uint32_t bytes = 0;
    if (sizeRule(sub, blockSize, count, 0, &bytes) != SizeVerdict::Allowed) return report(360, 142, LONG(bytes)), 0;
    WORD handle = createSegment(sub, blockSize, count, nullptr, true);
    if (!handle) return report(360, 1), 0;
    Segment* s = peekSegment(handle);
    bool ok = lockSegment(*s) && deviceBytes(d, s->address, size_t(count) * size_t(blockSize));
    if (ok && sub) {
        int32_t freeCount = 0;
        ok = devINT(d, freeCount) && deviceBytes(d, s->map(), size_t(count));
        // The count is only a summary of the map: allocation trusts it to know whether a
        // free block exists and deletion adds to it, so a count that disagrees with the
        // map (or would overflow on the next deletion) makes the segment unusable.
        ok = ok && freeCount == freeBlocksInMap(*s);
        s->freeCount = freeCount;
        s->firstFree = 0;
    }
    if (!ok) {
        deleteSegment(handle);
        return report(360, 1), 0;
    }
    return handle;
}

} // namespace recsto

using namespace recsto;

extern "C" {

int SG_FicEcrSeg(HFILE file, int, WORD seg) {
    Device d;
    if (!deviceOpen(d, kDeviceFile, kDirectionWrite, nullptr, file, nullptr)) return report(270, 1);
    bool ok = writeSegmentStream(d, seg);
    ok = deviceClose(d, false) && ok;
    return ok ? 0 : report(270, 101, int(kZoneNumber));
}

WORD SG_FicLirSeg(HFILE file) {
    Device d;
    if (!deviceOpen(d, kDeviceFile, kDirectionRead, nullptr, file, nullptr)) return report(260, 1), 0;
    WORD seg = outsideSegment(readSegmentStream(d));
    deviceClose(d, false);
    if (!seg) report(260, 101, int(kZoneNumber));
    return seg;
}

} // extern "C"
