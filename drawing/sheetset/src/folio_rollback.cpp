// Putting a folio back as it was when an edit fails or is refused part way: the end of a
// move or of an elastic resize (which delete before they insert), the insertion of the
// STANDARD, the deletion of the selection, grouping and ungrouping (which change many
// records one by one), and every edit of a folio that edits a symbol of its own library
// (which writes the symbol back into the library). Copies of the folio's records, and of
// the library's while it is being edited, are taken before the edit and copied back on
// failure.
//
// The folio and its library name strings of one table by reference count. While the folio
// alone is kept, this library notes the references its edit takes (`addString`) and holds
// back those it lets go (`releaseString`): putting back lets go of the ones taken, and the
// held ones are let go when the edit stands; so the cost follows the strings the edit
// touches. While the library is kept too, the symbol library takes and lets go of
// references of its own: every string of the table then carries one reference more, so
// that no string a record put back names can be freed; putting back sets every count to
// what it was before the edit and frees the strings the edit made; when the keeper goes,
// the extra references go, and the strings no record names any more are freed then. Group
// graphics of deleted records are likewise freed only once the edit stands.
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
    WORD folio = 0;     // the folio kept
    int journalled = 0; // the string table whose references are noted, 0 when all are held
    std::vector<DWORD> compacts;
    std::vector<int> taken, released; // atoms of that table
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

int addString(int table, const char* text) {
    const int atom = ST_AddStrTab(table, text);
    if (atom && table && deferred().journalled == table) deferred().taken.push_back(atom);
    return atom;
}

void releaseString(int table, int atom) {
    if (atom && table && deferred().journalled == table) deferred().released.push_back(atom);
    else if (atom) ST_ModStrTab(table, atom, -1);
}

void releaseCompact(WORD folio, DWORD compact) {
    if (!compact) return;
    if (deferring(folio)) deferred().compacts.push_back(compact);
    else EG_VCompactFree(&compact);
}

FolioRollback::FolioRollback(WORD folio, Keep keep) : folio_(folio) {
    const BYTE* h = header(folio);
    const bool editingLibrary = h && inEdibib(h);
    wanted_ = keep != Keep::WhileEditingLibrary || editingLibrary;
    if (!wanted_ || !h) return;
    if (deferred().on) {
        // Another edit keeps a folio, and puts it back if it fails: an edit made inside it
        // (by a client callback) goes on under that keeper; only an edit that needs its own
        // keeper fails.
        if (keep != Keep::Folio) wanted_ = false;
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
    deferred().on = true;
    deferred().folio = folio;
    if (!library) {
        deferred().journalled = table;
        return;
    }
    // The library names its strings in its own table, which the folio shares.
    tables_.push_back(KeptTable{table, {}});
    if (const int own = int(BG_BibStrTab(library)); own != table) tables_.push_back(KeptTable{own, {}});
    for (KeptTable& t : tables_) {
        for (int atom : liveAtoms(t.table)) t.strings.emplace_back(atom, ST_GetStrTab(t.table, atom, 0, nullptr));
        for (const auto& [atom, count] : t.strings)
            if (held(count)) ST_ModStrTab(t.table, atom, 1);
    }
}

int FolioRollback::restore() {
    if (!wanted_) return 0;
    if (!copy_) return 1;
    forgetFolioIndex(folio_);
    int failed = DM_Copy(folio_, copy_) != 0;
    if (libraryCopy_ && DM_Copy(library_, libraryCopy_) != 0) failed = 1;
    // The references the edit took go; those it let go are named again.
    Deferred& d = deferred();
    for (auto atom = d.taken.rbegin(); atom != d.taken.rend(); ++atom) ST_ModStrTab(d.journalled, *atom, -1);
    d.taken.clear(), d.released.clear();
    // Every string back to its count before the edit and the one held here; the strings
    // made during the edit go.
    for (const KeptTable& t : tables_) {
        for (int atom : liveAtoms(t.table)) {
            const auto kept = std::lower_bound(t.strings.begin(), t.strings.end(), std::pair{atom, 0});
            const int wanted = kept != t.strings.end() && kept->first == atom ? kept->second + held(kept->second) : 0;
            ST_ModStrTab(t.table, atom, wanted - ST_GetStrTab(t.table, atom, 0, nullptr));
        }
    }
    // The graphics held back belong to records that are back, but for those of groups the
    // edit made and deleted again.
    std::vector<DWORD> groups, named;
    if (!recordsOf(folio_, kGrp, groups)) failed = 1;
    for (DWORD g : groups)
        if (const BYTE* r = record(folio_, g)) named.push_back(u16(r + grp::kCompact));
    for (DWORD& compact : deferred().compacts)
        if (std::find(named.begin(), named.end(), compact) == named.end()) EG_VCompactFree(&compact);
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
    for (int atom : pending.released) ST_ModStrTab(pending.journalled, atom, -1);
    for (DWORD compact : pending.compacts) EG_VCompactFree(&compact);
}

} // namespace sheetset
