// Dragging the cursor of the STANDARD and ending the drag: a silhouette moves alone, the
// entities otherwise (validated at each step); the graphic validations bring the entities
// to the silhouette, insert the STANDARD, drop the carried graphics into the drawing and
// always delete the cursor.
#include "sketch/sketch.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

using EditDrag = int (*)(DWORD, const POINT*);

// A drag step: the silhouette when there is one, else the entities; valid or not, 0.
int dragCursor(DWORD handle, const POINT* p, EditDrag dragEntities, UINT title) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    if (!h || !p) {
        DM_Unlock(folio);
        return report(title, 1);
    }
    if (u32(h + fol::kStSilh)) {
        const int failed = moveSilhouette(folio, *p);
        DM_Unlock(folio);
        return failed ? report(title, 1) : 0;
    }
    return dragEntities(handle, p) > 0 ? report(title, 1) : 0;
}

// The carried graphics placed into the drawing at the STANDARD's position, selected; a
// move first takes the graphics it carries away from where they were. 0 or 1.
int dropCarriedGraphics(WORD folio, bool move, RECT* redraw) {
    const BYTE* h = header(folio);
    if (!h) return 1;
    const WORD model = u16(h + fol::kStCompact), drawing = u16(h + fol::kSketch);
    if (!model) return 0;
    if (!drawing) return 1;
    const POINT at = loadPoint(h + fol::kStVir), origin{0, 0};
    if (move && drawingWithSelection(folio)) {
        RECT selected{};
        if (!EG_RetrieveRectSelect(drawing, &selected) || !EG_DestroySelectObject(drawing, nullptr)) return 1;
        RC_Maximize(&selected, redraw);
    }
    RECT placed{};
    if (!EG_ModifyCompactModel(model, &at, 1.0, 0) || !EG_GetRectCompact(model, &placed) ||
        !EG_AppendCompactModel(drawing, nullptr, model, &origin, TRUE))
        return 1;
    RC_Maximize(&placed, redraw);
    return 0;
}

using EditValidation = int (*)(WORD, DWORD, RECT*, int*);

// The three graphic validations: the entities brought to the silhouette (operation
// `code`), the edit-level validation, the carried graphics dropped, the cursor deleted.
int validateCursor(WORD folio, int code, EditValidation validate, DWORD reserved, bool move, RECT* redraw, int* valid,
                   UINT title) {
    BYTE* h = header(folio);
    if (!h) {
        DM_Unlock(folio);
        return report(title, 1);
    }
    int result = 0;
    int accepted = valid ? *valid : 1;
    if (u32(h + fol::kStSilh)) {
        const POINT at = loadPoint(h + fol::kStSil);
        if (iFL_EdtStdVirMov(folio, &at, code) > 0) {
            result = 1;
            accepted = 0;
        }
    }
    if (result == 0) result = validate(folio, reserved, redraw, &accepted);
    if (valid) *valid = accepted;
    // The graphics go with the entities only: a refused position leaves both where they
    // were (-1 alone does not tell a refusal from an insertion that merged segments).
    if (result <= 0 && accepted && dropCarriedGraphics(folio, move, redraw) != 0) result = 1;
    if (deleteCursor(folio) != 0) result = 1;
    DM_Unlock(folio);
    return result > 0 ? report(title, 1) : result;
}

int editCopy(WORD folio, DWORD, RECT* redraw, int* valid) { return FL_EdtValidCopy(folio, redraw, valid); }
int editNew(WORD folio, DWORD, RECT* redraw, int* valid) { return FL_EdtValid_New(folio, redraw, valid); }
int editMove(WORD folio, DWORD reserved, RECT* redraw, int* valid) {
    return FL_EdtValidMove(folio, reserved, redraw, valid);
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_GraStdCopMov(DWORD folio, const POINT* p) { return dragCursor(folio, p, FL_EdtStdCopMov, 4160); }
int FL_GraStdDeplac(DWORD folio, const POINT* p) { return dragCursor(folio, p, FL_EdtStdDeplac, 4170); }

int FL_GraValidCopy(DWORD folio, RECT* redraw, int* valid) {
    return validateCursor(WORD(folio), 16, editCopy, 0, false, redraw, valid, 4180);
}

int FL_GraValidMove(DWORD folio, DWORD reserved, RECT* redraw, int* valid) {
    return validateCursor(WORD(folio), 17, editMove, reserved, true, redraw, valid, 4190);
}

int FL_GraValid_New(DWORD folio, RECT* redraw, int* valid) {
    if (valid) *valid = 1;
    return validateCursor(WORD(folio), 17, editNew, 0, false, redraw, valid, 4195);
}

} // extern "C"
