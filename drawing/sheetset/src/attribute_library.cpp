// Where an attribute's definition lives in the folio's library: the library element of its
// owner (the library symbol of a symbol, the library connection point of a connection
// point, the symbol named by a segment's connection type) with the rotation position its
// placements are read at, and the placement of an attribute itself.
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

int symbolElement(WORD folio, DWORD symbol, DWORD* element, BYTE* position) {
    const DWORD libSymbol = librarySymbolOf(folio, symbol);
    if (libSymbol == DWORD(-1)) return 1;
    if (!libSymbol) return 3022;
    *element = libSymbol;
    *position = record(folio, symbol)[sym::kP90] & 3;
    return 0;
}

int pointElement(WORD folio, const BYTE* h, DWORD point, DWORD* element, BYTE* position) {
    DWORD symbol = inverse(folio, point, kRelSymPtc);
    if (!symbol && inEdibib(h) && iFL_EdsGetSymEdi(folio, false, &symbol, nullptr) != 0) return 1;
    if (!symbol) return 3022;
    DWORD libSymbol = 0;
    if (const int status = symbolElement(folio, symbol, &libSymbol, position)) return status;
    const DWORD found = BG_PtcLocate(u16(header(folio) + fol::kSymlib), libSymbol, record(folio, point)[ptc::kNumber]);
    if (found == DWORD(-1)) return 1;
    if (!found) return 3022;
    *element = found;
    return 0;
}

int segmentElement(WORD folio, const BYTE* h, DWORD segment, DWORD* element, BYTE* position) {
    const BYTE* r = record(folio, segment);
    const BYTE shape = r[seg::kR90];
    const BYTE* type = r[seg::kType] ? iFL_FolSigDefine(folio, r[seg::kType], nullptr, nullptr) : nullptr;
    if (!type) return r[seg::kType] ? 1 : 0;
    char name[8] = "";
    if (const WORD atom = u16(type + sig::kName)) ST_GetStrTab(u16(h + fol::kStrTab), atom, sizeof name, name);
    if (!name[0]) return 0;
    const DWORD found = BG_SymLocate(u16(header(folio) + fol::kSymlib), name, nullptr, nullptr, nullptr);
    if (found == DWORD(-1)) return 1;
    *element = found;
    *position = (shape & seg::kCableBits) ? 0 : BYTE(shape & 7);
    return 0;
}

} // namespace

int libraryElementOf(WORD folio, DWORD owner, DWORD* element, BYTE* position) {
    *element = 0;
    *position = 0;
    const BYTE* h = header(folio);
    if (!h || !DM_RECExi(folio, owner)) return 1;
    switch (typeOf(owner)) {
    case kSym: return symbolElement(folio, owner, element, position);
    case kPtc: return pointElement(folio, h, owner, element, position);
    case kSeg: return segmentElement(folio, h, owner, element, position);
    default: return 0;
    }
}

int attributePlacement(WORD folio, DWORD attribute, DWORD* placement) {
    *placement = 0;
    const BYTE* r = typeOf(attribute) == kAtt ? record(folio, attribute) : nullptr;
    const BYTE* h = header(folio);
    const DWORD owner = r ? entityOf(folio, inverse(folio, attribute, kRelObjAtt)) : 0;
    if (!r || !h || !owner) return 1;
    char name[8] = "";
    ST_GetStrTab(u16(h + fol::kStrTab), u16(r + att::kName), sizeof name, name);
    DWORD element = 0;
    BYTE position = 0;
    const int status = libraryElementOf(folio, owner, &element, &position);
    if (status == 1) return 1;
    if (!element) return 0;
    const DWORD found = BG_AttPosLocate(u16(header(folio) + fol::kSymlib), element, name, 0, position);
    if (found == DWORD(-1)) return 1;
    *placement = found;
    return 0;
}

} // namespace sheetset
