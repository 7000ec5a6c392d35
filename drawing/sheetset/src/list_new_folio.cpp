// Carrying a selection between folios: a new folio made of a copy of the selection (and of
// the drawing's selected graphics), entirely selected, which is what a copy to the
// clipboard holds; and the STANDARD of a folio made from the selection of another, which
// is how such a folio is pasted.
#include "sketch/sketch.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// The selected graphics of `source`'s drawing copied into `target`'s drawing where they
// were; 0 or 1.
int copySelectedGraphics(WORD source, WORD target) {
    const WORD drawing = drawingWithSelection(source);
    if (!drawing) return 0;
    const BYTE* h = header(target);
    const WORD into = h ? u16(h + fol::kSketch) : 0;
    RECT selected{};
    if (!into || !EG_RetrieveRectSelect(drawing, &selected)) return 1;
    const WORD model = EG_CreateCompactModel(drawing, 1);
    if (!model) return 1;
    // The model is centred on the origin.
    const POINT centre{LONG((int64_t(selected.left) + selected.right) >> 1),
                       LONG((int64_t(selected.top) + selected.bottom) >> 1)};
    const int failed = !EG_AppendCompactModel(into, nullptr, model, &centre, FALSE);
    EG_FreeSketch(model);
    return failed;
}

WORD newFolioFromSelection(WORD folio) {
    if (!header(folio)) return 0;
    WORD created = FL_FolCreate(0, TRUE);
    if (!created) return 0;
    RECT scratch{};
    const bool ok = completeSelection(folio, false, 3, &scratch) == 0 &&
                    FL_LstCopyToLst(folio, kSelectionId, created, kStandardId, &scratch) == 0 &&
                    FL_LstStdRemove(created, true, &scratch) == 0 && copySelectedGraphics(folio, created) == 0;
    if (ok) return created;
    FL_FolDelete(created, TRUE);
    return 0;
}

int standardFromFolio(WORD target, WORD source, const POINT& reference, RECT* out) {
    *out = RECT{};
    if (!header(target) || accumulateListRect(source, kSelectionId, false, out) != 0) return 1;
    const BYTE* h = header(source);
    const WORD drawing = h ? u16(h + fol::kSketch) : 0;
    if (drawing && !EG_IsObjectNull(drawing)) {
        RECT whole{};
        if (!EG_RetrieveRectEncombre(drawing, &whole)) return 1;
        RC_Maximize(&whole, out);
        RC_Inflate(1, &whole, &whole);
        if (!EG_SearchGlobalSelection(drawing, nullptr, &whole)) return 1;
    }
    return createCursor(target, source, reference, true, false);
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

WORD FL_LstSelCreFol(DWORD handle) {
    const WORD folio = WORD(handle);
    const WORD created = newFolioFromSelection(folio);
    DM_Unlock(folio);
    return created ? created : (report(2210, 1), 0);
}

int FL_LstStdGetFol(DWORD target, DWORD source, const POINT* reference, RECT* out) {
    const int failed = !reference || !out ||
                       standardFromFolio(WORD(target), WORD(source), *reference, out) != 0;
    DM_Unlock(WORD(target));
    DM_Unlock(WORD(source));
    return failed ? report(2220, 1) : 0;
}

} // extern "C"
