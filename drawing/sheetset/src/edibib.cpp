// A folio in EDIBIB mode edits one symbol of its own library: the symbol in edition is the
// folio's only symbol besides the page frame. New points and attributes are made in the
// library first; after every change the folio's content is written back: point numbers,
// bytes and places, attributes' places, styles, rotations and values (places only while
// the symbol stands in position 0).
#include <algorithm>

#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr DWORD kMandatoryMark = 0x100, kHiddenMark = 0x800, kRotationBits = 0x00F00000;
constexpr int kMaxPointNumber = 99;

int refused(const char* operation) {
    MSG_Debug("%s : Refus\xe9\n", operation);
    return 1;
}

WORD editedLibraryOf(WORD folio) { return u16(header(folio) + fol::kSymlib); }

// An attribute's style words with the high nibble of its rotation byte in bits 20-23.
DWORD styleOf(const BYTE* a) {
    return (DWORD(u16(a + att::kStyle2)) << 16 | u16(a + att::kStyle)) | (DWORD(a[att::kR90] & 0xF0) << 16);
}

// Whether the layout may be written back: the symbol in edition stands in position 0.
bool layoutWritable(WORD folio) {
    DWORD symbol = 0;
    if (iFL_EdsGetSymEdi(folio, true, &symbol, nullptr) != 0) return refused("iFL_EdsCanModLog"), false;
    if (record(folio, symbol)[sym::kP90] != 0) {
        MSG_Debug("Le symbole doit \xeatre en position 0\n");
        return refused("iFL_EdsCanModLog"), false;
    }
    return true;
}

// The attribute's value as the library default of its placement; 0 or 1.
int storeDefault(WORD folio, const BYTE* a, DWORD placement) {
    const WORD library = editedLibraryOf(folio);
    const uint32_t value = u32(a + att::kValue);
    switch (a[att::kType] & 0x0F) {
    case 1: {
        char text[80] = "";
        if (value & 0xFFFF) ST_GetStrTab(u16(header(folio) + fol::kStrTab), value & 0xFFFF, 80, text);
        return BG_AttSetStrDef(library, 0, nullptr, placement, text) != 0;
    }
    case 2: return BG_AttSetLngDef(library, 0, nullptr, placement, LONG(int32_t(value))) != 0;
    case 3: {
        float f = 0;
        std::memcpy(&f, &value, sizeof f);
        return BG_AttSetFltDef(library, 0, nullptr, placement, f) != 0;
    }
    default: MSG_Debug("Type attribut (%d) : INCONNU\n", int(a[att::kType] & 0x0F)); return 0;
    }
}

// Writes the attributes of a folio entity into the placements of its library element at
// `position`; a placement whose attribute the entity lost is deleted.
int iFL_EdsSyncAttr(WORD folio, BYTE position, DWORD entity, DWORD element, RECT* redraw) {
    const WORD library = editedLibraryOf(folio);
    std::vector<DWORD> placements;
    for (DWORD p = 0; (p = BG_AttPosGetNxt(library, element, position, p)) != 0;) placements.push_back(p);
    for (DWORD placement : placements) {
        char name[8] = "";
        POINT offset{};
        BYTE bits = 0, rotation = 0;
        DWORD style = 0;
        if (BG_AttPosGetDef(library, placement, name, nullptr, &offset, &bits, &style, &rotation, nullptr) != 0)
            return refused("iFL_EdsSyncAttr");
        style = (style & ~kRotationBits) | (DWORD(rotation & 0xF0) << 16);
        rotation &= 0x0F;
        const LONG found = attributeByName(folio, entity, name);
        if (found < 0) return refused("iFL_EdsSyncAttr");
        if (!found) {
            if (BG_AttDelete(library, placement) != 0) return refused("iFL_EdsSyncAttr");
            continue;
        }
        const DWORD attribute = DWORD(found);
        const BYTE* a = record(folio, attribute);
        const POINT at = entityPoint(a), base = entityPoint(record(folio, entity));
        POINT shift{at.x - base.x, at.y - base.y};
        BYTE turn = a[att::kR90];
        const DWORD unmarked = styleOf(a) & ~(kMandatoryMark | kHiddenMark);
        DWORD libraryStyle = style;
        if (!samePoint(shift, offset) || unmarked != style || (turn & 0x0F) != rotation) {
            BYTE alignment = BYTE((unmarked >> 12) & 3);
            if (BG_AttPosModify(library, placement, &shift, &alignment, &turn) != 0) return refused("iFL_EdsSyncAttr");
            if (position == 0) {
                if (BG_AttModify(library, placement, nullptr, unmarked & ~kRotationBits) != 0)
                    return refused("iFL_EdsSyncAttr");
                libraryStyle = unmarked;
            }
        }
        DWORD marked = libraryStyle & ~kRotationBits;
        if (bits & kMandatory) marked |= kMandatoryMark;
        if ((bits & 12) != 12) marked |= kHiddenMark;
        a = record(folio, attribute);
        if (marked != (DWORD(u16(a + att::kStyle2)) << 16 | u16(a + att::kStyle))) {
            RECT rect = entityRect(a);
            RC_Maximize(&rect, redraw);
            BYTE* w = record(folio, attribute);
            put16(w + att::kStyle, marked & 0xFFFF), put16(w + att::kStyle2, marked >> 16);
            if (attributeRect(folio, attribute) != 0) return refused("iFL_EdsSyncAttr");
            rect = entityRect(record(folio, attribute));
            RC_Maximize(&rect, redraw);
        }
        if (storeDefault(folio, record(folio, attribute), placement) != 0) return refused("iFL_EdsSyncAttr");
    }
    return 0;
}

} // namespace

int iFL_EdsGetSymEdi(WORD folio, bool required, DWORD* symbol, DWORD* librarySymbol) {
    *symbol = 0;
    if (librarySymbol) *librarySymbol = 0;
    const BYTE* h = header(folio);
    if (!h || !inEdibib(h)) {
        MSG_Debug("Le folio n'est pas en mode EDIBIB\n");
        return refused("iFL_EdsGetSymEdi");
    }
    std::vector<DWORD> symbols;
    if (!recordsOf(folio, kSym, symbols)) return refused("iFL_EdsGetSymEdi");
    DWORD found = 0;
    for (DWORD s : symbols) {
        if (s == kFrameId) continue;
        if (found) {
            MSG_Debug("Plusieurs symboles en cours d'\xe9" "dition ???\n");
            return refused("iFL_EdsGetSymEdi");
        }
        found = s;
    }
    if (!found) {
        if (!required) return 0;
        MSG_Debug("Pas de symbole en cours d'\xe9" "dition !!!\n");
        return refused("iFL_EdsGetSymEdi");
    }
    if (librarySymbol) {
        const DWORD libSymbol = librarySymbolOf(folio, found);
        if (!libSymbol || libSymbol == DWORD(-1)) return refused("iFL_EdsGetSymEdi");
        *librarySymbol = libSymbol;
    }
    *symbol = found;
    return 0;
}

int iFL_EdsCreBibAtt(WORD folio, DWORD element, const char* name, const POINT& offset, DWORD* placement) {
    if (placement) *placement = 0;
    if (!element || !layoutWritable(folio)) return refused("iFL_EdsCreBibAtt");
    const WORD library = editedLibraryOf(folio);
    POINT at = offset;
    const DWORD attribute = BG_AttCreate(library, element, name, nullptr, 3, 0, &at);
    const DWORD found = attribute ? BG_AttPosLocate(library, 0, nullptr, attribute, 0) : 0;
    if (!found || found == DWORD(-1)) return refused("iFL_EdsCreBibAtt");
    if (placement) *placement = found;
    return 0;
}

int iFL_EdsCreBibPtc(WORD folio, DWORD librarySymbol, const POINT& p, BYTE cpt, DWORD* out, BYTE* number) {
    if (out) *out = 0;
    if (!layoutWritable(folio)) return refused("iFL_EdsCreBibPtc");
    const WORD library = editedLibraryOf(folio);
    int n = 1;
    for (; n <= kMaxPointNumber; ++n) {
        const DWORD found = BG_PtcLocate(library, librarySymbol, BYTE(n));
        if (found == DWORD(-1)) return refused("iFL_EdsCreBibPtc");
        if (!found) break;
    }
    if (n > kMaxPointNumber) {
        MSG_Debug("Plus de %d points de connexion ???\n", kMaxPointNumber + 1);
        return refused("iFL_EdsCreBibPtc");
    }
    POINT at = p;
    const DWORD created = BG_PtcCreate(library, librarySymbol, BYTE(n), &at, cpt);
    if (!created) return refused("iFL_EdsCreBibPtc");
    if (out) *out = created;
    if (number) *number = BYTE(n);
    return 0;
}

int iFL_EdsLinkAll(WORD folio, bool renumber) {
    DWORD symbol = 0, libSymbol = 0;
    std::vector<DWORD> points;
    if (iFL_EdsGetSymEdi(folio, true, &symbol, &libSymbol) != 0 || !recordsOf(folio, kPtc, points))
        return refused("iFL_EdsLinkAll");
    // A point that repeats the number of one seen before it (a copy) takes a new number.
    std::vector<BYTE> seen;
    for (DWORD p : points) {
        if (!inverse(folio, p, kRelSymPtc) && DM_RELAdd(folio, kRelSymPtc, symbol, p) != 0)
            return refused("iFL_EdsLinkAll");
        BYTE number = record(folio, p)[ptc::kNumber];
        if (renumber && std::find(seen.begin(), seen.end(), number) != seen.end()) {
            if (iFL_EdsCreBibPtc(folio, libSymbol, POINT{0, 0}, record(folio, p)[ptc::kCpt], nullptr, &number) != 0)
                return refused("iFL_EdsLinkAll");
            record(folio, p)[ptc::kNumber] = number;
        }
        seen.push_back(number);
    }
    return 0;
}

int iFL_EdsSynchron(WORD folio, RECT* redraw) {
    DWORD symbol = 0, libSymbol = 0;
    if (iFL_EdsGetSymEdi(folio, false, &symbol, nullptr) != 0) return refused("iFL_EdsSynchron");
    if (!symbol) return 0;
    if (iFL_EdsGetSymEdi(folio, false, &symbol, &libSymbol) != 0) return refused("iFL_EdsSynchron");
    const WORD library = editedLibraryOf(folio);
    const BYTE position = record(folio, symbol)[sym::kP90];
    std::vector<DWORD> libraryPoints, points;
    for (DWORD p = 0; (p = BG_PtcGetNxt(library, libSymbol, p)) != 0;) libraryPoints.push_back(p);
    if (!related(folio, symbol, kRelSymPtc, points)) return refused("iFL_EdsSynchron");
    for (DWORD lp : libraryPoints) {
        BYTE number = 0, cpt = 0;
        POINT relative{};
        if (BG_PtcGetDef(library, lp, &number, &relative, &cpt) != 0) return refused("iFL_EdsSynchron");
        DWORD point = 0;
        for (DWORD p : points)
            if (!point && record(folio, p)[ptc::kNumber] == number) point = p;
        if (!point) {
            if (BG_PtcDelete(library, lp) != 0) return refused("iFL_EdsSynchron");
            continue;
        }
        BYTE* r = record(folio, point);
        if (r[ptc::kCpt] != cpt) {
            r[ptc::kCpt] = cpt;
            const RECT rect = entityRect(r);
            RC_Maximize(&rect, redraw);
        }
        const POINT at = entityPoint(record(folio, point)), base = entityPoint(record(folio, symbol));
        POINT shift{at.x - base.x, at.y - base.y};
        if (position == 0 && !samePoint(shift, relative) && BG_PtcModify(library, lp, nullptr, &shift, nullptr) != 0)
            return refused("iFL_EdsSynchron");
        if (iFL_EdsSyncAttr(folio, position, point, lp, redraw) != 0) return refused("iFL_EdsSynchron");
    }
    return iFL_EdsSyncAttr(folio, position, symbol, libSymbol, redraw) != 0 ? refused("iFL_EdsSynchron") : 0;
}

} // namespace sheetset
