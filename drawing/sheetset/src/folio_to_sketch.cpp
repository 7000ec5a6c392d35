// A folio turned into one compact model of what it shows, so that the main program can
// show it as a background: the drawing functions build their shapes into a temporary
// drawing that stands in for the folio's own for the time of the call.
#include "display_support.h"
#include "sketch/sketch.h"

namespace sheetset {
namespace {

enum : DWORD { kWithDrawing = 0x400 };

// The area of a background: the world of the older 16-bit coordinates.
constexpr RECT kBackgroundArea{-32000, 32767, 32767, -32000};

// The temporary drawing the folio is built into: a copy of the folio's drawing (only its
// selected graphics with kSelectedOnly) or an empty one; 0 on failure.
WORD temporaryDrawing(WORD drawing, DWORD mode) {
    if (!(mode & kWithDrawing)) {
        WORD created = EG_InitSketch();
        if (created && !EG_ChangeWorkArea(created, &kBackgroundArea)) EG_FreeSketch(created), created = 0;
        return created;
    }
    if (!(mode & kSelectedOnly)) return EG_CopySketch(drawing);
    const WORD selected = EG_CreateCompactModel(drawing, 3);
    WORD created = selected ? EG_InitSketch() : 0;
    if (created && (!EG_CopySketchData(drawing, created) ||
                    !EG_AppendCompactModel(created, nullptr, selected, nullptr, FALSE)))
        EG_FreeSketch(created), created = 0;
    if (selected) EG_FreeSketch(selected);
    return created;
}

// The compact model of the folio, 0 when it shows nothing; `failed` set on failure. The
// folio's drawing is given back on every path.
WORD folioToModel(WORD folio, DWORD mode, bool* failed) {
    const BYTE* h = header(folio);
    if (!h) return *failed = true, 0;
    const WORD own = u16(h + fol::kSketch);
    if ((mode & kWithDrawing) && !own) return report(1350, 1351), *failed = true, 0;
    const WORD temporary = temporaryDrawing(own, mode);
    if (!temporary) return *failed = true, 0;
    put16(header(folio) + fol::kSketch, temporary);
    MSG_Debug("FL_FolToSketch : hSketch = %x, trac\xe9\n", unsigned(temporary));
    WORD model = 0;
    *failed = redrawArea(nullptr, folio, mode, kBackgroundArea) != 0;
    if (!*failed && !EG_IsObjectNull(temporary)) *failed = (model = EG_CreateCompactModel(temporary, 0)) == 0;
    if (BYTE* again = header(folio)) put16(again + fol::kSketch, own);
    else *failed = true;
    EG_FreeSketch(temporary);
    if (*failed && model) EG_FreeSketch(model), model = 0;
    return model;
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

DWORD FL_FolToSketch(DWORD handle, DWORD mode) {
    const WORD folio = WORD(handle);
    mode |= kIgnoreSelection | kBuild;
    if (mode & kSelectedOnly) mode |= kNoFrame;
    bool failed = false;
    const WORD model = folioToModel(folio, mode, &failed);
    DM_Unlock(folio);
    return failed ? (report(1350, 1), 0) : model;
}

} // extern "C"
