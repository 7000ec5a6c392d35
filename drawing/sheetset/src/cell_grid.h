// A grid of square cells over the plane: values are filed under every cell their rectangle
// covers, so that a rectangle finds what may meet it among the values of its own cells.
// A rectangle covering too many cells is kept aside and answers every question.
#pragma once

#include <windows.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sheetset {

class CellGrid {
public:
    // Cells of 4,096 units: a symbol or a junction covers one to four of them.
    static constexpr int64_t kCell = 4096;
    // A rectangle spanning more cells than this is kept aside (filed) or walked (asked).
    static constexpr int64_t kMaxCells = 256;

    void file(uint32_t value, const RECT& r);
    // Takes back a value filed under `r` (the same rectangle it was filed under).
    void unfile(uint32_t value, const RECT& r);
    // Appends every value filed under a cell `area` covers, and those kept aside, in no
    // order and possibly repeated; false (nothing appended) when `area` covers too many
    // cells to be asked cell by cell.
    bool collect(const RECT& area, std::vector<uint32_t>& out) const;
    // Whether `area` covers few enough cells to be asked cell by cell.
    static bool narrow(const RECT& area) { return spanOf(area).count() <= kMaxCells; }
    void clear();

private:
    struct Span {
        int64_t x0, x1, y0, y1;
        int64_t count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    static Span spanOf(const RECT& r);
    static uint64_t key(int64_t cx, int64_t cy) { return (uint64_t(cx) << 32) ^ uint32_t(cy); }

    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> wide_;
};

} // namespace sheetset
