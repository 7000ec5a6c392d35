// Replacing the library definition of a folio symbol while keeping its wiring: the new
// definition's connection points must fall on the old ones up to one displacement, which
// the symbol then takes; its attributes follow their new library placements and its
// missing mandatory attributes are made.
#include <limits>

#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr size_t kMaxPoints = 20;

struct LibraryPoint {
    BYTE number = 0, cpt = 0;
    POINT at{};
};

int64_t squaredDistance(const POINT& a, const POINT& b) {
    const int64_t dx = int64_t(a.x) - b.x, dy = int64_t(a.y) - b.y;
    return dx * dx + dy * dy;
}

// Re-places the attributes of `owner` after its library placements (when `apply`); every
// attribute's value type must still be its library type's.
int updateAttributes(WORD folio, DWORD owner, bool apply, RECT* redraw) {
    const DWORD object = iFL_FolGetObj(folio, owner);
    std::vector<DWORD> attributes;
    if (!object || !related(folio, object, kRelObjAtt, attributes)) return report(3650, 1);
    const WORD library = u16(header(folio) + fol::kSymlib);
    for (DWORD a : attributes) {
        RECT rect = entityRect(record(folio, a));
        RC_Maximize(&rect, redraw);
        DWORD placement = 0;
        if (attributePlacement(folio, a, &placement) != 0) return report(3650, 1);
        if (!placement) continue;
        char name[8] = "";
        POINT offset{};
        BYTE bits = 0, rotation = 0, kind = 0;
        DWORD style = 0;
        if (BG_AttPosGetDef(library, placement, name, nullptr, &offset, &bits, &style, &rotation, nullptr) != 0 ||
            BG_AttTypGetDef(library, name, nullptr, nullptr, &kind, nullptr, nullptr) != 0)
            return report(3650, 1);
        if ((record(folio, a)[att::kType] & 0x0F) != kind) return report(3650, 3651);
        if (!apply) continue;
        const POINT origin = entityPoint(record(folio, owner));
        AttributeChange change;
        change.offset = &offset, change.origin = &origin, change.style = &style;
        change.characteristic = &bits, change.rotation = &rotation;
        if (modifyAttribute(folio, a, change, redraw) != 0) return report(3650, 1);
    }
    return 0;
}

// Makes the mandatory attributes of `owner` that it lacks, from its library element.
int createMissing(WORD folio, DWORD owner, DWORD element, BYTE position, RECT* redraw) {
    const WORD library = u16(header(folio) + fol::kSymlib);
    for (DWORD placement = 0; (placement = BG_AttPosGetNxt(library, element, position, placement)) != 0;) {
        char name[8] = "";
        BYTE bits = 0;
        if (BG_AttPosGetDef(library, placement, name, nullptr, nullptr, &bits, nullptr, nullptr, nullptr) != 0)
            return report(3650, 1);
        if (!(bits & kMandatory)) continue;
        const LONG existing = attributeByName(folio, owner, name);
        if (existing < 0) return report(3650, 1);
        DWORD attribute = 0;
        if (!existing && iFL_EdtCreAttribute(folio, owner, placement, 0, nullptr, false, redraw, &attribute) != 0)
            return report(3650, 1);
    }
    return 0;
}

// The connection points of a library symbol turned by `quarters` and moved to `at`.
int libraryPoints(WORD library, DWORD libSymbol, int quarters, const POINT& at, std::vector<LibraryPoint>& out) {
    out.clear();
    const POINT origin{0, 0};
    for (DWORD p = 0; (p = BG_PtcGetNxt(library, libSymbol, p)) != 0;) {
        if (out.size() == kMaxPoints) return report(3660, 5501);
        LibraryPoint lp;
        if (BG_PtcGetDef(library, p, &lp.number, &lp.at, &lp.cpt) != 0) return report(3660, 1);
        PT_Rotate90(quarters, &origin, 1, &lp.at);
        PT_Translate(&at, 1, &lp.at);
        out.push_back(lp);
    }
    return 0;
}

int updateSymbol(WORD folio, DWORD symbol, WORD source, DWORD sourceSymbol, DWORD flags, RECT* redraw) {
    const BYTE* h = header(folio);
    if (!h || typeOf(symbol) != kSym || symbol == kFrameId || !DM_RECExi(folio, symbol)) return report(3660, 1);
    const WORD library = u16(h + fol::kSymlib);
    const DWORD current = librarySymbolOf(folio, symbol);
    BYTE b0 = 0, b1 = 0, permitted = 0;
    if (current == DWORD(-1) || !current ||
        BG_SymGetDef(library, current, nullptr, nullptr, nullptr, &b0, nullptr, nullptr) != 0 ||
        BG_SymGetDef(source, sourceSymbol, nullptr, nullptr, nullptr, &b1, &permitted, nullptr) != 0)
        return report(3660, 1);
    RECT before = entityRect(record(folio, symbol));
    RC_Maximize(&before, redraw);
    const POINT at = entityPoint(record(folio, symbol));
    int p = ((record(folio, symbol)[sym::kP90] + b1 - b0) % 4 + 4) % 4;
    if (!((permitted >> p) & 1)) p = (p + 2) & 3;
    if (!((permitted >> p) & 1)) return report(3660, 3661);
    std::vector<LibraryPoint> fresh;
    std::vector<DWORD> points;
    if (libraryPoints(source, sourceSymbol, p, at, fresh) != 0) return report(3660, 1);
    if (!related(folio, symbol, kRelSymPtc, points)) return report(3660, 1);
    if (fresh.size() != points.size()) return report(3660, 3662);
    // Each new point is matched to the nearest old one; all must be off by one displacement.
    std::vector<DWORD> matched;
    POINT shift{0, 0};
    for (size_t i = 0; i < fresh.size(); ++i) {
        DWORD nearest = 0;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (DWORD q : points)
            if (const int64_t d = squaredDistance(fresh[i].at, entityPoint(record(folio, q))); d < best)
                best = d, nearest = q;
        const POINT old = entityPoint(record(folio, nearest));
        const POINT d{old.x - fresh[i].at.x, old.y - fresh[i].at.y};
        if (i == 0) shift = d;
        else if (!samePoint(d, shift)) return report(3660, 3663);
        matched.push_back(nearest);
    }
    const DWORD copy = BG_SymCopy(source, sourceSymbol, library, nullptr, 2);
    const DWORD occurrence = copy ? BG_SymDWIDtoOCC(library, copy) : 0;
    WORD graphic = 0;
    BYTE base = 0;
    if (!occurrence || BG_SymGetDef(library, copy, nullptr, nullptr, &graphic, &base, nullptr, nullptr) != 0)
        return report(3660, 1);
    for (size_t i = 0; i < matched.size(); ++i) {
        BYTE* q = record(folio, matched[i]);
        q[ptc::kNumber] = fresh[i].number, q[ptc::kCpt] = fresh[i].cpt;
    }
    BYTE* s = record(folio, symbol);
    POINT moved = at;
    PT_Translate(&shift, 1, &moved);
    RECT rect{};
    if (graphic) EG_VCompactGetRect(graphic, TRUE, &rect);
    RC_Translate(&moved, &rect);
    RC_Rotate90(p, &moved, &rect);
    put16(s + sym::kBib, occurrence);
    s[sym::kR90] = BYTE(((base & 3) + p) & 3);
    s[sym::kP90] = BYTE(p);
    unsettleEntity(folio, symbol);
    storePoint(s + ent::kPoint, moved);
    storeRect(s + ent::kRect, rect);
    RC_Maximize(&rect, redraw);
    return iFL_EdtAttUpdate(folio, symbol, flags, redraw) != 0 ? report(3660, 1) : 0;
}

} // namespace

int iFL_EdtAttUpdate(WORD folio, DWORD symbol, DWORD flags, RECT* redraw) {
    DWORD element = 0;
    BYTE position = 0;
    if (const int status = libraryElementOf(folio, symbol, &element, &position)) return report(3650, status);
    std::vector<DWORD> points;
    if (!related(folio, symbol, kRelSymPtc, points)) return report(3650, 1);
    if (updateAttributes(folio, symbol, flags & 1, redraw) != 0) return report(3650, 1);
    for (DWORD p : points)
        if (updateAttributes(folio, p, flags & 2, redraw) != 0) return report(3650, 1);
    if (createMissing(folio, symbol, element, position, redraw) != 0) return report(3650, 1);
    for (DWORD p : points) {
        DWORD libPoint = 0;
        BYTE at = 0;
        if (const int status = libraryElementOf(folio, p, &libPoint, &at)) return report(3650, status);
        if (createMissing(folio, p, libPoint, at, redraw) != 0) return report(3650, 1);
    }
    return 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_EdtSymUpdate(DWORD handle, DWORD symbol, DWORD source, DWORD sourceSymbol, DWORD flags, RECT* redraw) {
    const WORD folio = WORD(handle);
    const int status = updateSymbol(folio, symbol, WORD(source), sourceSymbol, flags, redraw);
    if (status) report(3095, 1);
    DM_Unlock(folio);
    return status ? 1 : 0;
}

} // extern "C"
