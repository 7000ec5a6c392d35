// Translating a whole folio: its free drawing, its entities (attributes follow their
// owners) and its page frame, each on request. The entities move as one STANDARD dragged
// by the offset, so the same rules check the new position.
#include "sketch/sketch.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

void addShiftRect(const RECT& r, RECT* redraw) {
    if (redraw) RC_Maximize(&r, redraw);
}

int shiftDrawing(WORD drawing, const POINT& offset, RECT* redraw) {
    if (!drawing || EG_IsObjectNull(drawing)) return 0;
    RECT box{};
    if (!EG_EmptySelection(drawing, nullptr) || !EG_RetrieveRectEncombre(drawing, &box)) return 1;
    RC_Inflate(2, &box, &box);
    if (!EG_SearchGlobalSelection(drawing, nullptr, &box)) return 1;
    addShiftRect(box, redraw);
    if (!EG_TransformSelectObject(drawing, nullptr, 1.0, 1.0, 0, offset.x, offset.y, 0) ||
        !EG_EmptySelection(drawing, nullptr) || !EG_RetrieveRectEncombre(drawing, &box))
        return 1;
    addShiftRect(box, redraw);
    return 0;
}

// The page frame and its attributes put into the selection: for this one operation it is
// moved like any symbol.
int selectFrame(WORD folio, RECT* redraw) {
    const DWORD object = firstRelated(folio, kFrameId, kRelSymObj);
    if (!object) return 0;
    std::vector<DWORD> attributes;
    if (!related(folio, object, kRelObjAtt, attributes)) return 1;
    attributes.insert(attributes.begin(), kFrameId);
    for (DWORD e : attributes) {
        BYTE* r = record(folio, e);
        const DWORD o = e == kFrameId ? object : iFL_FolGetObj(folio, e);
        if (!r || !o || (r[ent::kFlags] & ent::kSelected)) continue;
        if (DM_RELAdd(folio, kRelLstObj, kSelectionId, o) != 0) return 1;
        r = record(folio, e);
        r[ent::kFlags] |= ent::kSelected;
        addShiftRect(entityRect(r), redraw);
    }
    return 0;
}

// Makes the selection the STANDARD, flags and list together.
int selectionToStandard(WORD folio) {
    std::vector<DWORD> objects;
    if (!related(folio, kSelectionId, kRelLstObj, objects)) return 1;
    for (DWORD o : objects) {
        const DWORD e = entityOf(folio, o);
        BYTE* r = e ? record(folio, e) : nullptr;
        if (!r) return 1;
        r[ent::kFlags] = BYTE((r[ent::kFlags] & ~ent::kSelected) | ent::kStandard);
    }
    return objects.empty() ? 0 : DM_RELUni(folio, kRelLstObj, kStandardId, kSelectionId);
}

int shiftAll(WORD folio, const POINT& offset, DWORD parts, RECT* redraw) {
    if (emptySelection(folio, redraw) != 0 || deleteStandard(folio) != 0 || iFL_FolResetList(folio) < 0) return 1;
    const BYTE* h = header(folio);
    if (!h) return 1;
    if ((parts & 1) && shiftDrawing(u16(h + fol::kSketch), offset, redraw) != 0) return 1;
    if (parts & 2) {
        std::vector<DWORD> objects;
        if (!recordsOf(folio, kObj, objects)) return 1;
        for (DWORD o : objects) {
            const DWORD e = entityOf(folio, o);
            if (!e) return 1;
            if (typeOf(e) != kAtt && e != kFrameId && selectEntity(folio, e, true, true, redraw) != 0) return 1;
        }
    }
    if ((parts & 4) && selectFrame(folio, redraw) != 0) return 1;
    if (selectionToStandard(folio) != 0) return 1;
    BYTE* w = header(folio);
    if (!w) return 1;
    storePoint(w + fol::kStVir, POINT{0, 0});
    return iFL_EdtStdVirMov(folio, &offset, 0) != 0 ? 1 : 0;
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_FolShiftAll(DWORD handle, const POINT* offset, DWORD parts, DWORD /*reserved*/, RECT* redraw) {
    const WORD folio = WORD(handle);
    // Everything moves, most of it outside the ways the index of entities follows.
    forgetFolioIndex(folio);
    int failed = !offset || !header(folio) || shiftAll(folio, *offset, parts, redraw) != 0;
    forgetFolioIndex(folio);
    // Whatever happened, the selection and the STANDARD are left empty.
    failed |= emptySelection(folio, redraw) != 0 || FL_LstStdRemove(folio, false, redraw) != 0;
    DM_Unlock(folio);
    return failed ? report(1365, 1) : 0;
}

} // extern "C"
