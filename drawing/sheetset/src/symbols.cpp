// Placing symbols and terminals: a symbol of the folio's library (copied there from a
// source library when needed) made with its mandatory attributes and its connection
// points, each with its junction, all put into the STANDARD for interactive placement; a
// free terminal likewise.
#include "sketch/sketch.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr LONG kNoGraphic = 32000;

bool inRange(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Attributes of `owner` from the placements of a library element at `position`: the
// mandatory ones, or every one in EDIBIB mode; into the STANDARD.
int createLibraryAttributes(WORD folio, DWORD owner, DWORD element, BYTE position, bool edibib) {
    const WORD library = u16(header(folio) + fol::kSymlib);
    for (DWORD placement = 0; (placement = BG_AttPosGetNxt(library, element, position, placement)) != 0;) {
        BYTE bits = 0;
        if (BG_AttPosGetDef(library, placement, nullptr, nullptr, nullptr, &bits, nullptr, nullptr, nullptr) != 0)
            return 1;
        if (!(bits & kMandatory) && !edibib) continue;
        DWORD attribute = 0;
        if (iFL_EdtCreAttribute(folio, owner, placement, 0, nullptr, true, nullptr, &attribute) != 0) return 1;
    }
    return 0;
}

// The rectangle of a new symbol of a family about its point; false for an unknown family.
bool familyRect(const BYTE* h, BYTE family, WORD graphic, RECT* out) {
    RECT r{};
    switch (family) {
    case 0:
    case 5:
        if (!graphic || !EG_VCompactGetRect(graphic, TRUE, &r))
            r = inEdibib(h) ? RECT{kNoGraphic, kNoGraphic, kNoGraphic, kNoGraphic} : RECT{};
        break;
    case 1: r = RECT{0, 1, 1, 0}; break;
    case 2:
    case 3:
    case 4: {
        const LONG w = h[fol::kLgrRv] / 2, t = h[fol::kHgtRv] / 2;
        r = RECT{-w, t, w, -t};
        break;
    }
    default: return false;
    }
    *out = r;
    return true;
}

// The library symbol `name` of the folio's library, copied from `source` when only there.
// 0 with the status set on failure.
DWORD librarySymbolFor(WORD folio, WORD source, const char* name, int* status) {
    const WORD library = u16(header(folio) + fol::kSymlib);
    DWORD found = BG_SymLocate(library, name, nullptr, nullptr, nullptr);
    if (found == DWORD(-1)) return *status = 1, 0;
    if (found) return found;
    const DWORD original = source ? BG_SymLocate(source, name, nullptr, nullptr, nullptr) : 0;
    if (original == DWORD(-1)) return *status = 1, 0;
    if (!original) return *status = 3022, 0;
    found = BG_SymCopy(source, original, library, nullptr, 1);
    return found ? found : (*status = 1, 0);
}

// A symbol of the folio's library placed with its attributes and points into the STANDARD.
int placeSymbol(WORD folio, DWORD libSymbol, BYTE family, POINT pos, DWORD* out) {
    const bool edibib = inEdibib(header(folio));
    const WORD library = u16(header(folio) + fol::kSymlib);
    WORD graphic = 0;
    BYTE base = 0;
    if (BG_SymGetDef(library, libSymbol, nullptr, nullptr, &graphic, &base, nullptr, nullptr) != 0) return 1;
    base &= 3;
    RECT rect{};
    familyRect(header(folio), family, graphic, &rect);
    if (!fitsMoved(rect, pos)) return 3043;
    RC_Translate(&pos, &rect);
    if (family >= 2 && family <= 4) RC_Rotate90(base, &pos, &rect);
    const DWORD occurrence = BG_SymDWIDtoOCC(library, libSymbol);
    if (!occurrence) return 1;
    DWORD symbol = 0;
    if (iFL_FolRecCre(folio, kSym, 0, &symbol) != 0) return 1;
    BYTE* r = record(folio, symbol);
    storeRect(r + ent::kRect, rect);
    storePoint(r + ent::kPoint, pos);
    put16(r + sym::kBib, occurrence);
    r[sym::kP90] = 0, r[sym::kR90] = base, r[sym::kFamily] = family;
    auto undo = [&] {
        if (DM_RECExi(folio, symbol) && !(record(folio, symbol)[ent::kFlags] & ent::kStandard))
            deleteEntityWithAttributes(folio, symbol);
        deleteCursor(folio);
        return 1;
    };
    if (createLibraryAttributes(folio, symbol, libSymbol, 0, edibib) != 0) return undo();
    if (family == 0 || family == 5) {
        for (DWORD p = 0; (p = BG_PtcGetNxt(library, libSymbol, p)) != 0;) {
            POINT relative{};
            DWORD point = 0;
            if (BG_PtcGetDef(library, p, nullptr, &relative, nullptr) != 0 ||
                iFL_EdtCrePtc(folio, symbol, p, relative, &point) != 0)
                return undo();
        }
    }
    if (putInStandard(folio, symbol) != 0) return undo();
    storePoint(header(folio) + fol::kStVir, pos);
    if (edibib && iFL_EdsSynchron(folio, nullptr) != 0) return undo();
    *out = symbol;
    return 0;
}

// A terminal: in a folio that edits a library symbol, a new point of that symbol; otherwise
// point `number` of library symbol `name`.
int placeTerminal(WORD folio, const char* name, BYTE number, const POINT& pos, DWORD* out) {
    const WORD library = u16(header(folio) + fol::kSymlib);
    DWORD libPoint = 0;
    if (inEdibib(header(folio))) {
        DWORD symbol = 0, libSymbol = 0;
        if (iFL_EdsGetSymEdi(folio, true, &symbol, &libSymbol) != 0 ||
            iFL_EdsCreBibPtc(folio, libSymbol, POINT{0, 0}, 0, &libPoint, nullptr) != 0)
            return 1;
    } else {
        const DWORD libSymbol = name ? BG_SymLocate(library, name, nullptr, nullptr, nullptr) : 0;
        if (libSymbol == DWORD(-1)) return 1;
        libPoint = libSymbol ? BG_PtcLocate(library, libSymbol, number) : 0;
        if (libPoint == DWORD(-1)) return 1;
        if (!libPoint) return 3022;
    }
    const BYTE radius = header(folio)[fol::kRayBb];
    if (!fitsMoved(around(POINT{0, 0}, radius), pos)) return 3043;
    if (iFL_EdtCrePtc(folio, 0, libPoint, pos, out) != 0) return 1;
    storePoint(header(folio) + fol::kStVir, pos);
    return 0;
}

int createSymbol(WORD folio, WORD source, const char* name, BYTE family, const POINT& pos, DWORD* out) {
    *out = 0;
    const BYTE* h = header(folio);
    if (!h || !name) return 1;
    if (deleteCursor(folio) != 0) return 1;
    if (family > 5) return 3041;
    int status = 0;
    const DWORD libSymbol = librarySymbolFor(folio, source, name, &status);
    if (!libSymbol) return status;
    // Kept from here: a definition copied into the folio's library above stays there.
    FolioRollback kept(folio, FolioRollback::Keep::WhileEditingLibrary);
    const DWORD given = identifiersGiven(folio);
    status = kept.ready() ? placeSymbol(folio, libSymbol, family, pos, out) : 1;
    if (status) kept.restore(), setIdentifiersGiven(folio, given);
    return status;
}

int createTerminal(WORD folio, const char* name, BYTE number, const POINT& pos, DWORD* out) {
    *out = 0;
    const BYTE* h = header(folio);
    if (!h || deleteCursor(folio) != 0) return 1;
    FolioRollback kept(folio, FolioRollback::Keep::WhileEditingLibrary);
    const DWORD given = identifiersGiven(folio);
    const int status = kept.ready() ? placeTerminal(folio, name, number, pos, out) : 1;
    if (status) kept.restore(), setIdentifiersGiven(folio, given);
    return status;
}

} // namespace

bool fitsMoved(const RECT& r, const POINT& d) {
    return inRange(int64_t(r.left) + d.x) && inRange(int64_t(r.right) + d.x) && inRange(int64_t(r.top) + d.y) &&
           inRange(int64_t(r.bottom) + d.y);
}

int iFL_EdtCrePtc(WORD folio, DWORD symbol, DWORD libraryPoint, const POINT& p, DWORD* out) {
    *out = 0;
    const BYTE* h = header(folio);
    if (!h) return report(3560, 1);
    const bool edibib = inEdibib(h);
    if (!symbol && edibib && iFL_EdsGetSymEdi(folio, true, &symbol, nullptr) != 0) return report(3560, 1);
    const WORD library = u16(h + fol::kSymlib);
    BYTE number = 1, cpt = 0, position = 0;
    POINT relative{}, at = p;
    int radius = h[fol::kRayBb];
    if (symbol) {
        const BYTE* s = record(folio, symbol);
        if (!s || BG_PtcGetDef(library, libraryPoint, &number, &relative, &cpt) != 0) return report(3560, 1);
        radius = header(folio)[fol::kRayPc];
        position = s[sym::kP90] & 3;
        if (!edibib) {
            at = entityPoint(s);
            PT_Translate(&relative, 1, &at);
        }
    }
    DWORD point = 0, junction = 0;
    auto undo = [&] {
        if (point && DM_RECExi(folio, point) && !(record(folio, point)[ent::kFlags] & ent::kStandard))
            deleteEntityWithAttributes(folio, point);
        if (junction && DM_RECExi(folio, junction) && !(record(folio, junction)[ent::kFlags] & ent::kStandard))
            iFL_FolRecDel(folio, junction);
        deleteCursor(folio);
        return report(3560, 1);
    };
    if (iFL_FolRecCre(folio, kPtc, 0, &point) != 0) return undo();
    BYTE* r = record(folio, point);
    storeRect(r + ent::kRect, around(at, radius));
    storePoint(r + ent::kPoint, at);
    r[ptc::kNumber] = number, r[ptc::kCpt] = cpt;
    if (symbol && DM_RELAdd(folio, kRelSymPtc, symbol, point) != 0) return undo();
    if (createLibraryAttributes(folio, point, libraryPoint, position, edibib) != 0) return undo();
    if (iFL_FolRecCre(folio, kBou, 0, &junction) != 0) return undo();
    BYTE* j = record(folio, junction);
    storeRect(j + ent::kRect, around(at, 1));
    storePoint(j + ent::kPoint, at);
    j[bou::kType] = 0;
    if (DM_RELAdd(folio, kRelBouPtc, junction, point) != 0 || putInStandard(folio, point) != 0 ||
        putInStandard(folio, junction) != 0)
        return undo();
    *out = point;
    return 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

DWORD FL_EdtCreSym(DWORD handle, DWORD source, LPCSTR name, BYTE family, const POINT* position) {
    const WORD folio = WORD(handle);
    DWORD symbol = 0;
    const int status = position ? createSymbol(folio, WORD(source), name, family, *position, &symbol) : 1;
    if (status) report(3040, status);
    DM_Unlock(folio);
    return symbol;
}

DWORD FL_EdtCreBor(DWORD handle, LPCSTR name, BYTE number, const POINT* position) {
    const WORD folio = WORD(handle);
    DWORD point = 0;
    const int status = position ? createTerminal(folio, name, number, *position, &point) : 1;
    if (status) report(3035, status);
    DM_Unlock(folio);
    return point;
}

} // extern "C"
