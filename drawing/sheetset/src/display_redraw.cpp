// Repainting a folio: the page frame, the Sketch drawing, then every entity meeting the
// area (groups, segments, junctions, symbols in display order, connection points,
// attributes), each through its client callback or its default drawing; the graphic mode
// and the drawing callbacks.
#include "display_support.h"
#include "sketch/sketch.h"

namespace sheetset {
namespace {

bool passes(const BYTE* r, DWORD options, const RECT& area) {
    const RECT rect = entityRect(r);
    return ((r[ent::kFlags] & ent::kSelected) || !(options & kSelectedOnly)) && !(r[ent::kFlags] & ent::kStandard) &&
           RC_Intersect(&rect, &area);
}

int drawAttributes(HDC dc, WORD folio, DWORD options, const RECT& area, const std::vector<DWORD>& attributes) {
    for (DWORD a : attributes) {
        const BYTE* r = record(folio, a);
        if (!r) return report(4015, 1);
        if (!attributeShown(folio, r) || !passes(r, options, area)) continue;
        if (drawEntity(dc, folio, options, a) != 0) return report(4015, 1);
    }
    return 0;
}

int drawFrame(HDC dc, WORD folio, DWORD options, const RECT& area) {
    const DWORD libSymbol = librarySymbolOf(folio, kFrameId);
    if (libSymbol == DWORD(-1)) return 1;
    if (!libSymbol) return 0;
    const BYTE* h = header(folio);
    WORD graphic = 0;
    if (librarySymbolDefinition(u16(h + fol::kSymlib), libSymbol, nullptr, &graphic) != 0) return 1;
    if (graphic && shapeGraphic(dc, folio, options, graphic, false, &area, POINT{0, 0}) != 0) return 1;
    if (options & kNoAttributes) return 0;
    std::vector<DWORD> attributes;
    const DWORD object = firstRelated(folio, kFrameId, kRelSymObj);
    if (!object || !related(folio, object, kRelObjAtt, attributes)) return 1;
    return drawAttributes(dc, folio, options, area, attributes);
}

} // namespace

int redrawArea(HDC dc, WORD folio, DWORD options, RECT area) {
    RC_Correct(&area);
    if (!(options & kNoFrame) && drawFrame(dc, folio, options, area) != 0) return 1;
    const BYTE* h = header(folio);
    if (!h) return 1;
    const bool edibib = inEdibib(h);
    if (const WORD drawing = u16(h + fol::kSketch); drawing && (u16(h + fol::kMode) & 0x10) && !(options & kBuild))
        EG_RestoreScreen(drawing, dc, nullptr);
    auto drawAll = [&](const std::vector<DWORD>& ids, auto&& extra) {
        for (DWORD id : ids) {
            const BYTE* r = record(folio, id);
            if (!r) return 1;
            if (!passes(r, options, area) || !extra(r)) continue;
            if (drawEntity(dc, folio, options, id) != 0) return 1;
        }
        return 0;
    };
    auto always = [](const BYTE*) { return true; };
    std::vector<DWORD> ids;
    if (!recordsOf(folio, kGrp, ids) || drawAll(ids, [](const BYTE* r) { return u16(r + grp::kCompact) != 0; }))
        return 1;
    if (!recordsOf(folio, kSeg, ids) || drawAll(ids, always)) return 1;
    if (!recordsOf(folio, kBou, ids) || drawAll(ids, always)) return 1;
    if (!symbolsInDisplayOrder(folio, ids)) return report(4250, 1);
    std::erase(ids, kFrameId);
    if (drawAll(ids, always)) return 1;
    if (!(options & kNoPoints)) {
        if (!recordsOf(folio, kPtc, ids) ||
            drawAll(ids, [edibib](const BYTE* r) { return edibib || !(r[ptc::kCpt] & 1); }))
            return 1;
    }
    if (!(options & kNoAttributes)) {
        const DWORD frameObject = firstRelated(folio, kFrameId, kRelSymObj);
        std::vector<DWORD> attributes, shown;
        if (!recordsOf(folio, kAtt, attributes)) return 1;
        for (DWORD a : attributes)
            if (inverse(folio, a, kRelObjAtt) != frameObject) shown.push_back(a);
        if (drawAttributes(dc, folio, options, area, shown) != 0) return 1;
    }
    return 0;
}

bool symbolsInDisplayOrder(WORD folio, std::vector<DWORD>& out) {
    if (!recordsOf(folio, kSym, out)) return false;
    const BYTE* h = header(folio);
    if (!h) return false;
    if (u16(h + fol::kMode) & 0x20) {
        MSG_Debug("Sheetset : Affichage plan par plan...\n");
        std::vector<std::pair<BYTE, DWORD>> planes;
        for (DWORD s : out) planes.emplace_back(record(folio, s)[sym::kPlane], s);
        std::stable_sort(planes.begin(), planes.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < planes.size(); ++i) out[i] = planes[i].second;
    }
    return true;
}

int drawEntity(HDC dc, WORD folio, DWORD options, DWORD entity) {
    const WORD type = typeOf(entity);
    const BYTE* h = header(folio);
    if (!h) return 1;
    auto callback = reinterpret_cast<FL_DRAWPROC>(callbackOf(slotOf(h, fol::kDrawSlots, type)));
    if (callback) {
        const DWORD object = iFL_FolGetObj(folio, entity);
        DWORD uid = 0;
        if (!object || DM_RECSwp(folio, object, 0, &uid) != 0) return 1;
        return callback(dc, folio, u16(h + fol::kSketch), u16(h + fol::kSymlib), options, object, entity, uid, 0) ? 1
                                                                                                                   : 0;
    }
    switch (type) {
    case kAtt: return FL_GraDefDrawAtt(dc, folio, options, entity, nullptr);
    case kSym: return FL_GraDefDrawSym(dc, folio, options, entity);
    case kPtc: return FL_GraDefDrawPtc(dc, folio, options, entity, nullptr, nullptr, nullptr, nullptr);
    case kSeg: return FL_GraDefDrawSeg(dc, folio, options, entity, nullptr, nullptr);
    case kBou: return FL_GraDefDrawBou(dc, folio, options, entity, nullptr, nullptr, nullptr, nullptr);
    case kGrp: return FL_GraDefDrawGrp(dc, folio, options, entity);
    default: return 1;
    }
}

RECT handleRect(HDC dc, const POINT& at, const RECT* rect) {
    POINT corners[2] = {{0, 0}, {10, 10}};
    DPtoLP(dc, corners, 2);
    RECT r{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    const POINT centre{LONG((int64_t(r.left) + r.right) / 2), LONG((int64_t(r.top) + r.bottom) / 2)};
    const POINT delta{at.x - centre.x, at.y - centre.y};
    RC_Translate(&delta, &r);
    RC_Correct(&r);
    if (rect) {
        RECT extra = *rect;
        RC_Correct(&extra);
        RC_Maximize(&extra, &r);
    }
    return r;
}

void greyFrame(HDC dc, const RECT& r) {
    HGDIOBJ brush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_GraReDrawRect(HDC dc, DWORD handle, DWORD options, RECT* area) {
    const WORD folio = WORD(handle);
    if (!area || redrawArea(dc, folio, options & ~kBuild, *area) != 0) {
        DM_Unlock(folio);
        return report(4065, 1);
    }
    RC_Copy(nullptr, area);
    DM_Unlock(folio);
    return 0;
}

int FL_GraDrawFdp(HDC dc, DWORD handle, const RECT* area) {
    const WORD folio = WORD(handle);
    RECT clip = area ? *area : RECT{};
    RC_Correct(&clip);
    const int failed = drawFrame(dc, folio, 0, clip);
    DM_Unlock(folio);
    return failed ? report(4090, 1) : 0;
}

int FL_GraSetMode(DWORD handle, DWORD mode) {
    const WORD folio = WORD(handle);
    if (mode & ~0x30u) return report(4200, 4201);
    BYTE* h = header(folio);
    if (!h) return report(4200, 1);
    put16(h + fol::kMode, (u16(h + fol::kMode) & ~0x30u) | mode);
    DM_Unlock(folio);
    return 0;
}

int FL_GraSetCallBak(DWORD handle, int type, FL_DRAWPROC callback) {
    const WORD folio = WORD(handle);
    if (type < kAtt || type > kGrp) return report(4215, 1501);
    BYTE* h = header(folio);
    if (!h) return report(4215, 1);
    put32(h + fol::kDrawSlots + 4 * type, registerCallback(reinterpret_cast<void*>(callback)));
    DM_Unlock(folio);
    return 0;
}

int FL_GraGetSegDef(DWORD handle, DWORD segment, WORD capacity, WORD* count, POINT* points) {
    const WORD folio = WORD(handle);
    if (!count) return report(4040, 1);
    *count = 0;
    if (typeOf(segment) != kSeg) return report(4040, 1501);
    POINT a{}, b{};
    const BYTE* r = record(folio, segment);
    if (!r || iFL_SegGetExt(folio, segment, &a, &b, nullptr) != 0) return report(4040, 1);
    r = record(folio, segment);
    std::vector<POINT> legs;
    const bool ok = segmentPolyline(r[seg::kR90], r[seg::kCentring], a, b, legs);
    *count = WORD(legs.size());
    if (!ok) return report(4040, 4041);
    if (legs.size() > capacity) return report(4040, 5501);
    if (points) std::copy(legs.begin(), legs.end(), points);
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
