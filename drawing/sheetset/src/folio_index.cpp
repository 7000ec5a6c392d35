// Where the symbols, segments and junctions of each folio lie, kept from one edit to the
// next so that an insertion finds its neighbours without walking the folio: one step of n
// placements then costs what the neighbourhood holds, and the whole run grows near n log n.
//
// The index never answers from what it remembers alone: every candidate is read again and
// kept only when it lives and its rectangle meets the question. What it must not do is
// miss an entity, so an entity whose rectangle is about to change waits aside (unsettled)
// and is filed again, under its rectangle of that time, at the next question that finds it
// outside the STANDARD. Created entities and those put into the STANDARD (whose drags move
// them freely) wait the same way; an edit that moves many entities drops the index, which
// is built again at the next question. The counts of the record store are checked at every
// question: a creation or deletion that went round the index rebuilds it.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "cell_grid.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr WORD kIndexed[] = {kSym, kSeg, kBou};

bool indexed(DWORD id) { return typeOf(id) == kSym || typeOf(id) == kSeg || typeOf(id) == kBou; }

struct FolioIndex {
    bool built = false;
    std::unordered_map<DWORD, RECT> filed; // settled entities and the rectangle filed under
    int filedOfType[kBou + 1] = {};
    std::unordered_set<DWORD> unsettled;
    CellGrid cells;
};

std::unordered_map<WORD, FolioIndex>& indexes() {
    static std::unordered_map<WORD, FolioIndex> all;
    return all;
}

struct Checking {
    bool on = false;
    int misses = 0;
};

Checking& checking() {
    static Checking c;
    return c;
}

void fileEntity(FolioIndex& x, DWORD id, const RECT& r) {
    if (!x.filed.emplace(id, r).second) return;
    ++x.filedOfType[typeOf(id)];
    x.cells.file(id, r);
}

void unfileEntity(FolioIndex& x, DWORD id) {
    if (const auto at = x.filed.find(id); at != x.filed.end()) {
        x.cells.unfile(id, at->second);
        x.filed.erase(at);
        --x.filedOfType[typeOf(id)];
    }
}

bool buildIndex(WORD folio, FolioIndex& x) {
    x = FolioIndex{};
    for (WORD type : kIndexed) {
        std::vector<DWORD> ids;
        if (!recordsOf(folio, type, ids)) return false;
        for (DWORD id : ids) {
            const BYTE* r = record(folio, id);
            if (!r) return false;
            if (inStandard(r)) x.unsettled.insert(id);
            else fileEntity(x, id, entityRect(r));
        }
    }
    x.built = true;
    return true;
}

// Files the unsettled entities that left the STANDARD; forgets those that are gone.
void settle(WORD folio, FolioIndex& x) {
    for (auto it = x.unsettled.begin(); it != x.unsettled.end();) {
        const DWORD id = *it;
        const BYTE* r = DM_RECExi(folio, id) ? record(folio, id) : nullptr;
        if (r && inStandard(r)) {
            ++it;
            continue;
        }
        if (r) fileEntity(x, id, entityRect(r));
        it = x.unsettled.erase(it);
    }
}

// Whether every record of the indexed types is known, once.
bool complete(WORD folio, const FolioIndex& x) {
    int known[kBou + 1] = {};
    std::copy(std::begin(x.filedOfType), std::end(x.filedOfType), known);
    for (DWORD id : x.unsettled) ++known[typeOf(id)];
    for (WORD type : kIndexed)
        if (DM_RECNbr(folio, type) != known[type]) return false;
    return true;
}

// The same answer by walking every record of the type.
bool walkAll(WORD folio, WORD type, const RECT& area, std::vector<DWORD>& out) {
    std::vector<DWORD> ids;
    if (!recordsOf(folio, type, ids)) return false;
    for (DWORD id : ids) {
        const BYTE* r = record(folio, id);
        if (!r) return false;
        const RECT rect = entityRect(r);
        if (RC_Intersect(&rect, &area)) out.push_back(id);
    }
    return true;
}

bool lookUp(WORD folio, WORD type, const RECT& area, std::vector<DWORD>& out) {
    // A question about much of the folio is answered as fast by the walk.
    if (!CellGrid::narrow(area)) return walkAll(folio, type, area, out);
    FolioIndex& x = indexes()[folio];
    if (x.built) settle(folio, x);
    if ((!x.built || !complete(folio, x)) && !buildIndex(folio, x)) {
        indexes().erase(folio);
        return walkAll(folio, type, area, out);
    }
    std::vector<uint32_t> candidates;
    x.cells.collect(area, candidates);
    candidates.insert(candidates.end(), x.unsettled.begin(), x.unsettled.end());
    // Once each; within one type, an identifier's order is its occurrence's, the order a
    // walk of the records gives.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (DWORD id : candidates) {
        if (typeOf(id) != type || !DM_RECExi(folio, id)) continue;
        const BYTE* r = record(folio, id);
        const RECT rect = r ? entityRect(r) : RECT{};
        if (r && RC_Intersect(&rect, &area)) out.push_back(id);
    }
    return true;
}

} // namespace

void unsettleEntity(WORD folio, DWORD entity) {
    const auto at = indexes().find(folio);
    if (at == indexes().end() || !at->second.built || !indexed(entity)) return;
    unfileEntity(at->second, entity);
    at->second.unsettled.insert(entity);
}

void forgetEntity(WORD folio, DWORD entity) {
    const auto at = indexes().find(folio);
    if (at == indexes().end() || !indexed(entity)) return;
    unfileEntity(at->second, entity);
    at->second.unsettled.erase(entity);
}

void forgetFolioIndex(WORD folio) { indexes().erase(folio); }

bool entitiesMeeting(WORD folio, WORD type, const RECT& area, std::vector<DWORD>& out) {
    out.clear();
    if (!indexed(type)) return walkAll(folio, type, area, out);
    if (!lookUp(folio, type, area, out)) return false;
    if (checking().on) {
        std::vector<DWORD> walked;
        if (!walkAll(folio, type, area, walked)) return false;
        if (walked != out) {
            ++checking().misses;
            MSG_Debug("Sheetset : index des entites en defaut (%d trouvees, %d attendues)\n", int(out.size()),
                      int(walked.size()));
            out.swap(walked);
        }
    }
    return true;
}

void checkFolioIndex(bool on) { checking() = Checking{on, 0}; }
int folioIndexMisses() { return checking().misses; }

} // namespace sheetset
