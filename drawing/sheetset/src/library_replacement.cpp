// Giving a folio another symbol library while no symbol uses the current one: the folio's
// attributes go, the connection-type names move into the new library's string table, and
// the folio owns the new library from then on.
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// Whether a symbol of the folio (the page frame included) names a library symbol; -1 on
// failure.
int librarySymbolsUsed(WORD folio) {
    std::vector<DWORD> symbols;
    if (!recordsOf(folio, kSym, symbols)) return -1;
    for (DWORD s : symbols) {
        const BYTE* r = record(folio, s);
        if (!r) return -1;
        if (u16(r + sym::kBib)) return 1;
    }
    return 0;
}

// A connection type's name carried from one string table into another.
struct CarriedName {
    DWORD type;
    WORD atom;
};

// Adds every connection-type name to `table`; the new atoms, or false (after releasing
// those it took) on failure.
bool carryNames(WORD folio, int from, int table, std::vector<CarriedName>& out) {
    auto undo = [&] {
        for (const CarriedName& n : out) ST_ModStrTab(table, n.atom, -1);
        out.clear();
        return false;
    };
    std::vector<DWORD> types;
    if (!recordsOf(folio, kSig, types)) return false;
    for (DWORD t : types) {
        const BYTE* r = record(folio, t);
        if (!r) return undo();
        const WORD atom = u16(r + sig::kName);
        if (!atom) continue;
        char name[9] = "";
        ST_GetStrTab(from, atom, sizeof name, name);
        const int carried = name[0] ? ST_AddStrTab(table, name) : 0;
        if (name[0] && !carried) return undo();
        out.push_back({t, WORD(carried)});
    }
    return true;
}

int setLibrary(WORD folio, WORD library) {
    if (!library) {
        MSG_Debug("Biblioth\xe8que obligatoire (NULL interdit)\n");
        return 1;
    }
    const BYTE* h = header(folio);
    if (!h) return report(1195, 1);
    const WORD current = u16(h + fol::kSymlib);
    const int oldTable = u16(h + fol::kStrTab);
    // The folio's own library, or the folio itself, can never become its new library.
    if (library == current || library == folio) return report(1195, 1);
    const int used = librarySymbolsUsed(folio);
    if (used < 0) return report(1195, 1);
    if (used) {
        MSG_Debug("Ancienne biblioth\xe8que utilis\xe9" "e\n");
        return 1;
    }
    // Everything that can refuse is asked before the folio changes.
    const int table = int(BG_BibStrTab(library));
    if (!table) return report(1195, 1);
    std::vector<CarriedName> names;
    if (!carryNames(folio, oldTable, table, names)) return report(1195, 1);
    // A failed deletion keeps the old library: the attributes left still name its strings.
    std::vector<DWORD> attributes;
    bool deleted = recordsOf(folio, kAtt, attributes);
    for (size_t i = 0; deleted && i < attributes.size(); ++i)
        deleted = deleteEntityWithAttributes(folio, attributes[i]) == 0;
    if (!deleted) {
        for (const CarriedName& n : names) ST_ModStrTab(table, n.atom, -1);
        return report(1195, 1);
    }
    for (const CarriedName& n : names)
        if (BYTE* r = record(folio, n.type)) put16(r + sig::kName, n.atom);
    WORD old = current;
    if (old) BG_BibDelete(&old);
    BYTE* w = header(folio);
    if (!w) return report(1195, 1);
    put16(w + fol::kSymlib, library);
    put16(w + fol::kStrTab, table);
    return 0;
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_FolSetSymlib(DWORD handle, WORD library) {
    const WORD folio = WORD(handle);
    const int status = setLibrary(folio, library);
    DM_Unlock(folio);
    return status;
}

} // extern "C"
