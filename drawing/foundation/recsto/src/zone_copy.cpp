// Copying a data zone into another: the whole zone (structure and data, every table
// duplicated so that nothing is shared), or its structure alone with empty tables.
#include "recsto/recsto.h"
#include "zone.h"

namespace recsto {
namespace {

constexpr WORD kCopyAll = 1;
constexpr WORD kCopyStructure = 2;

// The words of a descriptor that name segments it owns (or shares, for a relation that
// uses its destination's shared arrival table).
void forgetSegments(Type t) {
    switch (t.kind()) {
    case 20:
        for (int off : {kRecOccurrences, kRecSharedArrival, kRecKeys, kRecAdditional}) t.setW(off, 0);
        break;
    case 10:
    case 11:
        t.setW(kRelDeparture, 0);
        t.setW(kRelArrival, 0);
        break;
    default: break;
    }
}

// A duplicate of `seg`, or 0 when `seg` is 0. `ok` turns false when duplicating fails.
WORD duplicateOrNone(WORD seg, bool& ok) {
    if (!ok || !seg) return 0;
    WORD copy = peekSegment(seg) ? duplicateSegment(seg) : 0;
    if (!copy) ok = false;
    return copy;
}

// A new table of one block, or 0 when the source had none.
WORD freshIf(bool wanted, bool subBlocks, int blockSize, const char* typeName, bool& ok) {
    if (!ok || !wanted) return 0;
    WORD seg = createSegment(subBlocks, blockSize, 1, typeName);
    if (!seg) ok = false;
    return seg;
}

// Gives record `i` of the target its own tables, read from the same record of the source.
bool copyRecord(ZoneView& src, ZoneView& dst, int i, WORD operation) {
    Type s = src.type(i);
    WORD occ = s.w(kRecOccurrences), shared = s.w(kRecSharedArrival), keys = s.w(kRecKeys),
         add = s.w(kRecAdditional);
    bool ok = true;
    WORD made[4];
    if (operation == kCopyAll) {
        made[0] = duplicateOrNone(occ, ok);
        made[1] = duplicateOrNone(shared, ok);
        made[2] = duplicateOrNone(keys, ok);
        made[3] = duplicateOrNone(add, ok);
        if (ok && !made[0]) ok = false;
    } else {
        Segment* addSeg = peekSegment(add);
        made[0] = freshIf(true, true, recordSize(src, i), "DM:REC:STO", ok);
        made[1] = freshIf(shared != 0, false, kArrivalSize, "DM:REL:ARR", ok);
        made[2] = freshIf(keys != 0, false, kKeySize, "DM:REC:KEY", ok);
        made[3] = freshIf(add != 0, false, addSeg ? addSeg->blockSize : 0, "DM:REC:ADD", ok);
    }
    Type t = dst.type(i);
    t.setW(kRecOccurrences, made[0]);
    t.setW(kRecSharedArrival, made[1]);
    t.setW(kRecKeys, made[2]);
    t.setW(kRecAdditional, made[3]);
    if (operation == kCopyStructure) t.setD(kRecCount, 0);
    return ok;
}

bool copyRelation(ZoneView& src, ZoneView& dst, int i, WORD operation) {
    Type s = src.type(i);
    WORD dep = s.w(kRelDeparture), arr = s.w(kRelArrival);
    bool shared = s.d(kRelFlags) != 0;
    bool ok = true;
    WORD newDep = operation == kCopyAll ? duplicateOrNone(dep, ok)
                                        : freshIf(true, false, kRelDepartureSize, "DM:REL:DEP", ok);
    // A shared arrival table belongs to the destination record, already copied.
    Type destination = dst.type(s.w(kRelDestination));
    WORD newArr = shared ? (destination ? destination.w(kRecSharedArrival) : 0)
                  : operation == kCopyAll ? duplicateOrNone(arr, ok)
                                          : freshIf(true, false, kArrivalSize, "DM:REL:ARR", ok);
    Type t = dst.type(i);
    t.setW(kRelDeparture, newDep);
    t.setW(kRelArrival, newArr);
    return ok && newDep && newArr;
}

bool copyChain(ZoneView& src, ZoneView& dst, int i, WORD operation) {
    Type s = src.type(i);
    WORD dep = s.w(kRelDeparture), perType = s.w(kRelArrival);
    bool ok = true;
    if (operation == kCopyStructure) {
        WORD newDep = freshIf(true, false, kChainDepartureSize, "DM:CHN:DEP", ok);
        dst.type(i).setW(kRelDeparture, newDep);
        WORD table = ok ? createSegment(false, kPerTypeSize, dst.count(), "DM:CHN:SUP:ARR") : 0;
        dst.type(i).setW(kRelArrival, table);
        return ok && table;
    }
    WORD newDep = duplicateOrNone(dep, ok);
    dst.type(i).setW(kRelDeparture, newDep);
    WORD table = duplicateOrNone(perType, ok);
    dst.type(i).setW(kRelArrival, table);
    if (!ok || !newDep || !table) return false;
    // The duplicate still names the source's arrival segments: clear it first, so that a
    // failure part way never leaves the target naming a segment of the source.
    Segment* t = peekSegment(table);
    if (!lockSegment(*t)) return false;
    std::memset(t->address, 0, size_t(t->blockCount) * t->blockSize);
    for (int k = 1; k <= t->blockCount; ++k) {
        uint8_t* from = tableEntry(perType, k, kPerTypeSize);
        if (!from || !get16(from)) continue;
        WORD seg = duplicateOrNone(get16(from), ok);
        if (!ok) return false;
        put16(tableEntry(table, k, kPerTypeSize), seg);
    }
    return true;
}

// Steps 2 to 4 of a copy: type table size, structure header, descriptors byte for byte
// (without the segment words, which the kinds fill in afterwards).
bool copyStructure(ZoneView& src, ZoneView& dst) {
    if (!resizeTypeTable(dst, src.count())) return false;
    char name[64];
    segmentTypeName(src.table(), name, sizeof name);
    if (name[0]) setSegmentType(dst.table(), name);

    WORD fromInfo = src.header().w(kHdrInfo), toInfo = dst.header().w(kHdrInfo);
    Segment* from = peekSegment(fromInfo);
    if (from && lockSegment(*from)) {
        Segment* to = peekSegment(toInfo);
        if (!to) {
            toInfo = duplicateSegment(fromInfo);
            if (!toInfo) return false;
        } else {
            if (to->blockCount != from->blockCount && !resizeSegment(*to, from->blockCount)) return false;
            from = peekSegment(fromInfo);
            if (!lockSegment(*from) || !lockSegment(*to)) return false;
            std::memcpy(to->address, from->address, size_t(from->blockCount) * from->blockSize);
        }
    }
    if (!lockSegment(src.table()) || !lockSegment(dst.table())) return false;
    std::memcpy(dst.table().address, src.table().address, size_t(src.count()) * kDescriptorSize);
    dst.header().setW(kHdrInfo, toInfo);
    for (int i = 2; i <= dst.count(); ++i) forgetSegments(dst.type(i));
    return true;
}

bool copyZone(ZoneView& src, ZoneView& dst, WORD operation) {
    deleteAllTypes(dst);
    if (!copyStructure(src, dst)) return false;
    // Records first: relations that share an arrival table take their destination's.
    for (int i = 2; i <= src.count(); ++i)
        if (src.isRecord(i) && !copyRecord(src, dst, i, operation)) return false;
    for (int i = 2; i <= src.count(); ++i) {
        if (src.isRelation(i) && !copyRelation(src, dst, i, operation)) return false;
        if (src.isChain(i) && !copyChain(src, dst, i, operation)) return false;
    }
    return true;
}

} // namespace
} // namespace recsto

using namespace recsto;

extern "C" {

int DM_CopGen(WORD target, WORD source, WORD operation) {
    ZoneView dst, src;
    if (!dst.open(target, 935) || !src.open(source, 935)) return report(935, 1);
    if (operation != kCopyAll && operation != kCopyStructure) return report(935, 936);
    // Emptying the target first would destroy the source itself.
    if (target == source) return report(935, 531);
    bool ok = copyZone(src, dst, operation);
    // A half-made copy is emptied: it holds only its own segments, never the source's.
    if (!ok) deleteAllTypes(dst);
    DM_Unlock(target);
    DM_Unlock(source);
    return ok ? 0 : report(935, 1);
}

int DM_Copy(WORD target, WORD source) {
    return DM_CopGen(target, source, kCopyAll) ? report(930, 1) : 0;
}

} // extern "C"
