// The pixel loop behind BitBlt, StretchBlt, PatBlt, StretchDIBits, SetDIBitsToDevice,
// FillRect, FrameRect and InvertRect, with the calls that need nothing more.
#include "blit.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dib.h"

namespace gdi32 {

namespace {

// Calls span(y, left, right) for every run of pixels of `area` inside the clip region:
// rows downwards and runs left to right, the order of a plain row walk.
template <class Span>
void forEachSpan(const DeviceContext& dc, const RECT& area, Span span) {
    const Region* clip = dc.clipRegion();
    if (!clip || clip->rects().size() <= 1) { // the clip box already bounds `area`
        for (LONG y = area.top; y < area.bottom; ++y) span(y, area.left, area.right);
        return;
    }
    const std::vector<RECT>& rects = clip->rects();
    for (size_t band = 0, end = 0; band < rects.size(); band = end) {
        for (end = band; end < rects.size() && rects[end].top == rects[band].top;) ++end;
        LONG top = std::max(rects[band].top, area.top), bottom = std::min(rects[band].bottom, area.bottom);
        for (LONG y = top; y < bottom; ++y)
            for (size_t i = band; i < end; ++i) {
                LONG left = std::max(rects[i].left, area.left), right = std::min(rects[i].right, area.right);
                if (left < right) span(y, left, right);
            }
    }
}

// Calls box(rect) for every rectangle of `area` inside the clip region, top band first.
template <class Box>
void forEachBox(const DeviceContext& dc, const RECT& area, Box box) {
    const Region* clip = dc.clipRegion();
    if (!clip || clip->rects().size() <= 1) { // the clip box already bounds `area`
        box(area);
        return;
    }
    for (const RECT& r : clip->rects()) {
        RECT part{std::max(r.left, area.left), std::max(r.top, area.top), std::min(r.right, area.right),
                  std::min(r.bottom, area.bottom)};
        if (part.left < part.right && part.top < part.bottom) box(part);
    }
}

// The source column of each destination column of `area`, and the source row of a
// destination row: the source pixel under the destination pixel's centre.
std::vector<long long> sourceColumns(const RECT& area, POINT d1, POINT d2, const SourceRect& src) {
    const double spanX = double(d2.x) - d1.x;
    std::vector<long long> columns(size_t(area.right - area.left));
    for (LONG x = area.left; x < area.right; ++x)
        columns[size_t(x - area.left)] = (long long)std::floor(src.x + (x + 0.5 - d1.x) / spanX * src.w);
    return columns;
}

long long sourceRow(LONG y, POINT d1, POINT d2, const SourceRect& src) {
    return (long long)std::floor(src.y + (y + 0.5 - d1.y) / (double(d2.y) - d1.y) * src.h);
}

// One destination pixel at a time: the source column of each pixel is found once per blit.
template <class Write>
void forEachPixel(const DeviceContext& dc, const RECT& area, POINT d1, POINT d2, const SourceRect* src, Write write) {
    std::vector<long long> columns;
    if (src) columns = sourceColumns(area, d1, d2, *src);
    forEachSpan(dc, area, [&](LONG y, LONG left, LONG right) {
        long long v = src ? sourceRow(y, d1, d2, *src) : 0;
        for (LONG x = left; x < right; ++x) write(x, y, src ? columns[size_t(x - area.left)] : 0, v);
    });
}

// A stretched or mirrored copy (SRCCOPY) from a source that hands out whole rows, a run at
// a time: each destination pixel takes the same source pixel as in the pixel loop (a
// picture drawn at another size, as a splash's). False when part of it falls outside the
// source, which the pixel loop then handles.
bool stretchRuns(DeviceContext& dc, const RECT& area, POINT d1, POINT d2, const SourceRect& src, const Sampler& sampler) {
    const std::vector<long long> columns = sourceColumns(area, d1, d2, src);
    const auto [least, most] = std::minmax_element(columns.begin(), columns.end());
    const long long first = *least, count = *most - *least + 1;
    bool whole = true;
    forEachSpan(dc, area, [&](LONG y, LONG, LONG) { whole = whole && sampler.hasRow(first, sourceRow(y, d1, d2, src), count); });
    if (!whole) return false;
    Pixels px = beginPixels(dc);
    long long lastRow = 0;
    const uint32_t* from = nullptr;
    forEachSpan(dc, area, [&](LONG y, LONG left, LONG right) {
        const long long v = sourceRow(y, d1, d2, src);
        if (!from || v != lastRow) from = sampler.row(first, v, count);
        lastRow = v;
        uint32_t* to = &px.at(left, y);
        const long long* column = &columns[size_t(left - area.left)];
        for (LONG i = 0; i < right - left; ++i) to[i] = from[column[i] - first] & 0xFFFFFF;
    });
    endPixels(dc);
    return true;
}

// A raster code whose result does not depend on the destination pixel.
bool ropIgnoresDestination(BYTE code) { return ((code >> 1 ^ code) & 0x55) == 0; }

// The common transfers done a run at a time: a solid brush or a constant under a code that
// ignores both the source and the destination (FillRect, PatBlt), and an unscaled,
// unmirrored copy from a source that hands out whole rows (BitBlt with SRCCOPY). False
// when the transfer needs the pixel loop.
bool blitRuns(DeviceContext& dc, const RECT& area, POINT d1, POINT d2, const SourceRect* src, const Sampler* sampler,
              BYTE code, const Paint& pattern) {
    bool usesPattern = ropUsesPattern(DWORD(code) << 16), usesSource = ropUsesSource(DWORD(code) << 16);
    if (!usesSource && ropIgnoresDestination(code) && (!usesPattern || pattern.kind == Paint::Solid)) {
        uint32_t value = applyRop3(code, usesPattern ? pattern.colour : 0, 0, 0);
        Pixels px = beginPixels(dc);
        // pixman fills a rectangle with the processor's widest stores, several times a plain
        // loop's speed on a window-sized fill.
        forEachBox(dc, area, [&](const RECT& r) {
            if (!pixman_fill(px.data, px.stride, 32, r.left + px.origin.x, r.top + px.origin.y, r.right - r.left,
                             r.bottom - r.top, value))
                for (LONG y = r.top; y < r.bottom; ++y) std::fill_n(&px.at(r.left, y), r.right - r.left, value);
        });
        endPixels(dc);
        return true;
    }
    if (code != 0xCC || !src || !sampler) return false;
    if (d2.x - d1.x != src->w || d2.y - d1.y != src->h || src->w <= 0 || src->h <= 0 || src->x != std::floor(src->x) ||
        src->y != std::floor(src->y))
        return stretchRuns(dc, area, d1, d2, *src, *sampler);
    long long dx = (long long)src->x - d1.x, dy = (long long)src->y - d1.y;
    bool whole = true;
    forEachSpan(dc, area, [&](LONG y, LONG left, LONG right) { whole = whole && sampler->hasRow(left + dx, y + dy, right - left); });
    if (!whole) return false; // part of the transfer falls outside the source
    Pixels px = beginPixels(dc);
    forEachSpan(dc, area, [&](LONG y, LONG left, LONG right) {
        const uint32_t* from = sampler->row(left + dx, y + dy, right - left);
        uint32_t* to = &px.at(left, y);
        for (LONG i = 0; i < right - left; ++i) to[i] = from[i] & 0xFFFFFF;
    });
    endPixels(dc);
    return true;
}

} // namespace

void blit(DeviceContext& dc, POINT d1, POINT d2, const SourceRect* src, const Sampler* sampler, DWORD rop) {
    if (d1.x == d2.x || d1.y == d2.y) return;
    BYTE code = BYTE(rop >> 16);
    RECT box = dc.clipBox();
    RECT area{std::max(box.left, std::min(d1.x, d2.x)), std::max(box.top, std::min(d1.y, d2.y)),
              std::min(box.right, std::max(d1.x, d2.x)), std::min(box.bottom, std::max(d1.y, d2.y))};
    if (area.right <= area.left || area.bottom <= area.top) return;
    Paint pattern = brushPaint(dc, dc.brush());
    if (pattern.kind == Paint::Hatch) pattern.opaqueBackground = true; // blits paint the whole cell
    bool usesPattern = ropUsesPattern(rop), usesSource = ropUsesSource(rop);
    auto combine = [&](LONG x, LONG y, long long u, long long v, uint32_t dst, uint32_t& out) {
        uint32_t s = 0, p = 0;
        if (usesSource && !(sampler && sampler->at(u, v, s))) return false;
        if (usesPattern && !pattern.at(x, y, p)) p = 0;
        out = applyRop3(code, p, s, dst);
        return true;
    };

    if (dc.hasPixels()) {
        if (blitRuns(dc, area, d1, d2, src, sampler, code, pattern)) return;
        Pixels px = beginPixels(dc);
        forEachPixel(dc, area, d1, d2, src, [&](LONG x, LONG y, long long u, long long v) {
            uint32_t& d = px.at(x, y);
            uint32_t out;
            if (combine(x, y, u, v, d & 0xFFFFFF, out)) d = out;
        });
        endPixels(dc);
        return;
    }
    // A vector page has no pixels to read: the result is composed over white in a picture
    // of its own and placed on the page.
    cairo_t* cr = dc.cairo();
    if (!cr) return;
    int w = area.right - area.left, h = area.bottom - area.top;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        return;
    }
    uint32_t* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(picture));
    int stride = cairo_image_surface_get_stride(picture) / 4;
    forEachPixel(dc, area, d1, d2, src, [&](LONG x, LONG y, long long u, long long v) {
        uint32_t out;
        if (combine(x, y, u, v, 0xFFFFFF, out)) data[size_t(y - area.top) * stride + (x - area.left)] = 0xFF000000 | out;
    });
    cairo_surface_mark_dirty(picture);
    cairo_save(cr);
    cairo_set_source_surface(cr, picture, area.left, area.top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

} // namespace gdi32

using namespace gdi32;

namespace {

// Samples another DC's surface, converting as GDI does between colour and monochrome: a
// monochrome source turns black (0) into the destination's text colour and white (1) into its
// background colour; a colour source copied onto a monochrome bitmap gives 1 for exactly
// the pixels of the source's background colour and 0 for all others. A transfer within
// one surface samples a copy of the source rectangle, so a copy onto an overlapping place
// (scrolling) reads the pixels as they were before it began.
class SurfaceSampler : public Sampler {
public:
    SurfaceSampler(DeviceContext& src, const DeviceContext& dst, POINT s1, POINT s2) {
        px_ = beginPixels(src);
        box_ = RECT{0, 0, src.surfaceSize.cx, src.surfaceSize.cy};
        Bitmap* b = src.bitmap();
        bool srcMono = b && b->bitsPixel == 1, dstMono = dst.bitmap() && dst.bitmap()->bitsPixel == 1;
        mono_ = srcMono && !dstMono;
        toMono_ = dstMono && !srcMono;
        fore_ = toPixel(dst.s.textColour);
        back_ = toPixel(dst.s.bkColour);
        srcBack_ = toPixel(src.s.bkColour);
        if (src.surface == dst.surface && px_.data) keepCopy(s1, s2);
    }
    bool at(long long u, long long v, uint32_t& out) const override {
        if (!inside(u, v, 1)) return false;
        out = px_.at(LONG(u), LONG(v)) & 0xFFFFFF;
        if (mono_) {
            uint32_t lum = ((out >> 16 & 0xFF) * 30 + (out >> 8 & 0xFF) * 59 + (out & 0xFF) * 11) / 100;
            out = lum >= 128 ? back_ : fore_;
        } else if (toMono_) {
            out = out == srcBack_ ? 0xFFFFFF : 0;
        }
        return true;
    }
    const uint32_t* row(long long u, long long v, long long count) const override {
        return hasRow(u, v, count) ? &px_.at(LONG(u), LONG(v)) : nullptr;
    }
    bool hasRow(long long u, long long v, long long count) const override {
        return !mono_ && !toMono_ && inside(u, v, count);
    }

private:
    bool inside(long long u, long long v, long long count) const {
        return px_.data && u >= box_.left && v >= box_.top && u + count <= box_.right && v < box_.bottom;
    }
    void keepCopy(POINT s1, POINT s2) {
        RECT r{std::max(box_.left, std::min(s1.x, s2.x)), std::max(box_.top, std::min(s1.y, s2.y)),
               std::min(box_.right, std::max(s1.x, s2.x)), std::min(box_.bottom, std::max(s1.y, s2.y))};
        if (r.right <= r.left || r.bottom <= r.top) r = RECT{0, 0, 0, 0};
        int w = r.right - r.left;
        copy_.resize(size_t(w) * size_t(r.bottom - r.top));
        for (LONG y = r.top; y < r.bottom; ++y)
            std::copy_n(&px_.at(r.left, y), w, copy_.data() + size_t(y - r.top) * w);
        px_.data = copy_.data();
        px_.stride = w;
        px_.origin = POINT{-r.left, -r.top};
        box_ = r;
    }

    Pixels px_;
    RECT box_;
    std::vector<uint32_t> copy_;
    bool mono_ = false, toMono_ = false;
    uint32_t fore_ = 0, back_ = 0, srcBack_ = 0;
};

// Samples a DIB whose bits hold the rows [firstRow, firstRow + rows) of the picture
// (rows counted from the top), the band SetDIBitsToDevice is given.
class DibSampler : public Sampler {
public:
    DibSampler(const DibLayout& d, const uint8_t* bits, long long firstRow = 0, long long rows = -1)
        : band_(d), bits_(bits), first_(firstRow) {
        if (rows >= 0) band_.height = int(rows);
    }
    bool at(long long u, long long v, uint32_t& out) const override {
        v -= first_;
        if (u < 0 || v < 0 || u >= band_.width || v >= band_.height) return false;
        out = dibPixel(band_, bits_, int(u), int(v));
        return true;
    }
    // A row converted at once into a buffer of the sampler's (a picture read from a file
    // goes into its bitmap a row at a time, not through the pixel loop).
    const uint32_t* row(long long u, long long v, long long count) const override {
        if (!hasRow(u, v, count)) return nullptr;
        converted_.resize(size_t(count));
        const int y = int(v - first_), x0 = int(u);
        if (band_.bitCount == 24 || band_.bitCount == 32) {
            const size_t step = size_t(band_.bitCount / 8);
            const uint8_t* p = bits_ + band_.stride * size_t(band_.topDown ? y : band_.height - 1 - y) + step * size_t(x0);
            for (long long i = 0; i < count; ++i, p += step)
                converted_[size_t(i)] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        } else {
            for (long long i = 0; i < count; ++i) converted_[size_t(i)] = dibPixel(band_, bits_, x0 + int(i), y);
        }
        return converted_.data();
    }
    bool hasRow(long long u, long long v, long long count) const override {
        v -= first_;
        return count > 0 && u >= 0 && v >= 0 && u + count <= band_.width && v < band_.height;
    }

private:
    DibLayout band_;
    const uint8_t* bits_;
    long long first_;
    mutable std::vector<uint32_t> converted_;
};

// The whole DIB as a packed 24-bit bottom-up DIB, the form the recorders store.
std::vector<uint8_t> repackDib(const DibLayout& d, const uint8_t* bits, long long firstRow, long long rows) {
    std::vector<uint32_t> pixels(size_t(d.width) * d.height, 0);
    DibSampler s(d, bits, firstRow, rows);
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x) s.at(x, y, pixels[size_t(y) * d.width + x]);
    return packDib24(pixels.data(), d.width, d.width, d.height);
}

bool layoutOf(const DeviceContext* dc, const BITMAPINFO* info, UINT usage, DibLayout& d) {
    return readBitmapInfo(info, usage, dc ? findPalette(dc->s.palette) : nullptr, d);
}

POINT corner(const DeviceContext& dc, long long x, long long y) {
    return dc.toDevice(POINT{LONG(std::clamp<long long>(x, INT32_MIN, INT32_MAX)), LONG(std::clamp<long long>(y, INT32_MIN, INT32_MAX))});
}

void recordBrushFill(DeviceContext& dc, HBRUSH brush, const RECT& r, DWORD rop) {
    HGDIOBJ old = dc.s.brush;
    if (brush) { dc.recorder->selectObject(brush); selectInto(dc, brush); }
    dc.recorder->patBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, rop);
    if (brush && old) { dc.recorder->selectObject(old); selectInto(dc, old); }
}

} // namespace

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || ropUsesSource(rop)) return FALSE;
    if (dc->recorder) {
        dc->recorder->patBlt(x, y, width, height, rop);
        return TRUE;
    }
    blit(*dc, corner(*dc, x, y), corner(*dc, (long long)x + width, (long long)y + height), nullptr, nullptr, rop);
    return TRUE;
}

BOOL WINAPI StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int widthSrc, int heightSrc, DWORD rop) {
    DeviceContext* dc = findDC(dst);
    if (!dc) return FALSE;
    if (!ropUsesSource(rop)) return PatBlt(dst, x, y, width, height, rop);
    DeviceContext* sdc = drawingDC(src);
    if (!sdc || !sdc->hasPixels()) return FALSE;
    POINT s1 = corner(*sdc, xSrc, ySrc), s2 = corner(*sdc, (long long)xSrc + widthSrc, (long long)ySrc + heightSrc);
    if (dc->recorder) {
        // The source pixels go into the metafile as a DIB of their own.
        LONG l = std::max<LONG>(0, std::min(s1.x, s2.x)), t = std::max<LONG>(0, std::min(s1.y, s2.y));
        LONG r = std::min(sdc->surfaceSize.cx, std::max(s1.x, s2.x)), b = std::min(sdc->surfaceSize.cy, std::max(s1.y, s2.y));
        if (r <= l || b <= t) return FALSE;
        Pixels px = beginPixels(*sdc);
        std::vector<uint8_t> dib = packDib24(&px.at(l, t), px.stride, r - l, b - t);
        bool flipX = s2.x < s1.x, flipY = s2.y < s1.y;
        dc->recorder->stretchDib(flipX ? x + width : x, flipY ? y + height : y, flipX ? -width : width,
                                 flipY ? -height : height, 0, 0, r - l, b - t, dib, rop);
        return TRUE;
    }
    SurfaceSampler sampler(*sdc, *dc, s1, s2);
    SourceRect sr{double(s1.x), double(s1.y), double(s2.x) - s1.x, double(s2.y) - s1.y};
    blit(*dc, corner(*dc, x, y), corner(*dc, (long long)x + width, (long long)y + height), &sr, &sampler, rop);
    return TRUE;
}

BOOL WINAPI BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
    return StretchBlt(dst, x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

int WINAPI StretchDIBits(HDC hdc, int xDst, int yDst, int widthDst, int heightDst, int xSrc, int ySrc, int widthSrc,
                         int heightSrc, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    DeviceContext* dc = findDC(hdc);
    DibLayout d;
    if (!dc || !bits || !layoutOf(dc, info, usage, d)) return 0;
    const uint8_t* b = static_cast<const uint8_t*>(bits);
    if (dc->recorder) {
        int ySrcUp = d.topDown ? d.height - ySrc - heightSrc : ySrc;
        dc->recorder->stretchDib(xDst, yDst, widthDst, heightDst, xSrc, ySrcUp, widthSrc, heightSrc,
                                 repackDib(d, b, 0, -1), rop);
        return d.height;
    }
    // Rows are counted from the bottom in a bottom-up DIB, from the top in a top-down one.
    double top = d.topDown ? ySrc : double(d.height) - ySrc - heightSrc;
    SourceRect sr{double(xSrc), top, double(widthSrc), double(heightSrc)};
    DibSampler sampler(d, b);
    blit(*dc, corner(*dc, xDst, yDst), corner(*dc, (long long)xDst + widthDst, (long long)yDst + heightDst), &sr, &sampler, rop);
    return d.height;
}

int WINAPI SetDIBitsToDevice(HDC hdc, int xDst, int yDst, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                             UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
    DeviceContext* dc = findDC(hdc);
    DibLayout d;
    if (!dc || !bits || !layoutOf(dc, info, usage, d) || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return 0;
    if (startScan >= UINT(d.height)) return 0;
    scanLines = std::min<UINT>(scanLines, UINT(d.height) - startScan);
    // The bits hold only the band of rows [startScan, startScan + scanLines); in a
    // bottom-up DIB the band is counted from the bottom.
    long long firstRow = d.topDown ? startScan : (long long)d.height - startScan - scanLines;
    const uint8_t* b = static_cast<const uint8_t*>(bits);
    if (dc->recorder) {
        int ySrcUp = d.topDown ? d.height - ySrc - int(height) : ySrc;
        dc->recorder->stretchDib(xDst, yDst, int(width), int(height), xSrc, ySrcUp, int(width), int(height),
                                 repackDib(d, b, firstRow, scanLines), SRCCOPY);
        return int(scanLines);
    }
    double top = d.topDown ? ySrc : double(d.height) - ySrc - double(height);
    SourceRect sr{double(xSrc), top, double(width), double(height)};
    DibSampler sampler(d, b, firstRow, scanLines);
    POINT d1 = dc->toDevice(POINT{xDst, yDst});
    POINT d2{LONG(std::min<long long>(d1.x + (long long)width, INT32_MAX)), LONG(std::min<long long>(d1.y + (long long)height, INT32_MAX))};
    blit(*dc, d1, d2, &sr, &sampler, SRCCOPY);
    return int(scanLines);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return CLR_INVALID;
    if (dc->recorder) {
        dc->recorder->setPixel(x, y, colour);
        return colour & 0xFFFFFF;
    }
    POINT p = dc->toDevice(POINT{x, y});
    RECT box = dc->clipBox();
    if (p.x < box.left || p.y < box.top || p.x >= box.right || p.y >= box.bottom) return CLR_INVALID;
    if (dc->clipRegion() && !dc->clipRegion()->contains(p.x, p.y)) return CLR_INVALID;
    if (!dc->hasPixels()) {
        blit(*dc, p, POINT{p.x + 1, p.y + 1}, nullptr, nullptr, PATCOPY);
        return colour & 0xFFFFFF;
    }
    Pixels px = beginPixels(*dc);
    px.at(p.x, p.y) = toPixel(colour);
    endPixels(*dc);
    return colour & 0xFFFFFF;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = drawingDC(hdc);
    if (!dc || !dc->hasPixels()) return CLR_INVALID;
    POINT p = dc->toDevice(POINT{x, y});
    RECT box = dc->clipBox();
    if (p.x < box.left || p.y < box.top || p.x >= box.right || p.y >= box.bottom) return CLR_INVALID;
    if (dc->clipRegion() && !dc->clipRegion()->contains(p.x, p.y)) return CLR_INVALID;
    Pixels px = beginPixels(*dc);
    return toColour(px.at(p.x, p.y));
}

int WINAPI FillRect(HDC hdc, const RECT* r, HBRUSH brush) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !r || !findBrush(brush)) return 0;
    if (dc->recorder) {
        recordBrushFill(*dc, brush, *r, PATCOPY);
        return 1;
    }
    HGDIOBJ old = dc->s.brush;
    selectInto(*dc, brush);
    blit(*dc, dc->toDevice(POINT{r->left, r->top}), dc->toDevice(POINT{r->right, r->bottom}), nullptr, nullptr, PATCOPY);
    selectInto(*dc, old);
    return 1;
}

int WINAPI FrameRect(HDC hdc, const RECT* r, HBRUSH brush) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !r || !findBrush(brush)) return 0;
    RECT n{std::min(r->left, r->right), std::min(r->top, r->bottom), std::max(r->left, r->right), std::max(r->top, r->bottom)};
    // Four bands one logical unit wide.
    const RECT sides[4] = {{n.left, n.top, n.right, n.top + 1}, {n.left, n.bottom - 1, n.right, n.bottom},
                           {n.left, n.top, n.left + 1, n.bottom}, {n.right - 1, n.top, n.right, n.bottom}};
    for (const RECT& s : sides) FillRect(hdc, &s, brush);
    return 1;
}

BOOL WINAPI InvertRect(HDC hdc, const RECT* r) {
    if (!r) return FALSE;
    return PatBlt(hdc, r->left, r->top, r->right - r->left, r->bottom - r->top, DSTINVERT);
}
