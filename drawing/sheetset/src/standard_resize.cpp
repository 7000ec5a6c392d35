// Sizing a single new object by dragging its second corner: a black box takes the rectangle
// (grown to hold its connection points), a wire runs straight along the longer side, a cable
// runs to the pointer; then the position is validated.
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// The new geometry of the single object; false when the object is not one that sizes.
int resizeSingle(WORD folio, DWORD single, const POINT& from, const POINT& p, bool* sized) {
    *sized = false;
    BYTE* r = record(folio, single);
    if (!r) return 1;
    if (typeOf(single) == kSym) {
        if (r[sym::kFamily] != 1) return 0;
        RECT box{from.x, from.y, p.x, p.y};
        std::vector<DWORD> points;
        if (!related(folio, single, kRelSymPtc, points)) return 1;
        for (DWORD pt : points) {
            const BYTE* pr = record(folio, pt);
            if (!pr) return 1;
            const POINT at = entityPoint(pr);
            RC_MaximPnt(1, &at, &box);
        }
        r = record(folio, single);
        POINT centre{};
        RC_Center(&box, &centre);
        storeRect(r + ent::kRect, box);
        storePoint(r + ent::kPoint, centre);
        *sized = true;
        return 0;
    }
    if (typeOf(single) != kSeg) return 0;
    *sized = true;
    if (r[seg::kR90] & seg::kCableBits) return iFL_SegDefCab(folio, single, from, p);
    RECT span{std::min(from.x, p.x), std::max(from.y, p.y), std::max(from.x, p.x), std::min(from.y, p.y)};
    const int64_t width = int64_t(span.right) - span.left, height = int64_t(span.top) - span.bottom;
    if (height < width) return iFL_SegDefine(folio, single, POINT{span.left, from.y}, POINT{span.right, from.y});
    return iFL_SegDefine(folio, single, POINT{from.x, span.bottom}, POINT{from.x, span.top});
}

} // namespace

int iFL_EdtStdResize(WORD folio, const POINT* p, int code) {
    DWORD single = 0;
    const int found = listSingleObject(folio, kStandardId, &single);
    if (found < 0) return report(3640, 1);
    if (!found) return 0;
    if (p) {
        const BYTE* h = header(folio);
        if (!h) return report(3640, 1);
        const POINT from = loadPoint(h + fol::kStVir);
        if (!withinEditLimits(from) || !withinEditLimits(*p)) return report(3640, 1);
        bool sized = false;
        if (resizeSingle(folio, single, from, *p, &sized) != 0) return report(3640, 1);
        if (!sized) return 0;
    }
    bool valid = false;
    if (iFL_SvalidAll(folio, code, false, false, false, &valid) != 0) return report(3640, 1);
    return valid ? 0 : -1;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_EdtStdNewRsz(DWORD handle, const POINT* pointer) {
    const WORD folio = WORD(handle);
    const int result = iFL_EdtStdResize(folio, pointer, 16);
    DM_Unlock(folio);
    return result > 0 ? report(3180, 1) : result;
}

} // extern "C"
