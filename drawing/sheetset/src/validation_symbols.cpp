// The validation rules of the symbols of the STANDARD: no symbol on another (but for the
// single-line joins of exactly one point), a wire crossed only on the symbol's points and
// in its direction (the symbol turned to fit when it may), a black box's wires ending on
// its terminals, and a cross-reference ending exactly one wire, turned to follow it.
#include "symlib/symlib.h"
#include "validation_rules.h"

namespace sheetset::validation {
namespace {

// A class code with this bit: the symbol cannot be put across a wire.
constexpr BYTE kCannotCut = 2;

std::vector<POINT> pointsOf(WORD folio, const std::vector<DWORD>& points) {
    std::vector<POINT> out;
    for (DWORD p : points) out.push_back(entityPoint(record(folio, p)));
    return out;
}

// Whether a segment's direction and the symbol's drawing rotation disagree.
bool crosswise(const BYTE* segment, const BYTE* symbol) {
    const BYTE direction = segment[seg::kR90] & 7, r90 = symbol[sym::kR90] & 3;
    return (direction == 1 && (r90 == 0 || r90 == 2)) || (direction == 0 && (r90 == 1 || r90 == 3));
}

// Symbols over symbols: forbidden in developed and EDIBIB mode; in single-line mode two
// symbols may share exactly one point. 0, or 1 on failure.
int overlapRule(WORD folio, DWORD symbol, const RECT& logical) {
    std::vector<DWORD> mine;
    if (!related(folio, symbol, kRelSymPtc, mine)) return report(5535, 1);
    const bool singleLine = u16(header(folio) + fol::kMode) & 1;
    bool met = false, paired = false, loose = false;
    for (size_t i : tableCandidates(logical)) {
        const DWORD other = cuttingObjects()[i];
        if (!other || typeOf(other) != kSym || other == symbol || !DM_RECExi(folio, other)) continue;
        RECT theirs{};
        if (iFL_SvaLogSymRct(folio, other, &theirs) != 0) return report(5535, 1);
        if (!RC_Intersect(&theirs, &logical)) continue;
        if (!singleLine) return invalid(folio, symbol, "SYMBOLE sur SYMBOLE interdit en mode DEVELOPPE\n");
        MSG_Debug("Intersection SYM/SYM unifilaire\n");
        met = true;
        std::vector<DWORD> points;
        if (!related(folio, other, kRelSymPtc, points)) return report(5535, 1);
        const std::vector<POINT> at = pointsOf(folio, points);
        int pairs = 0;
        for (DWORD p : mine) {
            const POINT here = entityPoint(record(folio, p));
            for (const POINT& there : at) pairs += samePoint(here, there);
            std::vector<DWORD> held;
            const DWORD junction = inverse(folio, p, kRelBouPtc);
            if (junction && !related(folio, junction, kRelBouPtc, held)) return report(5535, 1);
            if (!junction || held.size() < 2) loose = true;
        }
        if (pairs > 1) return invalid(folio, symbol, "Connexion SYM/SYM avec plus de UN PTC\n");
        paired |= pairs == 1;
    }
    if (met && !paired && loose) return invalid(folio, symbol, "Intersection franche SYM/SYM en UNIFILAIRE\n");
    return 0;
}

int blackBoxRule(WORD folio, DWORD box) {
    const RECT rect = entityRect(record(folio, box));
    if (rect.right < rect.left || rect.top < rect.bottom)
        return invalid(folio, box, "Rectangle BtNoire INVERSE...\n");
    std::vector<DWORD> terminals;
    if (!related(folio, box, kRelSymPtc, terminals)) return report(5520, 1);
    const std::vector<POINT> at = pointsOf(folio, terminals);
    RECT grown{};
    RC_Inflate(1, &rect, &grown);
    for (DWORD s : tableMeeting(folio, kSeg, grown)) {
        POINT ends[2];
        if (iFL_SegGetExt(folio, s, &ends[0], &ends[1], nullptr) != 0) return report(5520, 1);
        for (const POINT& end : ends) {
            if (!PT_IsInRect(&end, &rect)) continue;
            bool onTerminal = false;
            for (const POINT& t : at) onTerminal |= samePoint(t, end);
            if (!onTerminal) return invalid(folio, box, "Pas de Borne de BtNoire trouv\xe9" "e s/ ext. SEGCON\n");
        }
        if (!isCable(record(folio, s)) && RC_RctCutSeg(&rect, &ends[0], &ends[1]))
            return invalid(folio, box, "SEGCON touchant BtNoire de mani\xe8re incorrecte\n");
    }
    return 0;
}

int crossReferenceRule(WORD folio, DWORD symbol) {
    const DWORD object = iFL_FolGetObj(folio, symbol);
    std::vector<DWORD> starting, ending;
    if (!object || !related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending))
        return report(5525, 1);
    size_t n = starting.size() + ending.size();
    const RECT rect = entityRect(record(folio, symbol));
    for (DWORD s : tableMeeting(folio, kSeg, rect)) {
        const BYTE* sr = record(folio, s);
        if (isCable(sr)) continue;
        POINT first{}, second{};
        if (iFL_SegGetExt(folio, s, &first, &second, nullptr) != 0) return report(5525, 1);
        const BYTE* r = record(folio, symbol);
        const POINT at = entityPoint(r);
        const bool atFirst = samePoint(first, at);
        if (!atFirst && !samePoint(second, at)) continue;
        int q = (atFirst ? 2 : 0) - (r[sym::kR90] & 3) + (record(folio, s)[seg::kR90] & 7) + (r[sym::kP90] & 3);
        if (q < 0) q += 4;
        if (q > 3) q -= 4;
        if (n == 0 && q != (r[sym::kP90] & 3)) {
            // A position the library does not permit makes the place invalid, not the
            // whole operation a failure.
            BYTE permitted = 0;
            const DWORD libSymbol = librarySymbolOf(folio, symbol);
            if (!libSymbol || libSymbol == DWORD(-1) ||
                BG_SymGetDef(u16(header(folio) + fol::kSymlib), libSymbol, nullptr, nullptr, nullptr, nullptr,
                             &permitted, nullptr) != 0)
                return report(5525, 1);
            if (!((permitted >> q) & 1)) return invalid(folio, symbol, "Rotation SYMBOLE insuffisante\n");
            BYTE position = BYTE(q);
            if (rotateSymbol(folio, symbol, false, &position, nullptr) != 0) return report(5525, 1);
        }
        ++n;
    }
    return n == 1 ? 0 : invalid(folio, symbol, "Plusieurs SEGCONS sur RENVOI\n");
}

// A symbol over the ordinary wires it meets.
int wireRule(WORD folio, DWORD symbol, BYTE classCode, bool autoRotate, RECT logical) {
    bool turned = false;
    for (DWORD s : tableMeeting(folio, kSeg, logical)) {
        const BYTE* sr = record(folio, s);
        if (isCable(sr)) continue;
        POINT a{}, b{};
        if (iFL_SegGetExt(folio, s, &a, &b, nullptr) != 0) return report(5535, 1);
        if (samePoint(a, b)) return report(5535, 3596);
        sr = record(folio, s);
        const bool grouped = record(folio, symbol)[ent::kFlags] & ent::kGrouped;
        if (crosswise(sr, record(folio, symbol)) && !isBusBar(sr) && !grouped && autoRotate && !turned) {
            BYTE position = 0xFF;
            if (rotateSymbol(folio, symbol, true, &position, nullptr) != 0 ||
                iFL_SvaLogSymRct(folio, symbol, &logical) != 0)
                return report(5535, 1);
            turned = true;
            if (crosswise(record(folio, s), record(folio, symbol)))
                return invalid(folio, symbol, "Rotation SYMBOLE insuffisante\n");
        }
        clearFlag(folio, symbol, ent::kConnected);
        sr = record(folio, s);
        if ((sr[ent::kFlags] & ent::kGrouped) || (classCode & kCannotCut))
            return invalid(folio, symbol, "Symbole incapable de couper SEGCON...\n");
        std::vector<DWORD> points;
        if (!related(folio, symbol, kRelSymPtc, points)) return report(5535, 1);
        int on = 0;
        for (const POINT& p : pointsOf(folio, points)) on += PT_PntOnSeg(&p, &a, &b);
        if (isBusBar(record(folio, s)) ? on != 1 : on < 1) return invalid(folio, symbol, "PTCON mal plac\xe9...\n");
        setFlag(folio, symbol, ent::kConnected);
    }
    return 0;
}

} // namespace

int symbolRule(WORD folio, DWORD symbol, int code, bool autoRotate) {
    (void)code;
    MSG_Debug("DEBUT Validation symbole...\n");
    RECT logical{};
    if (iFL_SvaLogSymRct(folio, symbol, &logical) != 0) return report(5535, 1);
    const DWORD libSymbol = librarySymbolOf(folio, symbol);
    BYTE classCode = 0;
    if (libSymbol == DWORD(-1) ||
        (libSymbol && BG_SymGetDef(u16(header(folio) + fol::kSymlib), libSymbol, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, &classCode) != 0))
        return report(5535, 1);
    if (overlapRule(folio, symbol, logical) != 0) return report(5535, 1);
    if (record(folio, symbol)[ent::kFlags] & ent::kInvalid) return 0;
    switch (record(folio, symbol)[sym::kFamily]) {
    case 1: return blackBoxRule(folio, symbol);
    case 2:
    case 3:
    case 4: return crossReferenceRule(folio, symbol);
    default: return wireRule(folio, symbol, classCode, autoRotate, logical);
    }
}

} // namespace sheetset::validation
