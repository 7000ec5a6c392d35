// What a folio asks of its symbol library: the library symbol behind a folio symbol, its
// name and graphic, and copying a library symbol from one folio's library into another's.
#include "symlib/symlib.h"
#include "sheetset_internal.h"

// Symbol exports of the library, bound when present.
extern "C" {
DWORD BG_SymOCCtoDWID(DWORD library, WORD occurrence) __attribute__((weak));
WORD BG_SymDWIDtoOCC(DWORD library, DWORD symbol) __attribute__((weak));
DWORD BG_SymGetDef(DWORD library, DWORD symbol, char* name, char* label, WORD* graphic, BYTE* orientation,
                   BYTE* active, BYTE* classCode) __attribute__((weak));
DWORD BG_SymCopy(DWORD source, DWORD symbol, DWORD target, LPCSTR newName, DWORD flags) __attribute__((weak));
}

namespace sheetset {
namespace {

WORD libraryOf(WORD folio) {
    const BYTE* h = header(folio);
    return h ? u16(h + fol::kSymlib) : 0;
}

} // namespace

DWORD librarySymbolOf(WORD folio, DWORD symbol) {
    if (typeOf(symbol) != kSym) return DWORD(-1);
    const BYTE* r = record(folio, symbol);
    if (!r) return DWORD(-1);
    const WORD occurrence = u16(r + sym::kBib);
    if (!occurrence) return 0;
    if (!BG_SymOCCtoDWID) return DWORD(-1);
    const DWORD id = BG_SymOCCtoDWID(libraryOf(folio), occurrence);
    return id ? id : DWORD(-1);
}

int librarySymbolDefinition(WORD library, DWORD libSymbol, char* name, WORD* graphic) {
    if (!BG_SymGetDef) return 1;
    return BG_SymGetDef(library, libSymbol, name, nullptr, graphic, nullptr, nullptr, nullptr) != 0 ? 1 : 0;
}

WORD copyLibrarySymbol(WORD source, WORD occurrence, WORD target) {
    if (!BG_SymOCCtoDWID || !BG_SymCopy || !BG_SymDWIDtoOCC) return 0;
    const WORD from = libraryOf(source), to = libraryOf(target);
    const DWORD symbol = BG_SymOCCtoDWID(from, occurrence);
    const DWORD copy = symbol ? BG_SymCopy(from, symbol, to, nullptr, 1) : 0;
    return copy ? BG_SymDWIDtoOCC(to, copy) : 0;
}

} // namespace sheetset

extern "C" {
DWORD BG_SymGetNxt(DWORD library, DWORD previous) __attribute__((weak));
DWORD BG_SymDelete(DWORD library, DWORD symbol) __attribute__((weak));
LONG BG_SymOCCnbr(DWORD library, DWORD* highest) __attribute__((weak));
DWORD BG_BibPack(DWORD library) __attribute__((weak));
}

namespace sheetset {

int compactLibrary(WORD folio, const std::function<int()>& packZone) {
    const WORD library = libraryOf(folio);
    std::vector<DWORD> symbols;
    if (!library || !recordsOf(folio, kSym, symbols)) return 1;
    if (!BG_SymOCCnbr || !BG_SymGetNxt || !BG_SymDelete || !BG_BibPack || !BG_SymDWIDtoOCC)
        return packZone(); // a library without symbol exports holds no symbol to drop
    DWORD highest = 0;
    if (BG_SymOCCnbr(library, &highest) < 0) return 1;
    std::vector<DWORD> renumbered(highest + 1, 0);
    for (DWORD s : symbols) {
        const BYTE* r = record(folio, s);
        if (!r) return 1;
        if (WORD occurrence = u16(r + sym::kBib); occurrence && occurrence <= highest) renumbered[occurrence] = 1;
    }
    DWORD counter = 0;
    for (DWORD symbol = BG_SymGetNxt(library, 0), next = 0; symbol; symbol = next) {
        next = BG_SymGetNxt(library, symbol);
        const WORD occurrence = BG_SymDWIDtoOCC(library, symbol);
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
