// A grid over the cutting-object table for the time of one validation: each entry is filed
// under the cells its rectangle covers, so that the rules of n members find the entries
// near them without walking the whole table (n log n rather than n squared). The table
// does not change during a validation; any addition or removal drops the grid.
#include <algorithm>
#include <unordered_map>

#include "validation_rules.h"

namespace sheetset::validation {
namespace {

constexpr int64_t kCell = 4096;
// An entry or a query spanning more cells than this goes by the plain walk.
constexpr int64_t kMaxCells = 256;

struct Grid {
    bool fresh = false;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
    std::vector<uint32_t> wide;
};

Grid& grid() {
    static Grid g;
    return g;
}

int64_t cellOf(LONG v) {
    const int64_t x = v;
    return x >= 0 ? x / kCell : -((-x + kCell - 1) / kCell);
}

uint64_t key(int64_t cx, int64_t cy) { return (uint64_t(cx) << 32) ^ uint32_t(cy); }

struct Span {
    int64_t x0, x1, y0, y1;
    int64_t count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

Span spanOf(const RECT& r) {
    return Span{cellOf(std::min(r.left, r.right)), cellOf(std::max(r.left, r.right)),
                cellOf(std::min(r.bottom, r.top)), cellOf(std::max(r.bottom, r.top))};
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
    Grid& g = grid();
    g.cells.clear();
    g.wide.clear();
    const auto& table = cuttingObjects();
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i] || !DM_RECExi(folio, table[i])) continue;
        const Span s = spanOf(filedRect(folio, table[i]));
        if (s.count() > kMaxCells) {
            g.wide.push_back(uint32_t(i));
            continue;
        }
        for (int64_t x = s.x0; x <= s.x1; ++x)
            for (int64_t y = s.y0; y <= s.y1; ++y) g.cells[key(x, y)].push_back(uint32_t(i));
    }
    g.fresh = true;
}

void forgetTableIndex() { grid().fresh = false; }

std::vector<size_t> tableCandidates(const RECT& area) {
    std::vector<size_t> out;
    const Grid& g = grid();
    const Span s = spanOf(area);
    if (!g.fresh || s.count() > kMaxCells) {
        for (size_t i = 0; i < cuttingObjects().size(); ++i) out.push_back(i);
        return out;
    }
    out.assign(g.wide.begin(), g.wide.end());
    for (int64_t x = s.x0; x <= s.x1; ++x)
        for (int64_t y = s.y0; y <= s.y1; ++y)
            if (const auto at = g.cells.find(key(x, y)); at != g.cells.end())
                out.insert(out.end(), at->second.begin(), at->second.end());
    // In table order, once each: the rules answer for the first offending entry.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace sheetset::validation
