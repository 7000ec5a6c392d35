// DIB layout, pixel access and the DIB-section mirror of a bitmap's surface.
#include "dib.h"

#include <cstring>

#include "byte_io.h"
#include "gdi32/surface.h"

namespace gdi32 {

namespace {

int nearest(const std::vector<uint32_t>& colours, uint32_t p) {
    int best = 0;
    long bestDistance = 1L << 30;
    for (size_t i = 0; i < colours.size(); ++i) {
        uint32_t c = colours[i];
        long dr = long((c >> 16) & 0xFF) - long((p >> 16) & 0xFF);
        long dg = long((c >> 8) & 0xFF) - long((p >> 8) & 0xFF);
        long db = long(c & 0xFF) - long(p & 0xFF);
        long d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
            if (d == 0) break;
        }
    }
    return best;
}

} // namespace

bool readDibLayout(const void* header, size_t available, UINT usage, const Palette* palette, DibLayout& out) {
    if (!header) return false;
    ByteReader r(static_cast<const uint8_t*>(header), available);
    uint32_t size = 0;
    if (!r.u32(size)) return false;
    DibLayout d;
    uint16_t planes = 0, bits = 0;
    uint32_t compression = 0, used = 0;
    if (size == 12) {
        uint16_t w = 0, h = 0;
        if (!r.u16(w) || !r.u16(h) || !r.u16(planes) || !r.u16(bits)) return false;
        d.width = w;
        d.height = h;
        d.core = true;
    } else if (size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124) {
        int32_t w = 0, h = 0;
        uint32_t skip;
        if (!r.i32(w) || !r.i32(h) || !r.u16(planes) || !r.u16(bits) || !r.u32(compression) || !r.u32(skip) ||
            !r.u32(skip) || !r.u32(skip) || !r.u32(used) || !r.u32(skip) || !r.skip(size - 40))
            return false;
        if (h == INT32_MIN) return false;
        d.width = w;
        d.topDown = h < 0;
        d.height = h < 0 ? -h : h;
    } else {
        return false;
    }
    if (planes != 1 || compression != BI_RGB) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    if (d.width <= 0 || d.height <= 0 || d.width > maxDibSide || d.height > maxDibSide ||
        (long long)d.width * d.height > maxDibPixels)
        return false;
    d.bitCount = bits;
    size_t count = bits <= 8 ? (used ? used : (1u << bits)) : used;
    if (bits <= 8 && count > (1u << bits)) return false;
    if (d.core) count = bits <= 8 ? (1u << bits) : 0;
    size_t entrySize = d.core ? 3 : (usage == DIB_PAL_COLORS ? 2 : 4);
    for (size_t i = 0; i < count; ++i) {
        uint8_t b = 0, g = 0, red = 0, x = 0;
        if (entrySize == 2) {
            uint16_t index = 0;
            if (!r.u16(index)) return false;
            PALETTEENTRY e{0, 0, 0, 0};
            if (palette && index < palette->entries.size()) e = palette->entries[index];
            d.colours.push_back(uint32_t(e.peRed) << 16 | uint32_t(e.peGreen) << 8 | e.peBlue);
            continue;
        }
        if (!r.u8(b) || !r.u8(g) || !r.u8(red) || (entrySize == 4 && !r.u8(x))) return false;
        d.colours.push_back(uint32_t(red) << 16 | uint32_t(g) << 8 | b);
    }
    // A paletted DIB whose table is short still has every index defined (as black).
    if (bits <= 8) d.colours.resize(size_t(1) << bits, 0);
    d.headerSize = r.position();
    d.stride = ((size_t(d.width) * bits + 31) / 32) * 4;
    d.imageSize = d.stride * size_t(d.height);
    out = std::move(d);
    return true;
}

bool readBitmapInfo(const void* info, UINT usage, const Palette* palette, DibLayout& out) {
    if (!info) return false;
    const BITMAPINFOHEADER* h = static_cast<const BITMAPINFOHEADER*>(info);
    size_t bytes;
    if (h->biSize == 12) {
        const BITMAPCOREHEADER* c = static_cast<const BITMAPCOREHEADER*>(info);
        bytes = 12 + (c->bcBitCount <= 8 ? (size_t(1) << c->bcBitCount) * 3 : 0);
    } else {
        if (h->biSize < 40 || h->biSize > 124) return false;
        size_t count = h->biClrUsed ? h->biClrUsed : (h->biBitCount <= 8 ? size_t(1) << h->biBitCount : 0);
        if (count > 256) return false;
        bytes = h->biSize + count * (usage == DIB_PAL_COLORS ? 2 : 4);
    }
    return readDibLayout(info, bytes, usage, palette, out);
}

uint32_t dibPixel(const DibLayout& d, const uint8_t* bits, int x, int y) {
    const uint8_t* row = bits + d.stride * size_t(d.topDown ? y : d.height - 1 - y);
    switch (d.bitCount) {
    case 1: return d.colours[(row[x >> 3] >> (7 - (x & 7))) & 1];
    case 4: return d.colours[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
    case 8: return d.colours[row[x]];
    case 16: {
        uint16_t v = uint16_t(row[2 * x] | row[2 * x + 1] << 8);
        uint32_t r5 = (v >> 10) & 31, g5 = (v >> 5) & 31, b5 = v & 31;
        return ((r5 << 3 | r5 >> 2) << 16) | ((g5 << 3 | g5 >> 2) << 8) | (b5 << 3 | b5 >> 2);
    }
    case 24: return uint32_t(row[3 * x + 2]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x];
    default: return uint32_t(row[4 * x + 2]) << 16 | uint32_t(row[4 * x + 1]) << 8 | row[4 * x];
    }
}

void setDibPixel(const DibLayout& d, uint8_t* bits, int x, int y, uint32_t p) {
    uint8_t* row = bits + d.stride * size_t(d.topDown ? y : d.height - 1 - y);
    switch (d.bitCount) {
    case 1: {
        int i = nearest(d.colours, p);
        uint8_t m = uint8_t(0x80 >> (x & 7));
        row[x >> 3] = uint8_t(i ? row[x >> 3] | m : row[x >> 3] & ~m);
        break;
    }
    case 4: {
        int i = nearest(d.colours, p);
        row[x >> 1] = uint8_t((x & 1) ? (row[x >> 1] & 0xF0) | i : (row[x >> 1] & 0x0F) | i << 4);
        break;
    }
    case 8: row[x] = uint8_t(nearest(d.colours, p)); break;
    case 16: {
        uint16_t v = uint16_t(((p >> 19) & 31) << 10 | ((p >> 11) & 31) << 5 | ((p >> 3) & 31));
        row[2 * x] = uint8_t(v);
        row[2 * x + 1] = uint8_t(v >> 8);
        break;
    }
    case 24:
        row[3 * x] = uint8_t(p);
        row[3 * x + 1] = uint8_t(p >> 8);
        row[3 * x + 2] = uint8_t(p >> 16);
        break;
    default:
        row[4 * x] = uint8_t(p);
        row[4 * x + 1] = uint8_t(p >> 8);
        row[4 * x + 2] = uint8_t(p >> 16);
        row[4 * x + 3] = 0;
        break;
    }
}

std::vector<uint32_t> standardColours(int bitCount) {
    std::vector<uint32_t> c;
    if (bitCount == 1) return {0x000000, 0xFFFFFF};
    if (bitCount == 4) {
        return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    }
    if (bitCount == 8) {
        // A 6 x 6 x 6 colour cube, then a ramp of greys.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) c.push_back(uint32_t(r * 51) << 16 | uint32_t(g * 51) << 8 | uint32_t(b * 51));
        for (int i = 0; c.size() < 256; ++i) {
            uint32_t v = uint32_t(8 + i * 6);
            c.push_back(v << 16 | v << 8 | v);
        }
    }
    return c;
}

std::vector<uint8_t> packDib24(const uint32_t* pixels, int stride, int width, int height) {
    size_t rowBytes = ((size_t(width) * 24 + 31) / 32) * 4;
    ByteWriter w;
    w.u32(40);
    w.i32(width);
    w.i32(height);
    w.u16(1);
    w.u16(24);
    w.u32(BI_RGB);
    w.u32(uint32_t(rowBytes * height));
    w.i32(3780); // 96 dpi in pixels per metre
    w.i32(3780);
    w.u32(0);
    w.u32(0);
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = pixels + size_t(y) * stride;
        size_t start = w.size();
        for (int x = 0; x < width; ++x) {
            w.u8(uint8_t(row[x]));
            w.u8(uint8_t(row[x] >> 8));
            w.u8(uint8_t(row[x] >> 16));
        }
        while (w.size() - start < rowBytes) w.u8(0);
    }
    return w.take();
}

// A DIB section's caller-visible bits and its surface are two copies of one picture:
// each GDI access brings the surface up to date first and writes back after.
void Bitmap::pullFromDib() {
    if (!dibBits) return;
    DibLayout d;
    if (!readDibLayout(dibHeader.data(), dibHeader.size(), DIB_RGB_COLORS, nullptr, d)) return;
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) row[x] = dibPixel(d, dibBits, x, y);
    }
    cairo_surface_mark_dirty(surface);
}

void Bitmap::pushToDib() {
    if (!dibBits) return;
    DibLayout d;
    if (!readDibLayout(dibHeader.data(), dibHeader.size(), DIB_RGB_COLORS, nullptr, d)) return;
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) setDibPixel(d, dibBits, x, y, row[x] & 0xFFFFFF);
    }
}

Bitmap::~Bitmap() {
    if (surface) cairo_surface_destroy(surface);
    delete[] dibBits;
}

std::unique_ptr<Bitmap> makeBitmap(int width, int height, int bitsPixel, Blank blank) {
    if (width <= 0 || height <= 0 || width > maxDibSide || height > maxDibSide ||
        (long long)width * height > maxDibPixels)
        return nullptr;
    auto b = std::make_unique<Bitmap>();
    b->surface = createImageSurface(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(b->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    b->width = width;
    b->height = height;
    b->bitsPixel = bitsPixel;
    if (blank == Blank::Yes) paintWhite(*b);
    return b;
}

void paintWhite(Bitmap& bitmap) {
    cairo_t* cr = cairo_create(bitmap.surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
}

} // namespace gdi32
