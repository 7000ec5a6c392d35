// The cells of a rectangle are found by flooring both corners, whatever their order and
// sign, so a rectangle that meets another (even edge to edge) shares a cell with it.
#include "cell_grid.h"

#include <algorithm>

namespace sheetset {
namespace {

int64_t cellOf(LONG v) {
    const int64_t x = v;
    return x >= 0 ? x / CellGrid::kCell : -((-x + CellGrid::kCell - 1) / CellGrid::kCell);
}

void eraseOne(std::vector<uint32_t>& values, uint32_t value) {
    if (const auto at = std::find(values.begin(), values.end(), value); at != values.end()) {
        *at = values.back();
        values.pop_back();
    }
}

} // namespace

CellGrid::Span CellGrid::spanOf(const RECT& r) {
    return Span{cellOf(std::min(r.left, r.right)), cellOf(std::max(r.left, r.right)),
                cellOf(std::min(r.bottom, r.top)), cellOf(std::max(r.bottom, r.top))};
}

void CellGrid::file(uint32_t value, const RECT& r) {
    const Span s = spanOf(r);
    if (s.count() > kMaxCells) {
        wide_.push_back(value);
        return;
    }
    for (int64_t x = s.x0; x <= s.x1; ++x)
        for (int64_t y = s.y0; y <= s.y1; ++y) cells_[key(x, y)].push_back(value);
}

void CellGrid::unfile(uint32_t value, const RECT& r) {
    const Span s = spanOf(r);
    if (s.count() > kMaxCells) {
        eraseOne(wide_, value);
        return;
    }
    for (int64_t x = s.x0; x <= s.x1; ++x)
        for (int64_t y = s.y0; y <= s.y1; ++y)
            if (const auto at = cells_.find(key(x, y)); at != cells_.end()) {
                eraseOne(at->second, value);
                if (at->second.empty()) cells_.erase(at);
            }
}

bool CellGrid::collect(const RECT& area, std::vector<uint32_t>& out) const {
    if (!narrow(area)) return false;
    const Span s = spanOf(area);
    out.insert(out.end(), wide_.begin(), wide_.end());
    for (int64_t x = s.x0; x <= s.x1; ++x)
        for (int64_t y = s.y0; y <= s.y1; ++y)
            if (const auto at = cells_.find(key(x, y)); at != cells_.end())
                out.insert(out.end(), at->second.begin(), at->second.end());
    return true;
}

void CellGrid::clear() {
    cells_.clear();
    wide_.clear();
}

} // namespace sheetset
