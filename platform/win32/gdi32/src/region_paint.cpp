// Filling a region with a brush, and the visibility tests of points and rectangles
// against a device context's clip region.
#include <algorithm>

#include "dc.h"

using namespace gdi32;

namespace {
// The device rectangle drawing may reach: the clip region within the surface, or the
// device's whole page for a DC without pixels.
RECT reachable(const DeviceContext& dc) {
    if (dc.surface) return dc.clipBox();
    if (dc.s.clip) return dc.s.clip->bounds();
    return RECT{0, 0, dc.caps.geometry.horzRes, dc.caps.geometry.vertRes};
}
} // namespace

BOOL WINAPI FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
    DeviceContext* dc = findDC(hdc);
    RegionObject* r = findRegion(region);
    if (!dc || !r || !findBrush(brush)) return FALSE;
    // Regions are in device units; FillRect takes logical ones.
    std::vector<RECT> parts = r->region.rects();
    for (const RECT& d : parts) {
        POINT a = dc->toLogical(POINT{d.left, d.top}), b = dc->toLogical(POINT{d.right, d.bottom});
        RECT l{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        FillRect(hdc, &l, brush);
    }
    return TRUE;
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    POINT p = dc->toDevice(POINT{x, y});
    RECT box = reachable(*dc);
    if (p.x < box.left || p.y < box.top || p.x >= box.right || p.y >= box.bottom) return FALSE;
    return !dc->s.clip || dc->s.clip->contains(p.x, p.y);
}

BOOL WINAPI RectVisible(HDC hdc, const RECT* rect) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !rect) return FALSE;
    POINT a = dc->toDevice(POINT{rect->left, rect->top}), b = dc->toDevice(POINT{rect->right, rect->bottom});
    RECT d{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    RECT box = reachable(*dc);
    RECT i{std::max(d.left, box.left), std::max(d.top, box.top), std::min(d.right, box.right),
           std::min(d.bottom, box.bottom)};
    if (i.left >= i.right || i.top >= i.bottom) return FALSE;
    return !dc->s.clip || dc->s.clip->intersects(i);
}
