// Elastic resize of the selection: the STANDARD receives a deformable copy of the
// selection, each new rectangle deforms the copy from its saved state, and the final
// validation replaces the selection by the deformed copy or discards it. A resize that
// fails or ends leaves the folio as it was, without its temporary types.
#include <algorithm>

#include "elastic_resize.h"

namespace sheetset::resize {
namespace {

// Ends a resize that cannot go on: the temporary types and the deformed copy go, the
// selection stays as it was.
void abandon(WORD folio) {
    dropResizeTypes(folio);
    deleteStandard(folio);
}

// The selection completed into a set that moves as a whole (cables ending on it coming
// along when they follow) and copied into an emptied STANDARD.
int iFL_RszSelStndrd(WORD folio, bool cablesFollow, RECT* redraw) {
    if (completeSelection(folio, cablesFollow, 0, redraw) != 0 || deleteStandard(folio) != 0 ||
        FL_LstCopyToLst(folio, kSelectionId, folio, kStandardId, redraw) != 0)
        return report(4810, 1);
    return 0;
}

// Whether every junction of the STANDARD can go into the folio: an insertion refuses one
// with more than four segments starting or ending on it, and it would do so only after the
// selection it replaces is gone (which then has to be put back).
bool junctionsInsertable(WORD folio, bool* ok) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return *ok = false;
    for (DWORD object : members) {
        if (typeOf(entityOf(folio, object)) != kBou) continue;
        std::vector<DWORD> starting, ending;
        if (!related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending))
            return *ok = false;
        if (starting.size() > 4 || ending.size() > 4) return false;
    }
    return true;
}

int finalInsertion(WORD folio, RECT* redraw, bool* valid) {
    State s;
    RECT applied{};
    bool reversed = false;
    if (!loadState(folio, s) || iFL_RszStdResize(folio, s.lastValid, &applied, &reversed) != 0) {
        MSG_Debug("Redimensionnement final impossible...\n");
        return 1;
    }
    bool ok = false, read = true;
    if (iFL_RszMapAttrib(folio) != 0 || iFL_SvalidAll(folio, 17, false, true, true, &ok) != 0) return 1;
    if (ok) ok = junctionsInsertable(folio, &read);
    if (!read) return 1;
    if (!ok) {
        MSG_Debug("Validation finale resize : invalide...\n");
        return 0;
    }
    // The resize state goes before the insertion merges or deletes any of the copies.
    dropResizeTypes(folio);
    // The selection goes before its copy comes in: a copy refused or failing after that
    // puts the selection back (the caller deletes the copy).
    FolioRollback selection(folio);
    if (!selection.ready()) return 1;
    if (completeSelection(folio, false, 0, redraw) != 0 || deleteSelection(folio, false, true, redraw) != 0) {
        selection.restore();
        return 1;
    }
    const int inserted = iFL_EdtStdInsert(folio, 17, false, redraw, &ok);
    if ((inserted > 0 || !ok) && selection.restore() != 0) return 1;
    if (inserted > 0) return 1;
    if (!ok) MSG_Debug("Insertion finale resize INVALIDE...\n");
    *valid = ok;
    return 0;
}

} // namespace

int iFL_RszIniResize(WORD folio, const RECT& initial, int stepX, int stepY, bool soften, bool cablesFollow,
                     RECT* redraw) {
    dropResizeTypes(folio);
    State s;
    s.initial = s.current = s.lastValid = initial;
    s.stepX = std::max(stepX, 1);
    s.stepY = std::max(stepY, 1);
    DWORD id = 0;
    int created = 0;
    RECT area{};
    bool failed = createResizeTypes(folio) != 0 || DM_RECCrf(folio, kState, 1, &id, &created) != 0 ||
                  id != kStateId || !storeState(folio, s) || iFL_RszGetMinRct(folio, &area) != 0 ||
                  iFL_RszSelStndrd(folio, cablesFollow, redraw) != 0;
    if (!failed && soften) failed = report(4890, 4821) != 0;
    failed = failed || iFL_RszSaveStandard(folio) != 0 ||
             iFL_RszMinReduct(folio, int64_t(area.right) - area.left, int64_t(area.top) - area.bottom, &s.minWidth,
                              &s.minHeight) != 0 ||
             !storeState(folio, s);
    if (!failed) return 0;
    abandon(folio);
    return report(4890, 1);
}

int iFL_RszStdInsert(WORD folio, RECT* redraw, bool* valid) {
    *valid = false;
    State s;
    if (!loadState(folio, s)) return report(4900, 1);
    const int failed = finalInsertion(folio, redraw, valid);
    if (!*valid) deleteStandard(folio);
    dropResizeTypes(folio);
    return failed ? report(4900, 1) : 0;
}

} // namespace sheetset::resize

using namespace sheetset;
using namespace sheetset::resize;

namespace {

bool reachable(const RECT& r) {
    return withinEditLimits(POINT{r.left, r.top}) && withinEditLimits(POINT{r.right, r.bottom});
}

// An export's end: the zone unlocked, a failure reported under its title.
int finishResize(WORD folio, bool failed, UINT title) {
    DM_Unlock(folio);
    return failed ? report(title, 1) : 0;
}

} // namespace

extern "C" {

int FL_EdtIniRszRct(DWORD handle, RECT* out) {
    const WORD folio = WORD(handle);
    return finishResize(folio, !out || !header(folio) || iFL_RszGetMinRct(folio, out) != 0, 3220);
}

int FL_EdtIniResize(DWORD handle, const RECT* initial, int stepX, int stepY, RECT* redraw) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    if (!h || !initial || !reachable(*initial)) return finishResize(folio, true, 3225);
    RECT area = *initial;
    RC_Correct(&area);
    const bool cablesFollow = !(u16(h + fol::kMode) & 4);
    return finishResize(folio, iFL_RszIniResize(folio, area, stepX, stepY, false, cablesFollow, redraw) != 0, 3225);
}

int FL_EdtStdResize(DWORD handle, RECT* rect, int* applied) {
    const WORD folio = WORD(handle);
    if (applied) *applied = 0;
    State s;
    // A bad rectangle is refused without ending the resize.
    if (!rect || !header(folio) || !loadState(folio, s) || !reachable(*rect)) return finishResize(folio, true, 3230);
    bool reversed = false, valid = false;
    const RECT wanted = *rect;
    if (iFL_RszStdResize(folio, wanted, rect, &reversed) != 0) {
        abandon(folio);
        return finishResize(folio, true, 3230);
    }
    if (applied) *applied = 1;
    // The validation marks what lies badly; the step stands either way.
    return finishResize(folio, iFL_SvalidAll(folio, 17, false, false, false, &valid) != 0, 3230);
}

int FL_EdtValResize(DWORD handle, RECT* redraw, int* valid) {
    const WORD folio = WORD(handle);
    if (valid) *valid = 0;
    State s;
    if (!header(folio) || !loadState(folio, s)) return finishResize(folio, true, 3235);
    bool inserted = false;
    const bool failed = iFL_RszStdInsert(folio, redraw, &inserted) != 0;
    if (valid) *valid = inserted;
    return finishResize(folio, deselectAnchoredSegments(folio, redraw) != 0 || failed, 3235);
}

int FL_EdtGetRszRct(DWORD handle, RECT* initial, RECT* lastValid) {
    const WORD folio = WORD(handle);
    State s;
    if (!header(folio) || !loadState(folio, s)) return finishResize(folio, true, 3240);
    if (initial) *initial = s.initial;
    if (lastValid) *lastValid = s.lastValid;
    return finishResize(folio, false, 3240);
}

} // extern "C"
