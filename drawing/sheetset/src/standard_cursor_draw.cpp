// Drawing the cursor of the STANDARD: its silhouette, or its members in their cursor look
// through the client's callbacks or the default drawings, and the carried graphics of the
// drawing. A copy or a new object hides the segments held by anchored junctions (they only
// stretch); a move shows them.
#include "display_support.h"
#include "sketch/sketch.h"

namespace sheetset {
namespace {

enum SegmentMode { kAllSegments = 1, kFreeSegments = 2 };

// What the kinds mask lets through, by entity type.
bool maskAllows(WORD type, DWORD mask) {
    switch (type) {
    case kAtt: return mask & 0x04;
    case kSym: return mask & 0x01;
    case kPtc: return mask & 0x02;
    case kSeg: return mask & 0x08;
    case kBou: return mask & 0x10;
    default: return true; // groups always
    }
}

void drawCarriedGraphics(HDC dc, const BYTE* h, const POINT& at) {
    if (const WORD model = u16(h + fol::kStCompact)) EG_DrawCompactModel(u16(h + fol::kSketch), model, dc, &at, 1.0, 0, FALSE);
}

int drawSilhouette(HDC dc, WORD folio, SegmentMode mode) {
    const BYTE* h = header(folio);
    if (!h) return 1;
    const WORD type = WORD(u32(h + fol::kStSilh)), drawing = u16(h + fol::kSketch);
    const POINT at = loadPoint(h + fol::kStSil);
    std::vector<DWORD> ids;
    if (!recordsOf(folio, type, ids)) return 1;
    for (DWORD id : ids) {
        const BYTE* r = record(folio, id);
        if (!r) return 1;
        const RECT v = loadRect(r + sil::kValues);
        switch (int32_t(u32(r + sil::kKind))) {
        case sil::kRectangle: EG_DrawIndirectRect(dc, 6, 10, 2, 134, &v); break;
        case sil::kSegment: {
            if (mode == kFreeSegments && r[sil::kFixed]) break;
            std::vector<POINT> legs;
            if (!segmentPolyline(r[sil::kShape], r[sil::kCentring], POINT{v.left, v.top}, POINT{v.right, v.bottom},
                                 legs))
                return report(4055, 4041);
            EG_DrawIndirectPll(dc, 6, 10, short(legs.size()), legs.data());
            break;
        }
        case sil::kGraphic:
            if (const DWORD graphic = u16(r + sil::kValues))
                EG_VCompactDraw(dc, graphic, drawing, DWORD(-1), TRUE, FALSE, nullptr, &at, 1.0, 1.0, 0);
            break;
        default: break;
        }
    }
    if (const BYTE* again = header(folio)) drawCarriedGraphics(dc, again, at);
    return 0;
}

// One member of the STANDARD in its cursor look; 0 or 1.
int drawMember(HDC dc, WORD folio, DWORD entity, SegmentMode mode) {
    const WORD type = typeOf(entity);
    if (type == kSeg && mode == kFreeSegments) {
        POINT a{}, b{};
        BYTE fixed = 0;
        if (iFL_SegGetExt(folio, entity, &a, &b, &fixed) != 0) return 1;
        if (fixed) return 0;
    }
    const BYTE* h = header(folio);
    if (!h) return 1;
    if (type == kGrp && !callbackOf(slotOf(h, fol::kDrawSlots, type))) {
        const BYTE* r = record(folio, entity);
        if (!r) return 1;
        const POINT at = entityPoint(r);
        if (const DWORD graphic = u16(r + grp::kCompact))
            EG_VCompactDraw(dc, graphic, u16(h + fol::kSketch), DWORD(-1), TRUE, FALSE, nullptr, &at, 1.0, 1.0, 0);
        return 0;
    }
    return drawEntity(dc, folio, 0, entity);
}

int drawMembers(HDC dc, WORD folio, DWORD mask, SegmentMode mode) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return 1;
    MSG_Debug("Trace curseur (%d objets)...\n", int(members.size()));
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        if (!entity) return 1;
        if (maskAllows(typeOf(entity), mask) && drawMember(dc, folio, entity, mode) != 0) return 1;
    }
    const BYTE* h = header(folio);
    if (!h) return 1;
    drawCarriedGraphics(dc, h, loadPoint(h + fol::kStVir));
    return 0;
}

int drawCursor(HDC dc, DWORD handle, DWORD mask, SegmentMode mode, UINT title) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    int failed = !h;
    if (!failed) failed = u32(h + fol::kStSilh) ? drawSilhouette(dc, folio, mode) : drawMembers(dc, folio, mask, mode);
    DM_Unlock(folio);
    if (!failed) return 0;
    report(4070, 1);
    return title == 4070 ? 1 : report(title, 1);
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_GraDrawStdCur(HDC dc, DWORD folio, DWORD mask) { return drawCursor(dc, folio, mask, kFreeSegments, 4070); }
int FL_GraDrawStdMov(HDC dc, DWORD folio, DWORD mask) { return drawCursor(dc, folio, mask, kAllSegments, 4075); }
int FL_GraDrawStdNew(HDC dc, DWORD folio, DWORD mask) { return drawCursor(dc, folio, mask, kFreeSegments, 4080); }

} // extern "C"
