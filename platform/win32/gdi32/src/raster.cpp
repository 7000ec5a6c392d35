// Raster operations, paints, masks and one-pixel line stepping.
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gdi32 {

namespace {

RECT intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

bool hatchBit(int hatch, int x, int y) {
    switch (hatch) {
    case HS_HORIZONTAL: return y == 0;
    case HS_VERTICAL: return x == 0;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x + y == 7;
    case HS_CROSS: return x == 0 || y == 0;
    case HS_DIAGCROSS: return x == y || x + y == 7;
    default: return false;
    }
}

int positiveMod(long long v, int m) {
    long long r = v % m;
    return int(r < 0 ? r + m : r);
}

// Turns a hatch or pattern paint into a repeating Cairo source; null for solid paints.
cairo_pattern_t* paintPattern(const Paint& p) {
    int w = p.kind == Paint::Hatch ? 8 : p.pattern->width;
    int h = p.kind == Paint::Hatch ? 8 : p.pattern->height;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    uint8_t* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            if (p.kind == Paint::Pattern) row[x] = 0xFF000000 | p.pattern->pixels[size_t(y) * w + x];
            else if (hatchBit(p.hatch, x, y)) row[x] = 0xFF000000 | p.colour;
            else row[x] = p.opaqueBackground ? 0xFF000000 | p.background : 0;
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(s);
    cairo_surface_destroy(s);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -p.origin.x, -p.origin.y);
    cairo_pattern_set_matrix(pat, &m);
    return pat;
}

void setSource(cairo_t* cr, const Paint& p) {
    if (p.kind == Paint::Solid) {
        cairo_set_source_rgb(cr, ((p.colour >> 16) & 0xFF) / 255.0, ((p.colour >> 8) & 0xFF) / 255.0, (p.colour & 0xFF) / 255.0);
    } else {
        cairo_pattern_t* pat = paintPattern(p);
        cairo_set_source(cr, pat);
        cairo_pattern_destroy(pat);
    }
}

// Copy mode draws straight onto the target; printers (vector surfaces) always do, since
// a PDF page has no pixels to combine with.
bool drawsDirectly(const DeviceContext& dc) { return dc.s.rop2 == R2_COPYPEN || !dc.hasPixels(); }

// Dash lengths in pixels of the cosmetic pen styles.
const std::vector<int>& dashes(UINT kind) {
    static const std::vector<int> solid, dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6}, dashDotDot{9, 3, 3, 3, 3, 3}, alternate{1, 1};
    switch (kind) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    case PS_ALTERNATE: return alternate;
    default: return solid;
    }
}

} // namespace

uint32_t applyRop2(int rop, uint32_t p, uint32_t d) {
    unsigned t = unsigned(rop - 1) & 15;
    uint32_t r = 0;
    if (t & 1) r |= ~p & ~d;
    if (t & 2) r |= ~p & d;
    if (t & 4) r |= p & ~d;
    if (t & 8) r |= p & d;
    return r & 0xFFFFFF;
}

uint32_t applyRop3(BYTE code, uint32_t p, uint32_t s, uint32_t d) {
    switch (code) {
    case 0xCC: return s;
    case 0xF0: return p;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFF;
    case 0x55: return ~d & 0xFFFFFF;
    case 0x66: return (s ^ d) & 0xFFFFFF;
    case 0x88: return s & d;
    case 0xEE: return (s | d) & 0xFFFFFF;
    case 0x5A: return (p ^ d) & 0xFFFFFF;
    default: break;
    }
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i)
        if ((code >> i) & 1) r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return r & 0xFFFFFF;
}

bool Paint::at(int x, int y, uint32_t& out) const {
    switch (kind) {
    case Solid: out = colour; return true;
    case Hatch:
        if (hatchBit(hatch, positiveMod((long long)x - origin.x, 8), positiveMod((long long)y - origin.y, 8))) {
            out = colour;
            return true;
        }
        out = background;
        return opaqueBackground;
    case Pattern:
        out = pattern->pixels[size_t(positiveMod((long long)y - origin.y, pattern->height)) * pattern->width +
                              positiveMod((long long)x - origin.x, pattern->width)];
        return true;
    default: return false;
    }
}

Paint brushPaint(const DeviceContext& dc, const Brush* brush) {
    Paint p;
    if (!brush || brush->style == BS_NULL) return p;
    p.origin = dc.s.brushOrg;
    if (brush->style == BS_HATCHED) {
        p.kind = Paint::Hatch;
        p.hatch = brush->hatch;
        p.colour = toPixel(brush->colour);
        p.background = toPixel(dc.s.bkColour);
        p.opaqueBackground = dc.s.bkMode == OPAQUE;
    } else if ((brush->style == BS_PATTERN || brush->style == BS_DIBPATTERN) && brush->pattern &&
               brush->pattern->width > 0 && brush->pattern->height > 0) {
        p.kind = Paint::Pattern;
        p.pattern = brush->pattern;
    } else {
        p.kind = Paint::Solid;
        p.colour = toPixel(brush->colour);
    }
    return p;
}

Paint solidPaint(COLORREF colour) {
    Paint p;
    p.kind = Paint::Solid;
    p.colour = toPixel(colour);
    return p;
}

Pixels beginPixels(DeviceContext& dc) {
    Pixels px;
    if (!dc.hasPixels()) return px;
    dc.prepareTarget();
    if (Bitmap* b = dc.bitmap(); b && dc.kind == DcKind::Memory) b->pullFromDib();
    cairo_surface_flush(dc.surface);
    px.data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(dc.surface));
    px.stride = cairo_image_surface_get_stride(dc.surface) / 4;
    px.origin = dc.origin;
    return px;
}

void endPixels(DeviceContext& dc) {
    if (!dc.hasPixels()) return;
    cairo_surface_mark_dirty(dc.surface);
    if (Bitmap* b = dc.bitmap(); b && dc.kind == DcKind::Memory) b->pushToDib();
}

Mask::Mask(const RECT& box) : box_(box) {
    if (empty()) return;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, box.right - box.left, box.bottom - box.top);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        box_ = RECT{0, 0, 0, 0};
    }
}

Mask::~Mask() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

cairo_t* Mask::cairo() {
    if (!cr_ && surface_) {
        cr_ = cairo_create(surface_);
        cairo_translate(cr_, -box_.left, -box_.top);
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgba(cr_, 1, 1, 1, 1);
    }
    return cr_;
}

uint8_t* Mask::row(int y) {
    return cairo_image_surface_get_data(surface_) + size_t(y - box_.top) * cairo_image_surface_get_stride(surface_);
}

void Mask::set(int x, int y, uint8_t v) {
    if (!surface_ || x < box_.left || x >= box_.right || y < box_.top || y >= box_.bottom) return;
    row(y)[x - box_.left] = v;
}

void Mask::flush() {
    if (surface_) cairo_surface_flush(surface_);
}

void applyMask(DeviceContext& dc, Mask& mask, const Paint& paint, const Paint* background) {
    if (mask.empty() || !dc.hasPixels() || dc.s.rop2 == R2_NOP) return;
    mask.flush();
    const Region* clip = dc.clipRegion();
    bool complex = clip && clip->rects().size() > 1;
    Pixels px = beginPixels(dc);
    const RECT& b = mask.box();
    for (int y = b.top; y < b.bottom; ++y) {
        const uint8_t* m = mask.row(y);
        for (int x = b.left; x < b.right; ++x) {
            uint8_t v = m[x - b.left];
            if (v == 0) continue;
            const Paint* p = v >= 128 ? &paint : background;
            uint32_t colour;
            if (!p || !p->at(x, y, colour)) continue;
            if (complex && !clip->contains(x, y)) continue;
            uint32_t& d = px.at(x, y);
            d = applyRop2(dc.s.rop2, colour, d & 0xFFFFFF);
        }
    }
    endPixels(dc);
}

RECT boundsOf(const POINT* points, int count, int margin) {
    if (count <= 0) return RECT{0, 0, 0, 0};
    long long l = points[0].x, t = points[0].y, r = l, b = t;
    for (int i = 1; i < count; ++i) {
        l = std::min<long long>(l, points[i].x);
        r = std::max<long long>(r, points[i].x);
        t = std::min<long long>(t, points[i].y);
        b = std::max<long long>(b, points[i].y);
    }
    auto clampLong = [](long long v) { return LONG(std::clamp<long long>(v, INT32_MIN / 2, INT32_MAX / 2)); };
    return RECT{clampLong(l - margin), clampLong(t - margin), clampLong(r + margin + 1), clampLong(b + margin + 1)};
}

void fillPath(DeviceContext& dc, const PathBuilder& path, const RECT& bounds, const Paint& paint, int fillMode) {
    if (paint.kind == Paint::None || dc.s.rop2 == R2_NOP) return;
    cairo_fill_rule_t rule = fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
    if (drawsDirectly(dc)) {
        cairo_t* cr = dc.cairo();
        if (!cr) return;
        cairo_save(cr);
        cairo_set_fill_rule(cr, rule);
        setSource(cr, paint);
        cairo_new_path(cr);
        path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        if (Bitmap* b = dc.bitmap(); b && b->dibBits) { cairo_surface_flush(dc.surface); b->pushToDib(); }
        return;
    }
    Mask mask(intersect(bounds, dc.clipBox()));
    cairo_t* mc = mask.cairo();
    if (!mc) return;
    cairo_set_fill_rule(mc, rule);
    path(mc);
    cairo_fill(mc);
    applyMask(dc, mask, paint, nullptr);
}

void strokePath(DeviceContext& dc, const PathBuilder& path, const RECT& bounds, double width, const Pen& pen) {
    if (dc.s.rop2 == R2_NOP) return;
    auto setup = [&](cairo_t* cr) {
        cairo_set_line_width(cr, width);
        UINT cap = pen.style & PS_ENDCAP_MASK, join = pen.style & PS_JOIN_MASK;
        cairo_set_line_cap(cr, cap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT : cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL : join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
        cairo_translate(cr, 0.5, 0.5); // pixel centres
        cairo_new_path(cr);
        path(cr);
    };
    Paint paint = solidPaint(pen.colour);
    if (drawsDirectly(dc)) {
        cairo_t* cr = dc.cairo();
        if (!cr) return;
        cairo_save(cr);
        setSource(cr, paint);
        setup(cr);
        cairo_stroke(cr);
        cairo_restore(cr);
        if (Bitmap* b = dc.bitmap(); b && b->dibBits) { cairo_surface_flush(dc.surface); b->pushToDib(); }
        return;
    }
    int margin = int(std::ceil(width)) + 1;
    RECT grown{bounds.left - margin, bounds.top - margin, bounds.right + margin, bounds.bottom + margin};
    Mask mask(intersect(grown, dc.clipBox()));
    cairo_t* mc = mask.cairo();
    if (!mc) return;
    setup(mc);
    cairo_stroke(mc);
    applyMask(dc, mask, paint, nullptr);
}

namespace {

// Steps one segment pixel by pixel from `a` towards `b`, leaving out `b`; only the steps
// whose major coordinate falls inside `box` are visited, so that a line far longer than
// the surface costs no more than the surface is wide. `phase` counts every step, so that
// dashes keep their place whatever the clipping.
template <class Plot>
void stepSegment(POINT a, POINT b, const RECT& box, long long& phase, Plot plot) {
    long long dx = (long long)b.x - a.x, dy = (long long)b.y - a.y;
    long long n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) return;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    long long major0 = xMajor ? a.x : a.y, step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    long long lo = xMajor ? box.left : box.top, hi = (xMajor ? box.right : box.bottom) - 1;
    // Steps k in [0, n) with lo <= major0 + k * step <= hi.
    long long k0, k1;
    if (step > 0) { k0 = lo - major0; k1 = hi - major0; }
    else { k0 = major0 - hi; k1 = major0 - lo; }
    k0 = std::max(k0, 0LL);
    k1 = std::min(k1, n - 1);
    if (k0 > k1) { phase += n; return; }
    long long minorD = xMajor ? dy : dx, minor0 = xMajor ? a.y : a.x;
    // minor(k) = minor0 + ceil((2 k minorD - n) / 2n): the nearest pixel, and where the
    // line passes halfway between two, the upper one (x-major) or the left one (y-major),
    // whichever way the line runs, as the diamond rule of cosmetic lines decides.
    long long twoN = 2 * n, num = 2 * k0 * minorD - n;
    long long q = num >= 0 ? (num + twoN - 1) / twoN : -((-num) / twoN);
    long long rem = num - q * twoN; // in (-2n, 0]
    for (long long k = k0; k <= k1; ++k) {
        long long major = major0 + k * step, minor = minor0 + q;
        plot(LONG(xMajor ? major : minor), LONG(xMajor ? minor : major), phase + k);
        rem += 2 * minorD;
        if (rem > 0) { rem -= twoN; ++q; }
        else if (rem <= -twoN) { rem += twoN; --q; }
    }
    phase += n;
}

} // namespace

void cosmeticLines(DeviceContext& dc, const POINT* points, int count, bool closed, const Pen& pen) {
    if (count < 2 || pen.kind() == PS_NULL || dc.s.rop2 == R2_NOP) return;
    const std::vector<int>& dash = dashes(pen.kind());
    int period = 0;
    for (int d : dash) period += d;
    bool opaqueGaps = dc.s.bkMode == OPAQUE;
    // 255 for a pen pixel, 1 for a gap pixel painted with the background, 0 for nothing.
    auto classify = [&](long long phase) -> uint8_t {
        if (period == 0) return 255;
        long long pos = phase % period;
        for (size_t i = 0; i < dash.size(); ++i) {
            if (pos < dash[i]) return (i % 2 == 0) ? 255 : (opaqueGaps ? 1 : 0);
            pos -= dash[i];
        }
        return 255;
    };
    int segments = closed ? count : count - 1;

    if (!dc.hasPixels()) {
        // Vector target: a hairline of one device pixel.
        cairo_t* cr = dc.cairo();
        if (!cr) return;
        cairo_save(cr);
        Paint p = solidPaint(pen.colour);
        setSource(cr, p);
        cairo_set_line_width(cr, 1);
        if (period) {
            std::vector<double> d(dash.begin(), dash.end());
            cairo_set_dash(cr, d.data(), int(d.size()), 0);
        }
        cairo_translate(cr, 0.5, 0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, points[0].x, points[0].y);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
        if (closed) cairo_close_path(cr);
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }

    RECT box = intersect(boundsOf(points, count, 1), dc.clipBox());
    if (box.right <= box.left || box.bottom <= box.top) return;
    long long phase = 0;
    if (dc.s.rop2 == R2_COPYPEN) {
        const Region* clip = dc.clipRegion();
        bool complex = clip && clip->rects().size() > 1;
        uint32_t penPixel = toPixel(pen.colour), bkPixel = toPixel(dc.s.bkColour);
        Pixels px = beginPixels(dc);
        for (int i = 0; i < segments; ++i)
            stepSegment(points[i], points[(i + 1) % count], box, phase, [&](LONG x, LONG y, long long ph) {
                if (y < box.top || y >= box.bottom || x < box.left || x >= box.right) return;
                uint8_t c = classify(ph);
                if (c == 0 || (complex && !clip->contains(x, y))) return;
                px.at(x, y) = c == 255 ? penPixel : bkPixel;
            });
        endPixels(dc);
        return;
    }
    Mask mask(box);
    if (mask.empty()) return;
    for (int i = 0; i < segments; ++i)
        stepSegment(points[i], points[(i + 1) % count], box, phase, [&](LONG x, LONG y, long long ph) {
            uint8_t c = classify(ph);
            if (c) mask.set(x, y, c);
        });
    Paint penPaint = solidPaint(pen.colour), gapPaint = solidPaint(dc.s.bkColour);
    applyMask(dc, mask, penPaint, &gapPaint);
}

double penDeviceWidth(const DeviceContext& dc, const Pen& pen) {
    if (pen.width == 0 || (pen.extended && pen.cosmetic())) return 1;
    double w = pen.width * scaleX(dc.s.mapping, dc.placement);
    return w < 1 ? 1 : std::min(w, double(coordinateLimit));
}

void strokeWithPen(DeviceContext& dc, const PathBuilder& path, const RECT& bounds) {
    Pen* pen = dc.pen();
    if (!pen || pen->kind() == PS_NULL) return;
    double width = penDeviceWidth(dc, *pen);
    if (width > 1.5) {
        strokePath(dc, path, bounds, width, *pen);
        return;
    }
    // A one-pixel pen follows the flattened path with our own line stepping.
    static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    cairo_set_tolerance(cr, 0.25);
    path(cr);
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_destroy(cr);
    std::vector<POINT> run;
    auto flush = [&](bool close) {
        if (run.size() >= 2) cosmeticLines(dc, run.data(), int(run.size()), close, *pen);
        run.clear();
    };
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        switch (d.header.type) {
        case CAIRO_PATH_MOVE_TO:
            flush(false);
            [[fallthrough]];
        case CAIRO_PATH_LINE_TO: {
            POINT p{roundHalfUp(flat->data[i + 1].point.x), roundHalfUp(flat->data[i + 1].point.y)};
            if (run.empty() || run.back().x != p.x || run.back().y != p.y) run.push_back(p);
            break;
        }
        case CAIRO_PATH_CLOSE_PATH:
            if (run.size() >= 2 && run.front().x == run.back().x && run.front().y == run.back().y) run.pop_back();
            flush(true);
            break;
        default: break;
        }
    }
    flush(false);
    cairo_path_destroy(flat);
}

} // namespace gdi32
