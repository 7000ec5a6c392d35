// The library's life: creation, copy, deletion, and its string table. The library owns
// its string table and every symbol graphic; a copy duplicates both.
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symbol_names.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {

// Frees every symbol graphic, then the header and string table, then the zone.
int destroyLibrary(WORD& zone) {
    if (!zone) return 1;
    std::vector<DWORD> symbols;
    int failed = symbolsWithGraphics(zone, symbols) ? 0 : 1;
    for (DWORD id : symbols) {
        BYTE* r = static_cast<BYTE*>(DM_RECAdr(zone, id));
        if (!r) continue;
        DWORD graphic = foundation::loadU16(r + sym::kGraphic);
        EG_VCompactFree(&graphic);
        putWord(r + sym::kGraphic, 0);
    }
    forgetSymbolNames(zone);
    failed |= BG_BibDataOp(zone, 2);
    failed |= DM_DatDst(1, &zone);
    return failed;
}

} // namespace symlib

using namespace symlib;

extern "C" {

WORD BG_BibCreate(void) {
    WORD zone = DM_DatCre();
    if (!zone) return report(500, 1), 0;
    if (BG_BibStruct(zone) != 0 || BG_BibDataOp(zone, 1) != 0) {
        DM_DatDst(1, &zone);
        return report(500, 1), 0;
    }
    forgetSymbolNames(zone);
    DM_Unlock(zone);
    return zone;
}

DWORD BG_BibDelete(WORD* library) {
    if (!library || !*library) return report(510, 1);
    if (destroyLibrary(*library) != 0) return report(510, 1);
    *library = 0;
    return 0;
}

WORD BG_BibCopy(DWORD library) {
    const WORD source = WORD(library);
    const int sourceTable = stringTableOf(source);
    WORD copy = sourceTable ? DM_DatCre() : 0;
    if (!copy) return report(605, 1), 0;
    if (DM_Copy(copy, source) != 0) {
        DM_DatDst(1, &copy);
        return report(605, 1), 0;
    }
    // The copied records still name the source's table and graphics: cleared before
    // anything can fail, so that a failed copy frees only what is its own.
    std::vector<DWORD> symbols;
    BYTE* header = static_cast<BYTE*>(DM_RECAdr(copy, kHeaderId));
    const bool cleared = header && symbolsWithGraphics(copy, symbols);
    if (cleared) {
        putWord(header + bib::kStringTable, 0);
        for (DWORD id : symbols) putWord(static_cast<BYTE*>(DM_RECAdr(copy, id)) + sym::kGraphic, 0);
    }
    int table = cleared ? ST_DuplicateStrTab(sourceTable) : 0;
    bool ok = table != 0;
    if (ok) putWord(static_cast<BYTE*>(DM_RECAdr(copy, kHeaderId)) + bib::kStringTable, uint16_t(table));
    for (DWORD id : symbols) {
        if (!ok) break;
        const BYTE* from = static_cast<const BYTE*>(DM_RECAdr(source, id));
        DWORD graphic = from ? EG_VCompactCopy(foundation::loadU16(from + sym::kGraphic)) : 0;
        ok = graphic != 0;
        if (ok) putWord(static_cast<BYTE*>(DM_RECAdr(copy, id)) + sym::kGraphic, uint16_t(graphic));
    }
    DM_Unlock(source);
    if (!ok) {
        if (cleared) destroyLibrary(copy);
        else DM_DatDst(1, &copy); // still names the source's table and graphics
        return report(605, 1), 0;
    }
    forgetSymbolNames(copy);
    DM_Unlock(copy);
    return copy;
}

DWORD BG_BibStrTab(DWORD library) {
    const int table = stringTableOf(WORD(library));
    DM_Unlock(WORD(library));
    return table ? DWORD(table) : (report(580, 1), 0);
}

} // extern "C"
