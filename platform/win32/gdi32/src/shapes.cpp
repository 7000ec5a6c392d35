// Lines and shapes: each call converts its logical points to device points, then fills
// with the brush and outlines with the pen through the rasteriser.
#include <algorithm>
#include <cmath>
#include <vector>

#include "raster.h"

using namespace gdi32;

namespace {

std::vector<POINT> toDevicePoints(const DeviceContext& dc, const POINT* points, int count) {
    std::vector<POINT> d(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) d[i] = dc.toDevice(points[i]);
    return d;
}

// The device rectangle of a logical box, ordered, with its right and bottom edges left
// out as Windows leaves them out of every box-bounded figure.
struct Box {
    double left, top, right, bottom;
    RECT bounds;
};

Box deviceBox(const DeviceContext& dc, int l, int t, int r, int b) {
    POINT a = dc.toDevice(POINT{l, t}), c = dc.toDevice(POINT{r, b});
    LONG x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x), y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
    return Box{double(x0), double(y0), double(std::max(x0, x1 - 1)), double(std::max(y0, y1 - 1)),
               RECT{x0 - 1, y0 - 1, x1 + 1, y1 + 1}};
}

void polygonPath(cairo_t* cr, const POINT* pts, int count) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (int i = 1; i < count; ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// Fills with the brush, then outlines with the pen, the way every closed figure is drawn.
void fillAndOutline(DeviceContext& dc, const PathBuilder& path, const RECT& bounds) {
    fillPath(dc, path, bounds, brushPaint(dc, dc.brush()), dc.s.polyFillMode);
    strokeWithPen(dc, path, bounds);
}

void drawPolyline(DeviceContext& dc, const std::vector<POINT>& d) {
    Pen* pen = dc.pen();
    if (!pen || d.size() < 2) return;
    if (penDeviceWidth(dc, *pen) <= 1.5) {
        cosmeticLines(dc, d.data(), int(d.size()), false, *pen);
        return;
    }
    strokePath(dc, [&](cairo_t* cr) {
        cairo_move_to(cr, d[0].x, d[0].y);
        for (size_t i = 1; i < d.size(); ++i) cairo_line_to(cr, d[i].x, d[i].y);
    }, boundsOf(d.data(), int(d.size()), 1), penDeviceWidth(dc, *pen), *pen);
}

enum class ArcShape { Open, Chord, Pie };

// Builds an elliptic arc over the box from the radial line through `start` to the one
// through `end`, in the DC's arc direction on the device (the compatible graphics mode),
// starting with a line from the current point when `joinFrom` is given.
struct ArcGeometry {
    double cx, cy, rx, ry, a0, a1;
    bool clockwise;
    POINT endPoint; // where the arc stops, for ArcTo's current position
};

ArcGeometry arcGeometry(const DeviceContext& dc, const Box& box, POINT start, POINT end) {
    ArcGeometry g{};
    g.cx = (box.left + box.right) / 2;
    g.cy = (box.top + box.bottom) / 2;
    g.rx = (box.right - box.left) / 2;
    g.ry = (box.bottom - box.top) / 2;
    POINT s = dc.toDevice(start), e = dc.toDevice(end);
    double rx = g.rx > 0 ? g.rx : 1, ry = g.ry > 0 ? g.ry : 1;
    g.a0 = std::atan2((s.y - g.cy) / ry, (s.x - g.cx) / rx);
    g.a1 = std::atan2((e.y - g.cy) / ry, (e.x - g.cx) / rx);
    // Counterclockwise on the device is towards decreasing angles when y grows downwards.
    g.clockwise = dc.s.arcDirection == AD_CLOCKWISE;
    if (g.clockwise) { while (g.a1 <= g.a0) g.a1 += 2 * M_PI; }
    else { while (g.a1 >= g.a0) g.a1 -= 2 * M_PI; }
    g.endPoint = dc.toLogical(POINT{roundHalfUp(g.cx + g.rx * std::cos(g.a1)), roundHalfUp(g.cy + g.ry * std::sin(g.a1))});
    return g;
}

void arcPath(cairo_t* cr, const ArcGeometry& g, ArcShape shape, const POINT* joinFrom) {
    if (joinFrom) cairo_move_to(cr, joinFrom->x, joinFrom->y);
    if (shape == ArcShape::Pie) cairo_move_to(cr, g.cx, g.cy);
    cairo_save(cr);
    cairo_translate(cr, g.cx, g.cy);
    cairo_scale(cr, std::max(g.rx, 1e-3), std::max(g.ry, 1e-3));
    if (g.clockwise) cairo_arc(cr, 0, 0, 1, g.a0, g.a1);
    else cairo_arc_negative(cr, 0, 0, 1, g.a0, g.a1);
    cairo_restore(cr);
    if (shape != ArcShape::Open) cairo_close_path(cr);
}

BOOL arcCall(HDC hdc, ArcCall call, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    if (dc->recorder) {
        dc->recorder->arc(call, RECT{l, t, r, b}, POINT{xs, ys}, POINT{xe, ye});
        return TRUE;
    }
    Box box = deviceBox(*dc, l, t, r, b);
    ArcGeometry g = arcGeometry(*dc, box, POINT{xs, ys}, POINT{xe, ye});
    ArcShape shape = call == ArcCall::Chord ? ArcShape::Chord : call == ArcCall::Pie ? ArcShape::Pie : ArcShape::Open;
    POINT from{};
    const POINT* join = nullptr;
    if (call == ArcCall::ArcTo) {
        from = dc->toDevice(dc->s.position);
        join = &from;
    }
    PathBuilder path = [&](cairo_t* cr) { arcPath(cr, g, shape, join); };
    RECT bounds = box.bounds;
    if (join) bounds = RECT{std::min(bounds.left, from.x - 1), std::min(bounds.top, from.y - 1),
                            std::max(bounds.right, from.x + 2), std::max(bounds.bottom, from.y + 2)};
    if (shape == ArcShape::Open) strokeWithPen(*dc, path, bounds);
    else fillAndOutline(*dc, path, bounds);
    if (call == ArcCall::ArcTo) dc->s.position = g.endPoint;
    return TRUE;
}

} // namespace

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    if (dc->recorder) dc->recorder->point(PointCall::LineTo, x, y);
    else drawPolyline(*dc, {dc->toDevice(dc->s.position), dc->toDevice(POINT{x, y})});
    dc->s.position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !points || count < 2) return FALSE;
    if (dc->recorder) dc->recorder->poly(PolyCall::Polyline, points, count);
    else drawPolyline(*dc, toDevicePoints(*dc, points, count));
    return TRUE;
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT* points, DWORD count) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !points || count == 0 || count > 0x7FFFFFF) return FALSE;
    if (dc->recorder) {
        dc->recorder->poly(PolyCall::PolylineTo, points, int(count));
    } else {
        std::vector<POINT> d{dc->toDevice(dc->s.position)};
        for (DWORD i = 0; i < count; ++i) d.push_back(dc->toDevice(points[i]));
        drawPolyline(*dc, d);
    }
    dc->s.position = points[count - 1];
    return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !points || count < 2) return FALSE;
    if (dc->recorder) {
        dc->recorder->poly(PolyCall::Polygon, points, count);
        return TRUE;
    }
    std::vector<POINT> d = toDevicePoints(*dc, points, count);
    fillAndOutline(*dc, [&](cairo_t* cr) { polygonPath(cr, d.data(), count); }, boundsOf(d.data(), count, 1));
    return TRUE;
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !points || !counts || polygons <= 0) return FALSE;
    long long total = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2) return FALSE;
        total += counts[i];
    }
    if (total > 0x7FFFFFF) return FALSE;
    if (dc->recorder) {
        dc->recorder->polyPolygon(points, counts, polygons);
        return TRUE;
    }
    std::vector<POINT> d = toDevicePoints(*dc, points, int(total));
    // One fill for all the polygons (holes follow the fill mode), then each outline.
    PathBuilder all = [&](cairo_t* cr) {
        const POINT* p = d.data();
        for (int i = 0; i < polygons; ++i) {
            polygonPath(cr, p, counts[i]);
            p += counts[i];
        }
    };
    fillAndOutline(*dc, all, boundsOf(d.data(), int(total), 1));
    return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    if (dc->recorder) {
        dc->recorder->rect(RectCall::Rectangle, RECT{left, top, right, bottom});
        return TRUE;
    }
    Box b = deviceBox(*dc, left, top, right, bottom);
    fillAndOutline(*dc, [&](cairo_t* cr) {
        cairo_move_to(cr, b.left, b.top);
        cairo_line_to(cr, b.right, b.top);
        cairo_line_to(cr, b.right, b.bottom);
        cairo_line_to(cr, b.left, b.bottom);
        cairo_close_path(cr);
    }, b.bounds);
    return TRUE;
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    if (dc->recorder) {
        dc->recorder->roundRect(RECT{left, top, right, bottom}, width, height);
        return TRUE;
    }
    Box b = deviceBox(*dc, left, top, right, bottom);
    double rx = std::min(std::fabs(width * scaleX(dc->s.mapping, dc->placement)) / 2, (b.right - b.left) / 2);
    double ry = std::min(std::fabs(height * scaleY(dc->s.mapping, dc->placement)) / 2, (b.bottom - b.top) / 2);
    fillAndOutline(*dc, [&](cairo_t* cr) {
        auto corner = [&](double cx, double cy, double a0) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
            cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
            cairo_restore(cr);
        };
        corner(b.right - rx, b.top + ry, -M_PI / 2);
        corner(b.right - rx, b.bottom - ry, 0);
        corner(b.left + rx, b.bottom - ry, M_PI / 2);
        corner(b.left + rx, b.top + ry, M_PI);
        cairo_close_path(cr);
    }, b.bounds);
    return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    if (dc->recorder) {
        dc->recorder->rect(RectCall::Ellipse, RECT{left, top, right, bottom});
        return TRUE;
    }
    Box b = deviceBox(*dc, left, top, right, bottom);
    double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    double rx = (b.right - b.left) / 2, ry = (b.bottom - b.top) / 2;
    fillAndOutline(*dc, [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);
    }, b.bounds);
    return TRUE;
}

BOOL WINAPI Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return arcCall(hdc, ArcCall::Arc, l, t, r, b, xs, ys, xe, ye);
}
BOOL WINAPI ArcTo(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return arcCall(hdc, ArcCall::ArcTo, l, t, r, b, xs, ys, xe, ye);
}
BOOL WINAPI Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return arcCall(hdc, ArcCall::Chord, l, t, r, b, xs, ys, xe, ye);
}
BOOL WINAPI Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return arcCall(hdc, ArcCall::Pie, l, t, r, b, xs, ys, xe, ye);
}
