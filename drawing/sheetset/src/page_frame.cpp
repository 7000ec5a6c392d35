// The page frame of a folio: a library symbol copied into the folio's library, held by the
// fixed page-frame symbol, with its mandatory attributes (the fields of the title block).
#include "sketch/sketch.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// The frame symbol's attributes deleted, then made again from the mandatory placements
// of `libSymbol`; the new attributes' rectangles added to `redraw`.
int renewAttributes(WORD folio, WORD library, DWORD libSymbol, RECT* redraw) {
    const DWORD object = firstRelated(folio, kFrameId, kRelSymObj);
    std::vector<DWORD> old;
    if (!object || !related(folio, object, kRelObjAtt, old)) return 1;
    for (DWORD a : old)
        if (deleteEntityWithAttributes(folio, a) != 0) return 1;
    for (DWORD placement = 0; (placement = BG_AttPosGetNxt(library, libSymbol, 0, placement)) != 0;) {
        BYTE bits = 0;
        if (BG_AttPosGetDef(library, placement, nullptr, nullptr, nullptr, &bits, nullptr, nullptr, nullptr) != 0)
            return 1;
        if (!(bits & kMandatory)) continue;
        DWORD attribute = 0;
        if (iFL_EdtCreAttribute(folio, kFrameId, placement, 0, nullptr, false, nullptr, &attribute) != 0) return 1;
        const RECT rect = entityRect(record(folio, attribute));
        RC_Maximize(&rect, redraw);
    }
    return 0;
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_EdtDefFdp(DWORD handle, DWORD source, LPCSTR name, RECT* redraw) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    if (!h || !name) return report(3050, 1);
    const WORD library = u16(h + fol::kSymlib);
    WORD graphic = 0;
    const DWORD found = BG_SymLocate(source, name, &graphic, nullptr, nullptr);
    if (found == DWORD(-1)) return report(3050, 1);
    if (!found) return report(3050, 3022);
    // The former frame stays until the new one is in place: a failure from here on leaves
    // the frame symbol naming a symbol its library still holds.
    const DWORD former = librarySymbolOf(folio, kFrameId);
    const DWORD copy = BG_SymCopy(source, found, library, nullptr, 1);
    const DWORD occurrence = copy ? BG_SymDWIDtoOCC(library, copy) : 0;
    if (!occurrence) return report(3050, 1);
    char formerName[8] = "";
    if (former && former != DWORD(-1) && former != copy)
        BG_SymGetDef(library, former, formerName, nullptr, nullptr, nullptr, nullptr, nullptr);
    BYTE* frame = record(folio, kFrameId);
    const BYTE image[sym::kSize] = {};
    std::memcpy(frame, image, sizeof image);
    storeRect(frame + ent::kRect, RECT{-1000, -1000, -1000, -1000});
    put16(frame + sym::kBib, occurrence);
    WORD copyGraphic = 0;
    BG_SymGetDef(library, copy, nullptr, nullptr, &copyGraphic, nullptr, nullptr, nullptr);
    RECT area{};
    if (copyGraphic && EG_VCompactGetRect(copyGraphic, TRUE, &area)) RC_Maximize(&area, redraw);
    if (renewAttributes(folio, library, copy, redraw) != 0) {
        if (former != DWORD(-1)) put16(record(folio, kFrameId) + sym::kBib, former ? BG_SymDWIDtoOCC(library, former) : 0);
        return report(3050, 1);
    }
    // Only now is the former frame's library symbol dropped (when no other symbol uses it).
    if (formerName[0]) {
        const WORD formerOccurrence = WORD(BG_SymDWIDtoOCC(library, former));
        std::vector<DWORD> symbols;
        bool used = !recordsOf(folio, kSym, symbols);
        for (DWORD s : symbols)
            if (s != kFrameId && u16(record(folio, s) + sym::kBib) == formerOccurrence) used = true;
        if (!used) BG_SymDelete(library, former);
    }
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
