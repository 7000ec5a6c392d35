// Putting a folio back as it was when an edit that deletes before it inserts (the end of a
// move, of an elastic resize) fails or is refused after the deletion: a copy of the folio's
// records taken before the deletion is copied back. What the records own outside the
// record store (string references, group graphics) is released only once the edit stands,
// so that the records put back still find it.
#include <utility>

#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// Releases waiting for the guarded edit (one at a time: edits never interleave) to stand.
struct Deferred {
    bool on = false;
    WORD folio = 0; // the folio kept
    std::vector<std::pair<int, int>> atoms; // string table, atom
    std::vector<DWORD> compacts;
};

Deferred& deferred() {
    static Deferred d;
    return d;
}

bool deferring(WORD folio) { return deferred().on && deferred().folio == folio; }

} // namespace

void releaseAtom(WORD folio, int table, int atom) {
    if (!atom) return;
    if (deferring(folio)) deferred().atoms.emplace_back(table, atom);
    else ST_ModStrTab(table, atom, -1);
}

void releaseCompact(WORD folio, DWORD compact) {
    if (!compact) return;
    if (deferring(folio)) deferred().compacts.push_back(compact);
    else EG_VCompactFree(&compact);
}

FolioRollback::FolioRollback(WORD folio) : folio_(folio) {
    if (deferred().on) return; // another edit keeps a folio
    copy_ = DM_DatCre();
    if (copy_ && DM_Copy(copy_, folio) != 0) DM_DatDst(1, &copy_);
    if (copy_) {
        deferred().on = true;
        deferred().folio = folio;
    }
}

int FolioRollback::restore() {
    if (!copy_) return 1;
    forgetFolioIndex(folio_);
    const int failed = DM_Copy(folio_, copy_);
    // The released strings and graphics belong to records that are back.
    deferred().atoms.clear();
    deferred().compacts.clear();
    return failed;
}

FolioRollback::~FolioRollback() {
    if (!copy_) return;
    DM_DatDst(1, &copy_);
    Deferred pending = std::exchange(deferred(), Deferred{});
    for (const auto& [table, atom] : pending.atoms) ST_ModStrTab(table, atom, -1);
    for (DWORD compact : pending.compacts) EG_VCompactFree(&compact);
}

} // namespace sheetset
