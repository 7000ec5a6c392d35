// A folio in EDIBIB mode edits one symbol of its own library: the symbol in edition is the
// folio's only symbol besides the page frame.
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

int refused(const char* operation) {
    MSG_Debug("%s : Refus\xe9\n", operation);
    return 1;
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

int iFL_EdsCreBibAtt(WORD, DWORD, const char*, const POINT&, DWORD*) { return refused("iFL_EdsCreBibAtt"); }

int iFL_EdsCreBibPtc(WORD, DWORD, const POINT&, BYTE, DWORD*, BYTE*) { return refused("iFL_EdsCreBibPtc"); }

int iFL_EdsLinkAll(WORD, bool) { return refused("iFL_EdsLinkAll"); }

int iFL_EdsSynchron(WORD, RECT*) { return refused("iFL_EdsSynchron"); }

} // namespace sheetset
