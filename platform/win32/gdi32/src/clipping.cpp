// Region objects and the clip region of a device context. Regions are in device units;
// the clip calls take logical rectangles and convert them.
#include <algorithm>

#include "dc.h"

using namespace gdi32;

namespace {

HRGN addRegion(Region r) {
    auto o = std::make_unique<RegionObject>();
    o->region = std::move(r);
    return static_cast<HRGN>(addObject(std::move(o)));
}

RECT deviceRect(const DeviceContext& dc, int l, int t, int r, int b) {
    POINT a = dc.toDevice(POINT{l, t}), c = dc.toDevice(POINT{r, b});
    return RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// The clip region that "no clipping" stands for: the whole device surface.
Region wholeSurface(const DeviceContext& dc) {
    LONG w = dc.surfaceSize.cx, h = dc.surfaceSize.cy;
    if (!dc.surface) { w = dc.caps.geometry.horzRes; h = dc.caps.geometry.vertRes; }
    return Region(RECT{0, 0, w, h});
}

int clipResult(const DeviceContext& dc) { return dc.s.clip ? dc.s.clip->complexity() : SIMPLEREGION; }

} // namespace

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
    return addRegion(Region(RECT{left, top, right, bottom}));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* r) {
    return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}

HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (!points || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Region r;
    if (!r.setPolygon(points, &count, 1, fillMode)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return addRegion(std::move(r));
}

int WINAPI CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    RegionObject* d = findRegion(destination);
    RegionObject* a = findRegion(source1);
    RegionObject* b = mode == RGN_COPY ? a : findRegion(source2);
    if (!d || !a || !b || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    d->region = Region::combine(a->region, b->region, mode);
    return d->region.complexity();
}

int WINAPI OffsetRgn(HRGN region, int dx, int dy) {
    RegionObject* r = findRegion(region);
    if (!r) return ERROR;
    r->region.offset(dx, dy);
    return r->region.complexity();
}

int WINAPI GetRgnBox(HRGN region, LPRECT box) {
    RegionObject* r = findRegion(region);
    if (!r || !box) return ERROR;
    *box = r->region.bounds();
    return r->region.complexity();
}

BOOL WINAPI PtInRegion(HRGN region, int x, int y) {
    RegionObject* r = findRegion(region);
    return r && r->region.contains(x, y);
}

BOOL WINAPI RectInRegion(HRGN region, const RECT* rect) {
    RegionObject* r = findRegion(region);
    return r && rect && r->region.intersects(*rect);
}

BOOL WINAPI EqualRgn(HRGN a, HRGN b) {
    RegionObject* ra = findRegion(a);
    RegionObject* rb = findRegion(b);
    return ra && rb && ra->region == rb->region;
}

int WINAPI SelectClipRgn(HDC hdc, HRGN region) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return ERROR;
    RegionObject* r = region ? findRegion(region) : nullptr;
    if (region && !r) return ERROR;
    if (dc->recorder) dc->recorder->selectClipRegion(region);
    // The DC keeps a copy: the caller may change or delete its region afterwards.
    if (r) dc->s.clip = r->region;
    else dc->s.clip.reset();
    dc->clipChanged();
    return clipResult(*dc);
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return ERROR;
    if (dc->recorder) dc->recorder->rect(RectCall::IntersectClip, RECT{left, top, right, bottom});
    Region r(deviceRect(*dc, left, top, right, bottom));
    dc->s.clip = dc->s.clip ? Region::combine(*dc->s.clip, r, RGN_AND) : r;
    dc->clipChanged();
    return clipResult(*dc);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return ERROR;
    if (dc->recorder) dc->recorder->rect(RectCall::ExcludeClip, RECT{left, top, right, bottom});
    Region r(deviceRect(*dc, left, top, right, bottom));
    dc->s.clip = Region::combine(dc->s.clip ? *dc->s.clip : wholeSurface(*dc), r, RGN_DIFF);
    dc->clipChanged();
    return clipResult(*dc);
}

int WINAPI GetClipBox(HDC hdc, LPRECT box) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !box) return ERROR;
    // The clip region never reaches past the surface.
    RECT b = dc->surface ? dc->clipBox() : dc->s.clip ? dc->s.clip->bounds() : wholeSurface(*dc).bounds();
    // The box comes back in logical units, ordered.
    POINT a = dc->toLogical(POINT{b.left, b.top}), c = dc->toLogical(POINT{b.right, b.bottom});
    *box = RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
    return clipResult(*dc);
}
