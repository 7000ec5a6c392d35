// Defining a zone's schema: finding free indices and names, creating types of each kind
// with their tables and list links, deleting them with what depends on them, and packing
// the type table.
#include <algorithm>
#include <cstring>

#include "recsto/recsto.h"
#include "zone.h"

namespace recsto {

int typeByName(ZoneView& z, const char* name) {
    // Every type created asks whether its name is taken: a schema of a hundred types is
    // built by ten thousand of these looks, so the table is locked once and walked in
    // place, and the first eight bytes of each name (or fewer, up to the sought name's
    // end) are compared as one word before the whole name is.
    Type first = z.type(1);
    if (!first) return 0;
    const size_t head = std::min<size_t>(std::strlen(name) + 1, 8);
    uint64_t wanted = 0;
    std::memcpy(&wanted, name, head);
    uint8_t maskBytes[8] = {};
    std::memset(maskBytes, 0xFF, head);
    uint64_t mask = 0;
    std::memcpy(&mask, maskBytes, 8);
    uint8_t* p = first.p;
    for (int i = 1, n = z.count(); i <= n; ++i, p += kDescriptorSize) {
        if (!p[kKind]) continue;
        uint64_t known = 0;
        std::memcpy(&known, p + kName, 8);
        if (((known ^ wanted) & mask) == 0 && std::strcmp(Type{p}.name(), name) == 0) return i;
    }
    return 0;
}

namespace {

void pushKindList(ZoneView& z, int index, int headOff) {
    z.type(index).setW(kNextOfKind, z.header().w(headOff));
    z.header().setW(headOff, index);
}

int listHeadFor(int kind) {
    switch (kind) {
    case 10: return kHdrRelations;
    case 11: return kHdrChains;
    case 20: return kHdrRecords;
    default: return kHdrFields;
    }
}

// Inserts a field among its record's fields, refusing overlaps (538 after, 539 before).
UINT insertField(ZoneView& z, int record, int index, int offset, int length) {
    int prev = 0, cur = z.type(record).w(kRecFirstField);
    for (int steps = 0; cur && steps <= z.count(); ++steps) {
        Type f = z.type(cur);
        if (!f) break;
        if (f.w(kFldOffset) >= offset) break;
        prev = cur;
        cur = f.w(kFldNext);
    }
    if (cur && z.type(cur).w(kFldOffset) < offset + length) return 538;
    if (prev && z.type(prev).w(kFldOffset) + z.type(prev).w(kFldLength) > offset) return 539;
    z.type(index).setW(kFldNext, cur);
    if (prev) z.type(prev).setW(kFldNext, index);
    else z.type(record).setW(kRecFirstField, index);
    return 0;
}

// Creates the type's tables and links; returns an error id (0 on success).
UINT createKind(ZoneView& z, int index, WORD kind, const char* name, int a, int b, int x,
                WORD* made, int* madeCount) {
    auto keep = [&](WORD seg) { made[(*madeCount)++] = seg; return seg; };
    int low = kind & 0xFF;
    switch (low) {
    case 20: {
        if (a < 0 || a > 0xFFFF) return 540;
        WORD occ = keep(createSegment(true, a, 1, "DM:REC:STO"));
        if (!occ) return 1;
        Type t = z.type(index);
        clearType(t);
        t.setW(kKind, kind);
        t.setName(name);
        t.setW(kRecOccurrences, occ);
        pushKindList(z, index, kHdrRecords);
        return 0;
    }
    case 30:
    case 40: {
        if (!z.isRecord(a)) return 533;
        int size = recordSize(z, a);
        if (b < 0 || x < 0 || b >= size || b + x > size) return 540;
        Type t = z.type(index);
        clearType(t);
        if (UINT e = insertField(z, a, index, b, x)) return e;
        t = z.type(index);
        t.setW(kKind, kind);
        t.setName(name);
        t.setW(kFldRecord, a);
        t.setW(kFldOffset, b);
        t.setW(kFldLength, x);
        pushKindList(z, index, kHdrFields);
        return 0;
    }
    case 10: {
        if (!occurrences(z, a) || !occurrences(z, b)) return 533;
        WORD dep = keep(createSegment(false, kRelDepartureSize, occurrences(z, a)->blockCount, "DM:REL:DEP"));
        if (!dep) return 1;
        DWORD shared = DWORD(x) & 0xF00;
        WORD arr = shared ? z.type(b).w(kRecSharedArrival) : 0;
        bool reuse = arr != 0;
        if (!reuse) {
            arr = keep(createSegment(false, kArrivalSize, occurrences(z, b)->blockCount, "DM:REL:ARR"));
            if (!arr) return 1;
        }
        Type t = z.type(index);
        clearType(t);
        t.setW(kKind, 10);
        t.setName(name);
        t.setW(kRelSource, a);
        t.setW(kRelDestination, b);
        t.setW(kRelDeparture, dep);
        t.setW(kRelArrival, arr);
        t.setD(kRelFlags, shared);
        Type dst = z.type(b);
        if (shared) {
            if (!reuse) dst.setW(kRecSharedArrival, arr);
            dst.setW(kRecSharers, dst.w(kRecSharers) + 1);
        }
        t.setW(kRelNextIn, dst.w(kRecFirstIn));
        dst.setW(kRecFirstIn, index);
        Type src = z.type(a);
        t.setW(kRelNextOut, src.w(kRecFirstOut));
        src.setW(kRecFirstOut, index);
        pushKindList(z, index, kHdrRelations);
        return 0;
    }
    case 11: {
        if (!occurrences(z, a)) return 533;
        if (DWORD(x) & 0xF00) MSG_Debug("RECSTO (TypCHN) : CANNOT share destination table on a CHAIN\n");
        WORD dep = keep(createSegment(false, kChainDepartureSize, occurrences(z, a)->blockCount, "DM:CHN:DEP"));
        if (!dep) return 1;
        WORD perType = keep(createSegment(false, kPerTypeSize, z.count(), "DM:CHN:SUP:ARR"));
        if (!perType) return 1;
        Type t = z.type(index);
        clearType(t);
        t.setW(kKind, 11);
        t.setName(name);
        t.setW(kRelSource, a);
        t.setW(kRelDestination, b);
        t.setW(kRelDeparture, dep);
        t.setW(kRelArrival, perType);
        Type src = z.type(a);
        t.setW(kRelNextOut, src.w(kRecFirstOut));
        src.setW(kRecFirstOut, index);
        pushKindList(z, index, kHdrChains);
        return 0;
    }
    default:
        return 536;
    }
}

} // namespace

bool deleteType(ZoneView& z, int index) {
    Type t = z.type(index);
    if (!t) return report(700, 536), false;
    int kind = t.kind();
    if (kind == 10 || kind == 11) {
        int src = t.w(kRelSource), dst = t.w(kRelDestination);
        if (!unlinkFromList(z, src, kRecFirstOut, index, kRelNextOut)) return report(700, 701), false;
        if (kind == 10 && !unlinkFromList(z, dst, kRecFirstIn, index, kRelNextIn)) return report(700, 702), false;
        t = z.type(index);
        if (peekSegment(t.w(kRelDeparture))) deleteSegment(t.w(kRelDeparture));
        if (kind == 10) {
            WORD arr = z.type(index).w(kRelArrival);
            if (z.type(index).d(kRelFlags) != 0 && z.isRecord(dst)) {
                Type d = z.type(dst);
                int sharers = d.w(kRecSharers) - 1;
                d.setW(kRecSharers, sharers < 0 ? 0 : sharers);
                if (sharers <= 0) {
                    if (peekSegment(arr)) deleteSegment(arr);
                    z.type(dst).setW(kRecSharedArrival, 0);
                }
            } else if (peekSegment(arr)) {
                deleteSegment(arr);
            }
        } else {
            WORD perType = z.type(index).w(kRelArrival);
            Segment* s = peekSegment(perType);
            for (int k = 1; s && k <= s->blockCount; ++k) {
                uint8_t* e = tableEntry(perType, k, kPerTypeSize);
                if (e && get16(e) && peekSegment(get16(e))) deleteSegment(get16(e));
            }
            if (s) deleteSegment(perType);
        }
    } else if (kind == 20) {
        // Fields, key table, relations and chains in and out go first.
        for (int i = 2; i <= z.count(); ++i)
            if (z.isField(i) && z.type(i).w(kFldRecord) == index && !deleteType(z, i)) return false;
        for (int steps = 0; z.type(index).w(kRecFirstOut) && steps <= z.count(); ++steps)
            if (!deleteType(z, z.type(index).w(kRecFirstOut))) return false;
        for (int steps = 0; z.type(index).w(kRecFirstIn) && steps <= z.count(); ++steps)
            if (!deleteType(z, z.type(index).w(kRecFirstIn))) return false;
        for (int c = 2; c <= z.count(); ++c) {
            if (!z.isChain(c)) continue;
            uint8_t* e = tableEntry(z.type(c).w(kRelArrival), index, kPerTypeSize);
            if (e && get16(e)) {
                if (peekSegment(get16(e))) deleteSegment(get16(e));
                e = tableEntry(z.type(c).w(kRelArrival), index, kPerTypeSize);
                if (e) put16(e, 0);
            }
        }
        t = z.type(index);
        for (int off : {kRecKeys, kRecOccurrences, kRecAdditional, kRecSharedArrival}) {
            WORD seg = z.type(index).w(off);
            if (seg && peekSegment(seg)) deleteSegment(seg);
        }
    } else if (kind == 30 || kind == 40) {
        if (!unlinkFromList(z, t.w(kFldRecord), kRecFirstField, index, kFldNext)) return report(700, 703), false;
    } else {
        return report(700, 536), false;
    }
    unlinkFromList(z, 1, listHeadFor(kind), index, kNextOfKind);
    clearType(z.type(index));
    return true;
}

} // namespace recsto

using namespace recsto;

extern "C" {

int DM_TypInd(WORD zone) {
    ZoneView z;
    if (!z.open(zone, 542)) return report(542, 1), 0;
    for (int i = 2; i <= z.count(); ++i)
        if (!z.kindOf(i)) return i;
    int next = z.count() + 1;
    if (next < 2) next = 2;
    if (!resizeTypeTable(z, next)) return report(542, 1), 0;
    return next;
}

int DM_TypN_I(WORD zone, const char* name) {
    ZoneView z;
    if (!z.open(zone, 520) || !name) return report(520, 1), -1;
    return typeByName(z, name);
}

int DM_TypCre(WORD zone, WORD index, WORD kind, const char* name, int a, int b, int x) {
    ZoneView z;
    if (!z.open(zone, 530)) return report(530, 1);
    if (!name || std::strlen(name) >= kNameSize) return report(530, 535);
    if (typeByName(z, name)) return report(530, 537, name);
    if (index < 2) return report(530, 532);
    if (z.count() < index && !resizeTypeTable(z, index)) return report(530, 1);
    if (z.kindOf(index)) return report(530, 532);
    WORD made[4] = {};
    int madeCount = 0;
    UINT error = createKind(z, index, kind, name, a, b, x, made, &madeCount);
    if (!error) return 0;
    for (int i = 0; i < madeCount; ++i)
        if (made[i] && peekSegment(made[i])) deleteSegment(made[i]);
    clearType(z.type(index));
    return report(530, error);
}

int DM_TypDel(WORD zone, WORD index) {
    ZoneView z;
    if (!z.open(zone, 700)) return report(700, 1);
    if (index < 2 || !z.kindOf(index)) return report(700, 536);
    return deleteType(z, index) ? 0 : report(700, 1);
}

int DM_TypPck(WORD zone) {
    ZoneView z;
    if (!z.open(zone, 1190)) return report(1190, 1);
    int last = 1;
    for (int i = 1; i <= z.count(); ++i)
        if (z.kindOf(i)) last = i;
    if (last < z.count() && !resizeTypeTable(z, last)) return report(1190, 1);
    return 0;
}

} // extern "C"
