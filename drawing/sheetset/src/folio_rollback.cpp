// Putting a folio back as it was when an edit fails or is refused part way: the end of a
// move or of an elastic resize (which delete before they insert), and every edit of a folio
// that edits a symbol of its own library (which writes the symbol back into the library).
// Copies of the folio's records, and of the library's while it is being edited, are taken
// before the edit and copied back on failure.
//
// The folio and its library name strings of one table by reference count, and both this
// library and the symbol library release references as records go. While a keeper holds,
// every string of the table carries one reference more, so that no string a record put
// back names can be freed; putting back sets every count to what it was before the edit
// and frees the strings the edit made; when the keeper goes, the extra references go, and
// the strings no record names any more are freed then. Group graphics of deleted records
// are likewise freed only once the edit stands.
#include <algorithm>
#include <utility>

#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// Graphics waiting for the kept edit (one at a time: edits never interleave) to stand.
struct Deferred {
    bool on = false;
    WORD folio = 0; // the folio kept
    std::vector<DWORD> compacts;
};

Deferred& deferred() {
    static Deferred d;
    return d;
}

bool deferring(WORD folio) { return deferred().on && deferred().folio == folio; }

// The keeper holds one reference more on every string, except one whose count is at its
// 16-bit limit: that one cannot be counted higher, and no edit frees it.
constexpr int kMostReferences = 0xFFFF;
int held(int count) { return count < kMostReferences ? 1 : 0; }

// The live strings of a table in atom order.
std::vector<int> liveAtoms(int table) {
    std::vector<int> atoms;
    atoms.reserve(size_t(std::max(ST_ReadInitStrTab(table), 0)));
    // The walk moves up the slots and ends at the last one.
    for (int atom = 0; (atom = ST_ReadNextStrTab(table)) != 0;) atoms.push_back(atom);
    return atoms;
}

} // namespace

void releaseCompact(WORD folio, DWORD compact) {
    if (!compact) return;
    if (deferring(folio)) deferred().compacts.push_back(compact);
    else EG_VCompactFree(&compact);
}

FolioRollback::FolioRollback(WORD folio, Keep keep) : folio_(folio) {
    const BYTE* h = header(folio);
    const bool editingLibrary = h && inEdibib(h);
    wanted_ = keep == Keep::Folio || editingLibrary;
    if (!wanted_ || !h) return;
    if (deferred().on) {
        // Another edit keeps a folio, and puts it back if it fails: an edit of a library
        // symbol made inside it (by a client callback) goes on under that keeper, as it did
        // before edits of library symbols were kept; an edit that needs its own keeper fails.
        if (keep == Keep::WhileEditingLibrary) wanted_ = false;
        return;
    }
    const WORD library = editingLibrary ? u16(h + fol::kSymlib) : 0;
    const int table = u16(h + fol::kStrTab);
    WORD folioCopy = DM_DatCre(), libraryCopy = 0;
    bool ok = folioCopy && DM_Copy(folioCopy, folio) == 0;
    if (ok && library) {
        libraryCopy = DM_DatCre();
        ok = libraryCopy && DM_Copy(libraryCopy, library) == 0;
    }
    if (!ok) {
        if (folioCopy) DM_DatDst(1, &folioCopy);
        if (libraryCopy) DM_DatDst(1, &libraryCopy);
        return;
    }
    copy_ = folioCopy, library_ = library, libraryCopy_ = libraryCopy;
    // The library names its strings in its own table, which the folio shares.
    tables_.push_back(KeptTable{table, {}});
    if (const int own = library ? int(BG_BibStrTab(library)) : table; own != table) tables_.push_back(KeptTable{own, {}});
    for (KeptTable& t : tables_) {
        for (int atom : liveAtoms(t.table)) t.strings.emplace_back(atom, ST_GetStrTab(t.table, atom, 0, nullptr));
        for (const auto& [atom, count] : t.strings)
            if (held(count)) ST_ModStrTab(t.table, atom, 1);
    }
    deferred().on = true;
    deferred().folio = folio;
}

int FolioRollback::restore() {
    if (!wanted_) return 0;
    if (!copy_) return 1;
    forgetFolioIndex(folio_);
    int failed = DM_Copy(folio_, copy_) != 0;
    if (libraryCopy_ && DM_Copy(library_, libraryCopy_) != 0) failed = 1;
    // Every string back to its count before the edit and the one held here; the strings
    // made during the edit go.
    for (const KeptTable& t : tables_) {
        for (int atom : liveAtoms(t.table)) {
            const auto kept = std::lower_bound(t.strings.begin(), t.strings.end(), std::pair{atom, 0});
            const int wanted = kept != t.strings.end() && kept->first == atom ? kept->second + held(kept->second) : 0;
            ST_ModStrTab(t.table, atom, wanted - ST_GetStrTab(t.table, atom, 0, nullptr));
        }
    }
    // The graphics held back belong to records that are back.
    deferred().compacts.clear();
    return failed;
}

FolioRollback::~FolioRollback() {
    if (!copy_) return;
    DM_DatDst(1, &copy_);
    if (libraryCopy_) DM_DatDst(1, &libraryCopy_);
    for (const KeptTable& t : tables_)
        for (const auto& [atom, count] : t.strings)
            if (held(count)) ST_ModStrTab(t.table, atom, -1);
    Deferred pending = std::exchange(deferred(), Deferred{});
    for (DWORD compact : pending.compacts) EG_VCompactFree(&compact);
}

} // namespace sheetset
