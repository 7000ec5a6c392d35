// The check a restored zone must pass before it is kept: every table a type names exists
// with the kind, entry size and length that its type requires. Operations index these
// tables by occurrence number, so a damaged stream is refused here rather than trusted.

#include "zone.h"

namespace recsto {
namespace {

bool fixedTable(WORD seg, int size, int count) {
    Segment* s = peekSegment(seg);
    return s && !s->subBlocks && s->blockSize == size && s->blockCount == count;
}

bool recordConsistent(ZoneView& z, int i) {
    Segment* occ = occurrences(z, i);
    if (!occ) return false;
    int n = occ->blockCount;
    // Callers size their arrays by the stored count (sorting fills one entry per
    // occurrence), so it must match the occurrences that exist: those the map marks, as
    // many as its free count leaves (checked against the map when the segment was read).
    if (int64_t(n) - occ->freeCount != int64_t(z.type(i).d(kRecCount))) return false;
    Type t = z.type(i);
    if (t.w(kRecKeys) && !fixedTable(t.w(kRecKeys), kKeySize, n)) return false;
    if (t.w(kRecSharedArrival) && !fixedTable(t.w(kRecSharedArrival), kArrivalSize, n)) return false;
    WORD add = t.w(kRecAdditional);
    if (add) {
        Segment* a = peekSegment(add);
        if (!a || a->subBlocks || a->blockCount != n) return false;
    }
    return true;
}

bool relationConsistent(ZoneView& z, int i) {
    Type t = z.type(i);
    int src = t.w(kRelSource), dst = t.w(kRelDestination);
    Segment* so = occurrences(z, src);
    Segment* dO = occurrences(z, dst);
    if (!so || !dO) return false;
    t = z.type(i);
    if (!fixedTable(t.w(kRelDeparture), kRelDepartureSize, so->blockCount)) return false;
    if (!fixedTable(t.w(kRelArrival), kArrivalSize, dO->blockCount)) return false;
    return t.d(kRelFlags) == 0 || t.w(kRelArrival) == z.type(dst).w(kRecSharedArrival);
}

bool chainConsistent(ZoneView& z, int i) {
    Type t = z.type(i);
    Segment* so = occurrences(z, t.w(kRelSource));
    if (!so) return false;
    t = z.type(i);
    WORD perType = t.w(kRelArrival);
    if (!fixedTable(t.w(kRelDeparture), kChainDepartureSize, so->blockCount)) return false;
    if (!fixedTable(perType, kPerTypeSize, z.count())) return false;
    for (int k = 1; k <= z.count(); ++k) {
        uint8_t* e = tableEntry(perType, k, kPerTypeSize);
        WORD seg = e ? get16(e) : 0;
        if (!seg) continue;
        Segment* occ = occurrences(z, k);
        if (!occ || !fixedTable(seg, kArrivalSize, occ->blockCount)) return false;
    }
    return true;
}

} // namespace

bool zoneTablesConsistent(ZoneView& z) {
    WORD info = z.header().w(kHdrInfo);
    if (info) {
        Segment* s = peekSegment(info);
        if (!s || s->subBlocks || s->blockSize != 1 || s->blockCount < kInfoSize) return false;
    }
    for (int i = 2; i <= z.count(); ++i) {
        Type t = z.type(i);
        bool ok = true;
        switch (t.kind()) {
        case 0: break;
        case 20: ok = recordConsistent(z, i); break;
        case 10: ok = relationConsistent(z, i); break;
        case 11: ok = chainConsistent(z, i); break;
        case 30:
        case 40: {
            int size = recordSize(z, t.w(kFldRecord));
            Type f = z.type(i);
            ok = z.isRecord(f.w(kFldRecord)) && f.w(kFldOffset) + f.w(kFldLength) <= size;
            break;
        }
        default: ok = false;
        }
        if (!ok) return false;
    }
    return true;
}

} // namespace recsto
