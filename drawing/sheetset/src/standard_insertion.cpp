// Inserting the STANDARD's wiring into the folio: its segments cut at the folio junctions
// that lie on them, its junctions merged with folio junctions at the same point or cutting
// the folio segments they fall on, and the symbols that meet at a junction.
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// The folio entity of one type at an index of the cutting-object table; 0 when the entry is
// of another type, gone, or a member of the STANDARD.
DWORD cuttingEntry(WORD folio, size_t i, WORD type) {
    const auto& table = cuttingObjects();
    const DWORD id = i < table.size() ? table[i] : 0;
    if (typeOf(id) != type || !DM_RECExi(folio, id)) return 0;
    const BYTE* r = record(folio, id);
    return r && !inStandard(r) ? id : 0;
}

// Whether a junction still carries anything: segment ends, connection points, a bus bar.
int junctionCarries(WORD folio, DWORD junction) {
    const DWORD object = iFL_FolGetObj(folio, junction);
    std::vector<DWORD> starting, ending, points;
    if (!object || !related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending) ||
        !related(folio, junction, kRelBouPtc, points))
        return -1;
    return !starting.empty() || !ending.empty() || !points.empty() || inverse(folio, junction, kChainSegXxx);
}

} // namespace

int iFL_EdtSegInsert(WORD folio, int code, DWORD segment, bool* valid) {
    *valid = true;
    POINT a{}, b{};
    BYTE anchoredMask = 0;
    if (iFL_SegGetExt(folio, segment, &a, &b, &anchoredMask) != 0) return report(3595, 1);
    const BYTE* r = record(folio, segment);
    if (!r) return report(3595, 1);
    if (isCable(r)) {
        // A cable kept only to hold a connection goes, unless the move keeps it.
        if ((r[ent::kFlags2] & ent::kAnchored) && !(code & 1))
            return deleteEntityWithAttributes(folio, segment) != 0 ? report(3595, 1) : 0;
    } else {
        // Each split shortens the segment; the walk ends with the table.
        for (size_t i = 0; i < cuttingObjects().size(); ++i) {
            const DWORD junction = cuttingEntry(folio, i, kBou);
            if (!junction) continue;
            const POINT p = entityPoint(record(folio, junction));
            if (!PT_PntOnSeg(&p, &a, &b) || samePoint(p, a) || samePoint(p, b)) continue;
            DWORD piece = 0;
            if (iFL_SegSplit(folio, segment, p, junction, &piece) != 0) return report(3595, 1);
            if (piece && iFL_EdtSegInsert(folio, code, piece, valid) != 0) return report(3595, 1);
            if (iFL_SegGetExt(folio, segment, &a, &b, nullptr) != 0) return report(3595, 1);
        }
    }
    return samePoint(a, b) ? report(3595, 3596) : 0;
}

int iFL_EdtBouInsert(WORD folio, DWORD junction, bool* valid) {
    *valid = true;
    const BYTE* r = typeOf(junction) == kBou ? record(folio, junction) : nullptr;
    const DWORD object = r ? iFL_FolGetObj(folio, junction) : 0;
    std::vector<DWORD> starting, ending;
    if (!object || !related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending))
        return report(3600, 1);
    if (starting.size() > 4 || ending.size() > 4) {
        *valid = false;
        return 0;
    }
    const POINT at = entityPoint(r);
    DWORD merged = 0;
    for (size_t i = 0; i < cuttingObjects().size(); ++i) {
        const DWORD other = cuttingEntry(folio, i, kBou);
        if (!other || other == junction || !samePoint(entityPoint(record(folio, other)), at)) continue;
        if (merged) return report(3600, 5551);
        // Every segment end, connection point and bus bar goes over, however many.
        const DWORD otherObject = iFL_FolGetObj(folio, other);
        if (!otherObject || moveOnto(folio, junction, object, other, otherObject) != 0 ||
            iFL_FolRecDel(folio, junction) != 0)
            return report(3600, 1);
        merged = other;
        if (iFL_SegBouPurge(folio, &merged, nullptr) != 0) return report(3600, 1);
        if (!merged) merged = other; // cleaned away, yet it was the one merged with
    }
    if (merged) return 0;
    for (size_t i = 0; i < cuttingObjects().size(); ++i) {
        const DWORD segment = cuttingEntry(folio, i, kSeg);
        if (!segment || isCable(record(folio, segment))) continue;
        POINT a{}, b{};
        if (iFL_SegGetExt(folio, segment, &a, &b, nullptr) != 0) return report(3600, 1);
        if (!PT_PntOnSeg(&at, &a, &b) || samePoint(at, a) || samePoint(at, b)) continue;
        if (iFL_SegSplit(folio, segment, at, junction, nullptr) != 0) return report(3600, 1);
    }
    const int carries = junctionCarries(folio, junction);
    if (carries < 0) return report(3600, 1);
    DWORD kept = junction;
    const int failed = carries ? iFL_SegBouPurge(folio, &kept, nullptr) : iFL_FolRecDel(folio, junction);
    return failed ? report(3600, 1) : 0;
}

int iFL_EdtSymOnBou(WORD folio, DWORD junction, DWORD excluded, int capacity, WORD* count, DWORD* out) {
    *count = 0;
    std::vector<DWORD> points;
    if (!related(folio, junction, kRelBouPtc, points)) return report(3615, 1);
    int found = 0;
    for (DWORD p : points) {
        const DWORD symbol = inverse(folio, p, kRelSymPtc);
        if (!symbol || symbol == excluded) continue;
        if (found < capacity) out[found] = symbol;
        ++found;
    }
    *count = WORD(std::min(found, capacity));
    return found > capacity ? report(3615, 5501) : 0;
}

} // namespace sheetset
