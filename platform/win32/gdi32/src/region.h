// Regions as lists of disjoint rectangles kept in bands (rows of equal top and bottom,
// left to right), the form in which combining, testing and clipping stay simple.
#pragma once

#include <windows.h>

#include <vector>

namespace gdi32 {

class Region {
public:
    Region() = default;
    explicit Region(const RECT& r) { setRect(r); }

    void setRect(const RECT& r);
    void clear() { rects_.clear(); }
    // Pixels whose centres lie inside the polygon, by the given fill mode. False when
    // the polygon is deeper than the rows a region may hold.
    bool setPolygon(const POINT* points, const int* counts, int polygons, int fillMode);
    static Region combine(const Region& a, const Region& b, int mode);
    // The union of any rectangles (empty and inverted ones normalised), in one sweep:
    // n log n for n rectangles, more only where the union itself has more pieces.
    static Region fromRects(const std::vector<RECT>& rects);

    void offset(int dx, int dy);
    bool contains(int x, int y) const;
    bool intersects(const RECT& r) const;
    RECT bounds() const;
    int complexity() const; // NULLREGION, SIMPLEREGION or COMPLEXREGION
    bool empty() const { return rects_.empty(); }
    const std::vector<RECT>& rects() const { return rects_; }
    bool operator==(const Region& o) const;

private:
    std::vector<RECT> rects_;
};

} // namespace gdi32
