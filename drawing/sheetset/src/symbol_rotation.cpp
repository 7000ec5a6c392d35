// Turning a symbol to another of its library's permitted positions, with its attributes
// (to their library placements for the new position) and its connection points and their
// junctions, as long as no wire holds one of its points.
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr BYTE kNext = 0xFF;

// Bit n of a permitted-positions byte (n = 0..3); -1 for any other n.
int positionBit(BYTE permitted, int n) { return n >= 0 && n <= 3 ? (permitted >> n) & 1 : -1; }

void addTurnedRect(const BYTE* r, RECT* redraw) {
    const RECT rect = entityRect(r);
    RC_Maximize(&rect, redraw);
}

// Turns an entity's point and rectangle about `centre`.
void turnEntity(BYTE* r, int quarters, const POINT& centre) {
    POINT at = entityPoint(r);
    RECT rect = entityRect(r);
    PT_Rotate90(quarters, &centre, 1, &at);
    RC_Rotate90(quarters, &centre, &rect);
    storePoint(r + ent::kPoint, at);
    storeRect(r + ent::kRect, rect);
}

// Whether a wire holds the junction of a connection point (a segment ends on it or a bus
// bar carries it); -1 on failure.
int wired(WORD folio, DWORD junction) {
    const DWORD object = firstRelated(folio, junction, kRelBouObj);
    if (!object) return -1;
    return firstRelated(folio, object, kRelObgSeg) || firstRelated(folio, object, kRelObdSeg) ||
           inverse(folio, junction, kChainSegXxx);
}

// Whether every connection point of the symbol may turn: its junction unwired and holding
// only that point. -1 on failure.
int pointsFree(WORD folio, const std::vector<DWORD>& points) {
    for (DWORD p : points) {
        const DWORD junction = inverse(folio, p, kRelBouPtc);
        if (!junction) continue;
        std::vector<DWORD> held;
        const int w = wired(folio, junction);
        if (w < 0 || !related(folio, junction, kRelBouPtc, held)) return -1;
        if (w || held.size() != 1) return 0;
    }
    return 1;
}

int attributesOf(WORD folio, DWORD owner, std::vector<DWORD>& out) {
    const DWORD object = iFL_FolGetObj(folio, owner);
    return object && related(folio, object, kRelObjAtt, out) ? 0 : 1;
}

int iFL_EdtRotPtc(WORD folio, const POINT& centre, int from, int to, DWORD point, RECT* redraw) {
    const DWORD junction = inverse(folio, point, kRelBouPtc);
    if (junction) {
        const int w = wired(folio, junction);
        if (w < 0) return report(3570, 1);
        if (w) return report(3570, 3571);
    }
    BYTE* r = record(folio, point);
    if (!r) return report(3570, 1);
    addTurnedRect(r, redraw);
    turnEntity(r, to - from, centre);
    const POINT at = entityPoint(r);
    addTurnedRect(r, redraw);
    if (junction) {
        unsettleEntity(folio, junction);
        turnEntity(record(folio, junction), to - from, centre);
    }
    std::vector<DWORD> attributes;
    if (attributesOf(folio, point, attributes) != 0) return report(3570, 1);
    for (DWORD a : attributes)
        if (iFL_EdtRotAtt(folio, at, from, to, a, redraw) != 0) return report(3570, 1);
    return 0;
}

} // namespace

int iFL_EdtRotAtt(WORD folio, const POINT& centre, int from, int to, DWORD attribute, RECT* redraw) {
    const BYTE* h = header(folio);
    BYTE* r = typeOf(attribute) == kAtt ? record(folio, attribute) : nullptr;
    if (!h || !r) return report(3565, 1);
    const bool edibib = inEdibib(h);
    if ((r[att::kType] & att::kFixed) && !edibib) return 0;
    addTurnedRect(r, redraw);
    DWORD placement = 0;
    if (attributePlacement(folio, attribute, &placement) != 0) return report(3565, 1);
    r = record(folio, attribute);
    if (!placement) {
        turnEntity(r, to - from, centre);
        r[att::kR90] = BYTE((r[att::kR90] + ((to - from) & 3)) & 3);
    } else {
        // The placement of the new position (the attribute's own when it has none there).
        const WORD library = u16(h + fol::kSymlib);
        DWORD element = 0;
        BYTE kind = 0, position = 0;
        if (BG_AttGetParent(library, placement, &element, &kind) != 0) return report(3565, 1);
        char name[8] = "";
        if (BG_AttPosGetDef(library, placement, name, nullptr, nullptr, nullptr, nullptr, nullptr, &position) != 0)
            return report(3565, 1);
        DWORD target = BG_AttPosLocate(library, element, name, 0, BYTE(to));
        if (target == DWORD(-1)) return report(3565, 1);
        if (!target) target = BG_AttLocate(library, element, name);
        POINT offset{};
        BYTE rotation = 0;
        if (!target || target == DWORD(-1) ||
            BG_AttPosGetDef(library, target, nullptr, nullptr, &offset, nullptr, nullptr, &rotation, nullptr) != 0)
            return report(3565, 1);
        PT_Translate(&centre, 1, &offset);
        r = record(folio, attribute);
        storePoint(r + ent::kPoint, offset);
        r[att::kR90] = rotation;
    }
    if (attributeRect(folio, attribute) != 0) return report(3565, 1);
    addTurnedRect(record(folio, attribute), redraw);
    return 0;
}

int rotateSymbol(WORD folio, DWORD symbol, bool check, BYTE* position, RECT* redraw) {
    const BYTE wanted = *position;
    *position = kNext;
    const BYTE* h = header(folio);
    const BYTE* s = typeOf(symbol) == kSym && symbol != kFrameId && DM_RECExi(folio, symbol) ? record(folio, symbol)
                                                                                            : nullptr;
    if (!h || !s) return report(3090, 1501);
    const DWORD libSymbol = librarySymbolOf(folio, symbol);
    BYTE permitted = 0, code = 0;
    if (libSymbol == DWORD(-1) || !libSymbol ||
        BG_SymGetDef(u16(h + fol::kSymlib), libSymbol, nullptr, nullptr, nullptr, nullptr, &permitted, &code) != 0)
        return report(3090, 1);
    if (check && (code & 1)) return 0;
    if (wanted != kNext && wanted > 3) return report(3090, 1);
    s = record(folio, symbol);
    const int current = s[sym::kP90] & 3;
    const BYTE family = s[sym::kFamily];
    const bool crossReference = family >= 2 && family <= 4;
    int target = -1;
    if (wanted == kNext) {
        for (int k = 1; k <= 3 && target < 0; ++k)
            if (positionBit(permitted, (current + k) & 3) == 1) target = (current + k) & 3;
        if (target < 0) return 0;
    } else if (positionBit(permitted, wanted) != 1) {
        return report(3090, 3091);
    } else {
        target = wanted;
    }
    std::vector<DWORD> points, attributes;
    if (!related(folio, symbol, kRelSymPtc, points) || attributesOf(folio, symbol, attributes) != 0)
        return report(3090, 1);
    if (!crossReference) {
        const int free = pointsFree(folio, points);
        if (free < 0) return report(3090, 1);
        if (!free) return 0;
    }
    addTurnedRect(record(folio, symbol), redraw);
    const POINT centre = entityPoint(record(folio, symbol));
    for (DWORD a : attributes)
        if (iFL_EdtRotAtt(folio, centre, current, target, a, redraw) != 0) return report(3090, 1);
    if (!crossReference)
        for (DWORD p : points)
            if (iFL_EdtRotPtc(folio, centre, current, target, p, redraw) != 0) return report(3090, 1);
    BYTE* w = record(folio, symbol);
    RECT rect = entityRect(w);
    RC_Rotate90(target - current, &centre, &rect);
    unsettleEntity(folio, symbol);
    storeRect(w + ent::kRect, rect);
    w[sym::kR90] = BYTE(((w[sym::kR90] - current + target) % 4 + 4) % 4);
    w[sym::kP90] = BYTE(target);
    *position = BYTE(target);
    addTurnedRect(w, redraw);
    return 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_EdtRotSym(DWORD handle, DWORD symbol, BYTE* position, RECT* redraw) {
    const WORD folio = WORD(handle);
    const int status = position ? rotateSymbol(folio, symbol, false, position, redraw) : report(3090, 1);
    DM_Unlock(folio);
    return status;
}

} // extern "C"
