// A grid over the cutting-object table for the time of one validation: each entry is filed
// under the cells its rectangle covers, so that the rules of n members find the entries
// near them without walking the whole table (n log n rather than n squared). The table
// does not change during a validation; any addition or removal drops the grid.
#include <algorithm>

#include "cell_grid.h"
#include "validation_rules.h"

namespace sheetset::validation {
namespace {

struct TableGrid {
    bool fresh = false;
    CellGrid cells;
};

TableGrid& grid() {
    static TableGrid g;
    return g;
}

// The rectangle an entry is filed under: a symbol's logical rectangle counts too.
RECT filedRect(WORD folio, DWORD id) {
    RECT r = entityRect(record(folio, id));
    RECT logical{};
    if (typeOf(id) == kSym && iFL_SvaLogSymRct(folio, id, &logical) == 0) RC_Maximize(&logical, &r);
    return r;
}

} // namespace

void indexTable(WORD folio) {
    TableGrid& g = grid();
    g.cells.clear();
    const auto& table = cuttingObjects();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] && DM_RECExi(folio, table[i])) g.cells.file(uint32_t(i), filedRect(folio, table[i]));
    g.fresh = true;
}

void forgetTableIndex() { grid().fresh = false; }

std::vector<size_t> tableCandidates(const RECT& area) {
    const TableGrid& g = grid();
    std::vector<uint32_t> found;
    if (!g.fresh || !g.cells.collect(area, found)) {
        std::vector<size_t> all(cuttingObjects().size());
        for (size_t i = 0; i < all.size(); ++i) all[i] = i;
        return all;
    }
    // In table order, once each: the rules answer for the first offending entry.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return std::vector<size_t>(found.begin(), found.end());
}

std::vector<DWORD> tableMeeting(WORD folio, WORD type, const RECT& area) {
    std::vector<DWORD> out;
    const auto& table = cuttingObjects();
    for (size_t i : tableCandidates(area)) {
        const DWORD id = table[i];
        if (!id || (type && typeOf(id) != type) || !DM_RECExi(folio, id)) continue;
        const RECT rect = entityRect(record(folio, id));
        if (RC_Intersect(&rect, &area)) out.push_back(id);
    }
    return out;
}

} // namespace sheetset::validation
