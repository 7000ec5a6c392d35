// The wiring graph around one segment or junction: linking an end, making junctions at
// the empty ends of a segment, cutting a segment at a junction, testing two connection
// types for compatibility, and cleaning a junction after its surroundings changed.
#include "sheetset_internal.h"

namespace sheetset {

std::vector<DWORD>& cuttingObjects() {
    static std::vector<DWORD> table;
    return table;
}

int iFL_SegLinkToExt(WORD folio, WORD relation, DWORD entity, DWORD segment) {
    if (const DWORD holder = inverse(folio, segment, relation))
        if (DM_RELDel(folio, holder, relation, segment) != 0) return report(5025, 1);
    WORD toObject = 0;
    switch (typeOf(entity)) {
    case kSym: toObject = kRelSymObj; break;
    case kBou: toObject = kRelBouObj; break;
    default: return report(5025, 5026);
    }
    const DWORD object = firstRelated(folio, entity, toObject);
    if (!object) return report(5025, 1582);
    return DM_RELAdd(folio, relation, object, segment) != 0 ? report(5025, 1) : 0;
}

int iFL_SegCreBouExt(WORD folio, DWORD segment, bool cablesAllowed, DWORD* first, DWORD* second) {
    if (first) *first = 0;
    if (second) *second = 0;
    POINT ends[2];
    const BYTE* r = typeOf(segment) == kSeg ? record(folio, segment) : nullptr;
    if (!r || iFL_SegGetExt(folio, segment, &ends[0], &ends[1], nullptr) != 0) return report(5030, 1);
    const int type = record(folio, segment)[seg::kType];
    const BYTE* t = iFL_FolSigDefine(folio, type, nullptr, nullptr);
    if (!t) return report(5030, 1);
    const int radius = t[sig::kRayB];
    for (int end = 0; end < 2; ++end) {
        const WORD relation = end ? kRelObdSeg : kRelObgSeg;
        if (inverse(folio, segment, relation)) continue;
        r = record(folio, segment);
        const bool mayGrow =
            (r[seg::kR90] & seg::kCableBits) && cablesAllowed && (r[ent::kFlags2] & ent::kAnchored);
        if (!mayGrow) return report(5030, 5021);
        DWORD junction = 0;
        if (iFL_FolRecCre(folio, kBou, 0, &junction) != 0) return report(5030, 1);
        BYTE* j = record(folio, junction);
        j[bou::kType] = BYTE(type);
        storePoint(j + ent::kPoint, ends[end]);
        storeRect(j + ent::kRect, around(ends[end], radius));
        j[ent::kFlags2] |= ent::kAnchored;
        if (iFL_SegLinkToExt(folio, relation, junction, segment) != 0) return report(5030, 1);
        *(end ? second : first) = junction;
    }
    return 0;
}

int iFL_SegSplit(WORD folio, DWORD segment, const POINT& p, DWORD junction, DWORD* out) {
    if (out) *out = 0;
    if (typeOf(junction) != kBou) return report(5100, 5026);
    POINT e1{}, e2{};
    if (iFL_SegGetExt(folio, segment, &e1, &e2, nullptr) != 0) return report(5100, 1);
    if (!PT_PntOnSeg(&p, &e1, &e2) || samePoint(p, e1) || samePoint(p, e2)) return 0;
    const BYTE* r = record(folio, segment);
    if (!r) return report(5100, 1);
    if (r[seg::kR90] & seg::kBusBar) return DM_RELAdd(folio, kChainSegXxx, segment, junction) ? report(5100, 1) : 0;
    const bool standard = r[ent::kFlags] & ent::kStandard;
    const DWORD farObject = inverse(folio, segment, kRelObdSeg);
    const DWORD farEntity = farObject ? entityOf(folio, farObject) : 0;
    DWORD piece = 0;
    if ((farObject && DM_RELDel(folio, farObject, kRelObdSeg, segment) != 0) ||
        iFL_FolDuplicObj(folio, segment, folio, &piece) != 0 ||
        iFL_SegLinkToExt(folio, kRelObdSeg, junction, segment) != 0 || iFL_SegDefine(folio, segment, e1, p) != 0)
        return report(5100, 1);
    if (out) *out = piece;
    if (!standard) cuttingObjects().push_back(piece);
    if ((farEntity && iFL_SegLinkToExt(folio, kRelObdSeg, farEntity, piece) != 0) ||
        iFL_SegLinkToExt(folio, kRelObgSeg, junction, piece) != 0 || iFL_SegDefine(folio, piece, p, e2) != 0)
        return report(5100, 1);
    return 0;
}

int iFL_SegTypCompat(WORD folio, int t1, int t2) {
    if (t1 == t2) return 1;
    if (t1 == 0 || t2 == 0) return report(5115, 3596), 0;
    const BYTE* a = iFL_FolSigDefine(folio, t1, nullptr, nullptr);
    const int compatibleWithT1 = a ? u16(a + sig::kCompa) : -1;
    const BYTE* b = a ? iFL_FolSigDefine(folio, t2, nullptr, nullptr) : nullptr;
    if (!b) return report(5115, 1), 0;
    return t1 == u16(b + sig::kCompa) || t2 == compatibleWithT1 ? 1 : 0;
}

int iFL_SegBouPurge(WORD folio, DWORD* junction, RECT* redraw) {
    BYTE* j = record(folio, *junction);
    const DWORD object = j ? firstRelated(folio, *junction, kRelBouObj) : 0;
    if (!object) return report(5125, 1);
    RECT before = entityRect(j);
    RC_Maximize(&before, redraw);
    int type = 0, radius = 0;
    if (const DWORD bar = inverse(folio, *junction, kChainSegXxx)) {
        type = record(folio, bar)[seg::kType];
        const BYTE* t = iFL_FolSigDefine(folio, type, nullptr, nullptr);
        if (!t) return report(5125, 1);
        radius = t[sig::kRayB];
    }
    std::vector<DWORD> starting, ending;
    if (!related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending))
        return report(5125, 1);
    starting.insert(starting.end(), ending.begin(), ending.end());
    for (DWORD s : starting) {
        const int t = record(folio, s)[seg::kType];
        if (type == 0) type = t;
        if (!t) continue;
        const BYTE* def = iFL_FolSigDefine(folio, t, nullptr, nullptr);
        if (!def) return report(5125, 1);
        if (def[sig::kRayB] > radius) radius = def[sig::kRayB], type = t;
    }
    std::vector<DWORD> points;
    if (!related(folio, *junction, kRelBouPtc, points)) return report(5125, 1);
    j = record(folio, *junction);
    j[bou::kType] = BYTE(type);
    const RECT after = around(entityPoint(j), radius);
    unsettleEntity(folio, *junction);
    storeRect(j + ent::kRect, after);
    RC_Maximize(&after, redraw);
    if (points.empty() && starting.empty()) {
        if (iFL_FolRecDel(folio, *junction) != 0) return report(5125, 1);
        *junction = 0;
    }
    return 0;
}

} // namespace sheetset
