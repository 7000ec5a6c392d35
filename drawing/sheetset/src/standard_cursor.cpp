// The cursor of the STANDARD: while objects are dragged, the STANDARD (a copy of the
// selection, of this folio or of another) follows the pointer together with the selected
// graphics of the drawing, carried as a compact model. Beyond 100 objects a silhouette of
// small fixed-size records (rectangles, segment lines, group graphics) moves instead of
// the entities, which move once, at validation.
#include "sketch/sketch.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// Above this many objects the cursor is a silhouette.
constexpr int kSilhouetteThreshold = 100;

RECT silhouetteValues(const BYTE* r) { return loadRect(r + sil::kValues); }

// One silhouette record of `kind` with four values (and, for a segment, its shape bytes).
int addSilhouetteRecord(WORD folio, WORD type, int kind, const RECT& values, const BYTE* shape = nullptr) {
    DWORD id = 0;
    if (DM_RECCre(folio, type, &id) != 0) return 1;
    BYTE* r = record(folio, id);
    if (!r) return 1;
    put32(r + sil::kKind, uint32_t(kind));
    storeRect(r + sil::kValues, values);
    if (shape) std::memcpy(r + sil::kShape, shape, 3);
    return 0;
}

// The silhouette record of one member of the STANDARD (none for junctions and hidden
// attributes); the group graphics are a copy placed relative to `reference`.
int addSilhouetteOf(WORD folio, WORD type, DWORD entity, const POINT& reference) {
    const BYTE* r = record(folio, entity);
    if (!r) return 1;
    switch (typeOf(entity)) {
    case kAtt:
        if (!attributeShown(folio, r)) return 0;
        [[fallthrough]];
    case kSym:
    case kPtc: return addSilhouetteRecord(folio, type, sil::kRectangle, entityRect(r));
    case kSeg: {
        POINT first{}, second{};
        BYTE fixed = 0;
        if (iFL_SegGetExt(folio, entity, &first, &second, &fixed) != 0) return 1;
        r = record(folio, entity);
        const BYTE shape[3] = {r[seg::kR90], r[seg::kCentring], BYTE(fixed & 3)};
        return addSilhouetteRecord(folio, type, sil::kSegment, RECT{first.x, first.y, second.x, second.y}, shape);
    }
    case kGrp: {
        const WORD graphic = u16(r + grp::kCompact);
        if (!graphic) return 0;
        const POINT at = entityPoint(r);
        DWORD copy = EG_VCompactCopy(graphic);
        const POINT offset{at.x - reference.x, at.y - reference.y};
        if (!copy || !EG_VCompactTransform(copy, &offset, 1.0, 1.0, 0) ||
            addSilhouetteRecord(folio, type, sil::kGraphic, RECT{LONG(copy), 0, 0, 0}) != 0) {
            if (copy) EG_VCompactFree(&copy);
            return 1;
        }
        return 0;
    }
    default: return 0;
    }
}

// The silhouette of the STANDARD: a "sil" record type at the zone's first free index,
// one record per visible member; 0 or 1.
int buildSilhouette(WORD folio, const POINT& reference) {
    const int index = DM_TypInd(folio);
    if (index <= 0 || DM_TypCre(folio, WORD(index), DM_KIND_RECORD, "sil", sil::kSize, 0, 0) != 0) return 1;
    put32(header(folio) + fol::kStSilh, uint32_t(index));
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return 1;
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        if (!entity || addSilhouetteOf(folio, WORD(index), entity, reference) != 0) return 1;
    }
    storePoint(header(folio) + fol::kStSil, reference);
    return 0;
}

} // namespace

WORD drawingWithSelection(WORD folio) {
    const BYTE* h = header(folio);
    const WORD drawing = h ? u16(h + fol::kSketch) : 0;
    return drawing && !EG_IsObjectNull(drawing) && !EG_IsSelectionEmpty(drawing) ? drawing : 0;
}

int dropSilhouette(WORD folio, bool freeGraphics) {
    BYTE* h = header(folio);
    if (!h) return 1;
    const WORD type = WORD(u32(h + fol::kStSilh));
    if (!type) return 0;
    put32(h + fol::kStSilh, 0);
    std::vector<DWORD> ids;
    int failed = recordsOf(folio, type, ids) ? 0 : 1;
    for (DWORD id : ids) {
        BYTE* r = record(folio, id);
        if (!r || int32_t(u32(r + sil::kKind)) != sil::kGraphic) continue;
        DWORD graphic = u16(r + sil::kValues);
        put32(r + sil::kValues, 0);
        if (graphic && freeGraphics) failed |= EG_VCompactFree(&graphic);
    }
    return failed | DM_TypDel(folio, type);
}

int deleteCursor(WORD folio) {
    int failed = deleteStandard(folio);
    BYTE* h = header(folio);
    if (!h) return report(4210, 1);
    if (const WORD compact = u16(h + fol::kStCompact)) failed |= EG_FreeSketch(compact);
    put16(h + fol::kStCompact, 0);
    failed |= dropSilhouette(folio, true);
    return failed ? report(4210, 1) : 0;
}

int createCursor(WORD target, WORD source, const POINT& reference, bool graphics, bool cables) {
    RECT scratch{}, initial{};
    int count = 0, perType[7] = {};
    if (!header(target) || !header(source) || completeSelection(source, cables, 0, &scratch) != 0 ||
        listCounts(source, kSelectionId, &count, perType) != 0)
        return report(4145, 1);
    storeRect(header(target) + fol::kStIni, initial);
    int failed = deleteCursor(target) != 0 || FL_LstCopyToLst(source, kSelectionId, target, kStandardId, &initial) != 0;
    // A silhouette left by a failed deletion goes before a new one is made.
    if (!failed) failed = dropSilhouette(target, true);
    if (!failed && count > kSilhouetteThreshold)
        failed = accumulateListRect(source, kSelectionId, false, &initial) != 0 || buildSilhouette(target, reference);
    if (!failed) {
        BYTE* h = header(target);
        storePoint(h + fol::kStVir, reference);
        if (const WORD old = u16(h + fol::kStCompact)) EG_FreeSketch(old);
        put16(h + fol::kStCompact, 0);
    }
    if (const WORD drawing = !failed && graphics ? drawingWithSelection(source) : 0) {
        if (const WORD model = EG_CreateCompactModel(drawing, 1)) {
            put16(header(target) + fol::kStCompact, model);
            RECT selected{};
            failed = !EG_RetrieveRectSelect(drawing, &selected);
            RC_Maximize(&selected, &initial);
            // The model is centred on the origin: placed at the reference it covers the
            // graphics where they are.
            const POINT shift{LONG(((int64_t(selected.left) + selected.right) >> 1) - reference.x),
                              LONG(((int64_t(selected.top) + selected.bottom) >> 1) - reference.y)};
            failed = failed || !EG_ModifyCompactModel(model, &shift, 1.0, 0);
        }
    }
    if (BYTE* h = header(target)) storeRect(h + fol::kStIni, initial);
    return failed ? report(4145, 1) : 0;
}

int moveSilhouette(WORD folio, const POINT& p) {
    BYTE* h = header(folio);
    if (!h) return report(4150, 1);
    const WORD type = WORD(u32(h + fol::kStSilh));
    const POINT from = loadPoint(h + fol::kStSil);
    if (!type) return 0;
    if (!withinEditLimits(p) || !withinEditLimits(from)) return report(4150, 1);
    const POINT d{p.x - from.x, p.y - from.y};
    std::vector<DWORD> ids;
    if (!recordsOf(folio, type, ids)) return report(4150, 1);
    for (DWORD id : ids) {
        BYTE* r = record(folio, id);
        if (!r) return report(4150, 1);
        RECT v = silhouetteValues(r);
        switch (int32_t(u32(r + sil::kKind))) {
        case sil::kRectangle: RC_Translate(&d, &v); break;
        case sil::kSegment:
            // An end held by an anchored junction stays where it is.
            if (!(r[sil::kFixed] & 1)) v.left += d.x, v.top += d.y;
            if (!(r[sil::kFixed] & 2)) v.right += d.x, v.bottom += d.y;
            break;
        default: continue;
        }
        storeRect(r + sil::kValues, v);
    }
    storePoint(header(folio) + fol::kStSil, p);
    return 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_GraCreStdCur(DWORD handle, const POINT* reference) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    const WORD mode = h ? u16(h + fol::kMode) : 0;
    const int failed = !h || !reference ? report(4145, 1)
                                        : createCursor(folio, folio, *reference, (mode & 0x10) != 0, !(mode & 4));
    DM_Unlock(folio);
    return failed;
}

int FL_GraDelStdCur(DWORD handle) {
    const WORD folio = WORD(handle);
    const int failed = deleteCursor(folio);
    DM_Unlock(folio);
    return failed;
}

} // extern "C"
