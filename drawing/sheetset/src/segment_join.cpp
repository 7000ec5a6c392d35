// Joining the wiring: two junctions joined (merged when they coincide, else by a new
// straight segment), and aligned segments meeting at a bare junction merged into one.
#include "sheetset_internal.h"

namespace sheetset {

int moveOnto(WORD folio, DWORD from, DWORD fromObject, DWORD to, DWORD toObject) {
    for (WORD relation : {kRelObgSeg, kRelObdSeg}) {
        std::vector<DWORD> segments;
        if (!related(folio, fromObject, relation, segments)) return 1;
        for (DWORD s : segments)
            if (DM_RELDel(folio, fromObject, relation, s) != 0 || DM_RELAdd(folio, relation, toObject, s) != 0)
                return 1;
    }
    std::vector<DWORD> points;
    if (!related(folio, from, kRelBouPtc, points)) return 1;
    for (DWORD p : points)
        if (DM_RELDel(folio, from, kRelBouPtc, p) != 0 || DM_RELAdd(folio, kRelBouPtc, to, p) != 0) return 1;
    if (const DWORD bar = inverse(folio, from, kChainSegXxx)) {
        if (DM_RELDel(folio, bar, kChainSegXxx, from) != 0) return 1;
        if (!inverse(folio, to, kChainSegXxx) && DM_RELAdd(folio, kChainSegXxx, bar, to) != 0) return 1;
    }
    return 0;
}

namespace {

bool shorterBelow(const RECT& a, const RECT& b) { return b.bottom < a.bottom; }

} // namespace

int iFL_SegConnByBou(WORD folio, DWORD j1, DWORD j2, RECT* redraw, DWORD* out) {
    if (out) *out = 0;
    const BYTE* r1 = record(folio, j1);
    const BYTE* r2 = r1 ? record(folio, j2) : nullptr;
    if (!r2 || typeOf(j1) != kBou || typeOf(j2) != kBou) return report(5105, 1);
    const POINT p1 = entityPoint(r1), p2 = entityPoint(r2);
    const int type1 = r1[bou::kType], type2 = r2[bou::kType];
    const DWORD o1 = firstRelated(folio, j1, kRelBouObj), o2 = firstRelated(folio, j2, kRelBouObj);
    if (!o1 || !o2) return report(5105, 1582);
    if (samePoint(p1, p2)) {
        DWORD gone = j2;
        if (moveOnto(folio, j2, o2, j1, o1) != 0 || iFL_SegBouPurge(folio, &gone, redraw) != 0)
            return report(5105, 1);
        return gone ? report(5105, 5108) : 0;
    }
    if (p1.x != p2.x && p1.y != p2.y) return report(5105, 5106);
    int type = type1 ? type1 : type2;
    if (type1 && type2 && !iFL_SegTypCompat(folio, type1, type2)) return report(5105, 5107);
    if (!type) return 0;
    const bool firstIsLow = p1.y == p2.y ? p1.x <= p2.x : p1.y <= p2.y;
    DWORD segment = 0;
    if (iFL_FolRecCre(folio, kSeg, 0, &segment) != 0) return report(5105, 1);
    record(folio, segment)[seg::kType] = BYTE(type);
    if (iFL_SegLinkToExt(folio, kRelObgSeg, firstIsLow ? j1 : j2, segment) != 0 ||
        iFL_SegLinkToExt(folio, kRelObdSeg, firstIsLow ? j2 : j1, segment) != 0 ||
        iFL_SegDefine(folio, segment, firstIsLow ? p1 : p2, firstIsLow ? p2 : p1) != 0)
        return report(5105, 1);
    if (out) *out = segment;
    return 0;
}

int iFL_SegMergeAll(WORD folio, bool includeStandard, RECT* redraw) {
    std::vector<DWORD> junctions;
    if (!recordsOf(folio, kBou, junctions)) return report(5110, 1), -1;
    return mergeAlignedAt(folio, junctions, includeStandard, redraw);
}

int mergeAlignedAt(WORD folio, const std::vector<DWORD>& junctions, bool includeStandard, RECT* redraw) {
    int count = 0;
    for (DWORD j : junctions) {
        const BYTE* jr = typeOf(j) == kBou && DM_RECExi(folio, j) ? record(folio, j) : nullptr;
        if (!jr || (!includeStandard && (jr[ent::kFlags] & ent::kStandard))) continue;
        const DWORD object = firstRelated(folio, j, kRelBouObj);
        std::vector<DWORD> starting, ending, points;
        if (!object || !related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending) ||
            !related(folio, j, kRelBouPtc, points))
            return report(5110, 1), -1;
        if (starting.size() + ending.size() != 2 || !points.empty() || inverse(folio, j, kChainSegXxx)) continue;
        std::vector<DWORD> both = starting;
        both.insert(both.end(), ending.begin(), ending.end());
        const DWORD a = both[0], b = both[1];
        const BYTE* ra = record(folio, a);
        const BYTE* rb = record(folio, b);
        if (!ra || !rb) return report(5110, 1), -1;
        if (ra[seg::kType] == 0 || rb[seg::kType] == 0) return report(5110, 3596), -1;
        const bool mergeable = !(ra[seg::kR90] & (seg::kCableBits | seg::kBusBar)) && ra[seg::kR90] == rb[seg::kR90] &&
                                (ra[ent::kFlags] & ent::kGrouped) == (rb[ent::kFlags] & ent::kGrouped) &&
                                ra[seg::kType] == rb[seg::kType];
        if (!mergeable) continue;
        if (ra[ent::kFlags] & ent::kGrouped) {
            const DWORD ga = inverse(folio, firstRelated(folio, a, kRelSegObj), kRelGrpMem);
            const DWORD gb = inverse(folio, firstRelated(folio, b, kRelSegObj), kRelGrpMem);
            if (ga != gb) continue;
        }
        if (starting.size() == 1) {
            // A ends here (its far end is its first), B starts here (its far end is its second).
            const DWORD farA = inverse(folio, ending[0], kRelObgSeg), farB = inverse(folio, starting[0], kRelObdSeg);
            const DWORD endingSeg = ending[0], startingSeg = starting[0];
            const DWORD farAEntity = entityOf(folio, farA), farBEntity = entityOf(folio, farB);
            DWORD merged = 0;
            if (!farAEntity || !farBEntity || iFL_FolDuplicObj(folio, startingSeg, folio, &merged) != 0 ||
                iFL_SegLinkToExt(folio, kRelObgSeg, farAEntity, merged) != 0 ||
                iFL_SegLinkToExt(folio, kRelObdSeg, farBEntity, merged) != 0)
                return report(5110, 1), -1;
            const BYTE* fa = record(folio, farAEntity);
            const BYTE* fb = record(folio, farBEntity);
            RECT ra2 = entityRect(fa), rb2 = entityRect(fb), rj = entityRect(record(folio, j));
            RC_Maximize(&ra2, redraw), RC_Maximize(&rb2, redraw);
            if (iFL_SegDefine(folio, merged, entityPoint(fa), entityPoint(fb)) != 0) return report(5110, 1), -1;
            RC_Maximize(&rj, redraw);
            if (iFL_FolRecDel(folio, j) != 0 || iFL_FolRecDel(folio, endingSeg) != 0 ||
                iFL_FolRecDel(folio, startingSeg) != 0)
                return report(5110, 1), -1;
            ++count;
            continue;
        }
        // Both on one side: superposed collinear segments; the shorter one goes.
        const RECT rectA = entityRect(ra), rectB = entityRect(rb);
        const bool vertical = (ra[seg::kR90] & 7) == 1;
        DWORD dropped = 0;
        if (ending.size() == 2 && vertical && rectA.top == rectB.top) dropped = shorterBelow(rectA, rectB) ? a : b;
        else if (starting.size() == 2 && vertical && rectA.bottom == rectB.bottom)
            dropped = rectA.top < rectB.top ? a : b;
        else return report(5110, 5111), -1;
        MSG_Debug("Suppression du SEGCONS superpos\xe9" "e %d\n", int(dropped));
        if (iFL_FolRecDel(folio, j) != 0 || iFL_FolRecDel(folio, dropped) != 0) return report(5110, 1), -1;
    }
    return count;
}

} // namespace sheetset
