// Finding the entity under a point: attributes, connection points, segments (within their
// type's selection width), symbols in display order, groups (on their graphics); the
// entity drawn last is found first, and a group member answers as its outermost group.
#include "display_support.h"
#include "sketch/sketch.h"

namespace sheetset {
namespace {

// The record types searched for a kind code, in order.
std::vector<WORD> kindsOf(DWORD code) {
    switch (code) {
    case 2: return {kAtt};
    case 3: return {kSeg};
    case 4: return {kPtc};
    case 5: return {kSym};
    case 7: return {kGrp};
    case 8: return {kAtt, kPtc, kSeg, kSym, kGrp};
    default: return {};
    }
}

// Whether the entity is a candidate at `p`; -1 on failure.
int hits(WORD folio, DWORD id, const POINT& p, DWORD options) {
    const BYTE* r = record(folio, id);
    if (!r) return -1;
    if (typeOf(id) == kAtt && !attributeShown(folio, r)) return 0;
    if ((options & 0x01) && (r[ent::kFlags] & ent::kSelected)) return 0;
    if ((options & 0x10) && (r[ent::kFlags] & ent::kStandard)) return 0;
    const RECT rect = entityRect(r);
    if (!PT_IsInRect(&p, &rect)) return 0;
    if (typeOf(id) == kSeg) {
        const BYTE* type = iFL_FolSigDefine(folio, r[seg::kType], nullptr, nullptr);
        int where = 0;
        if (!type || iFL_SegIsOnPoint(folio, id, p, type[sig::kLarSe], &where) != 0) return -1;
        return where != 0;
    }
    if (typeOf(id) == kGrp) {
        const DWORD compact = u16(r + grp::kCompact);
        RECT graphic{};
        if (!compact || !EG_VCompactGetRect(compact, TRUE, &graphic)) return 0;
        const POINT at = entityPoint(r), relative{p.x - at.x, p.y - at.y};
        return PT_IsInRect(&relative, &graphic);
    }
    return 1;
}

int locateAtPoint(WORD folio, DWORD code, DWORD options, const POINT& p, DWORD* out) {
    *out = 0;
    const std::vector<WORD> kinds = kindsOf(code);
    if (kinds.empty()) return report(1520, 1521);
    DWORD found = 0;
    std::vector<DWORD> ids;
    for (WORD kind : kinds) {
        if (kind == kSym ? !symbolsInDisplayOrder(folio, ids) : !recordsOf(folio, kind, ids)) return report(1520, 1);
        for (auto it = ids.rbegin(); it != ids.rend() && !found; ++it) {
            const int hit = hits(folio, *it, p, options);
            if (hit < 0) return report(1520, 1);
            if (hit) found = *it;
        }
        if (found) break;
    }
    if (found && (code == 7 || code == 8)) {
        // Bounded by the number of groups: a loop of groups cannot hold the walk.
        for (int left = DM_RECNbr(folio, kGrp); left > 0; --left) {
            const BYTE* r = record(folio, found);
            if (!r || !(r[ent::kFlags] & ent::kGrouped)) break;
            const DWORD group = inverse(folio, iFL_FolGetObj(folio, found), kRelGrpMem);
            if (!group) break;
            found = group;
        }
    }
    *out = found;
    return 0;
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_FolLocByPnt2(DWORD handle, DWORD kind, const POINT* point, DWORD options, DWORD* entity) {
    const WORD folio = WORD(handle);
    if (!point || !entity) return report(1160, 1);
    if (locateAtPoint(folio, kind, options, *point, entity) != 0) return report(1160, 1);
    DM_Unlock(folio);
    return 0;
}

int FL_FolLocByPnt(DWORD folio, DWORD kind, const POINT* point, DWORD* entity) {
    return FL_FolLocByPnt2(folio, kind, point, 0x10, entity);
}

} // extern "C"
