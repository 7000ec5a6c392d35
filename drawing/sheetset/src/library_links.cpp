// What a folio asks of its symbol library: the library symbol behind a folio symbol, its
// name and graphic, and copying a library symbol from one folio's library into another's.
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

} // namespace

DWORD librarySymbolOf(WORD folio, DWORD symbol) {
    if (typeOf(symbol) != kSym) return DWORD(-1);
    const BYTE* r = record(folio, symbol);
    if (!r) return DWORD(-1);
    const WORD occurrence = u16(r + sym::kBib);
    if (!occurrence) return 0;
    const DWORD id = BG_SymOCCtoDWID(libraryOf(folio), occurrence);
    return id ? id : DWORD(-1);
}

int librarySymbolDefinition(WORD library, DWORD libSymbol, char* name, WORD* graphic) {
    return BG_SymGetDef(library, libSymbol, name, nullptr, graphic, nullptr, nullptr, nullptr) != 0 ? 1 : 0;
}

WORD copyLibrarySymbol(WORD source, WORD occurrence, WORD target) {
    const WORD from = libraryOf(source), to = libraryOf(target);
    const DWORD symbol = BG_SymOCCtoDWID(from, occurrence);
    const DWORD copy = symbol ? BG_SymCopy(from, symbol, to, nullptr, 1) : 0;
    return copy ? WORD(BG_SymDWIDtoOCC(to, copy)) : 0;
}

} // namespace sheetset

namespace sheetset {

int compactLibrary(WORD folio, const std::function<int()>& packZone) {
    const WORD library = libraryOf(folio);
    std::vector<DWORD> symbols;
    if (!library || !recordsOf(folio, kSym, symbols)) return 1;
    DWORD highest = 0;
    if (BG_SymOCCnbr(library, &highest) == DWORD(-1)) return 1;
    std::vector<DWORD> renumbered(highest + 1, 0);
    for (DWORD s : symbols) {
        const BYTE* r = record(folio, s);
        if (!r) return 1;
        if (WORD occurrence = u16(r + sym::kBib); occurrence && occurrence <= highest) renumbered[occurrence] = 1;
    }
    DWORD counter = 0;
    for (DWORD symbol = BG_SymGetNxt(library, 0), next = 0; symbol; symbol = next) {
        next = BG_SymGetNxt(library, symbol);
        const DWORD occurrence = BG_SymDWIDtoOCC(library, symbol);
        if (occurrence <= highest && renumbered[occurrence]) renumbered[occurrence] = ++counter;
        else if (BG_SymDelete(library, symbol) != 0) return 1;
    }
    if (BG_BibPack(library) != 0 || packZone() != 0 || !recordsOf(folio, kSym, symbols)) return 1;
    for (DWORD s : symbols) {
        BYTE* r = record(folio, s);
        if (!r) return 1;
        if (WORD occurrence = u16(r + sym::kBib); occurrence)
            put16(r + sym::kBib, occurrence <= highest ? renumbered[occurrence] : 0);
    }
    return 0;
}

} // namespace sheetset
