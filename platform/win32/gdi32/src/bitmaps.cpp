// Bitmap objects: device-dependent bitmaps (true colour or monochrome), DIB sections and
// the conversions to and from device-independent bitmaps.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "blit.h"
#include "byte_io.h"
#include "dib.h"

using namespace gdi32;

namespace {

HBITMAP addBitmap(std::unique_ptr<Bitmap> b) {
    if (!b) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return static_cast<HBITMAP>(addObject(std::move(b)));
}

// A header as BITMAPINFOHEADER bytes with an RGB colour table, the form a DIB section keeps.
std::vector<uint8_t> normalHeader(const DibLayout& d) {
    ByteWriter w;
    w.u32(40);
    w.i32(d.width);
    w.i32(d.topDown ? -d.height : d.height);
    w.u16(1);
    w.u16(uint16_t(d.bitCount));
    w.u32(BI_RGB);
    w.u32(uint32_t(d.imageSize));
    w.u32(0);
    w.u32(0);
    w.u32(uint32_t(d.colours.size()));
    w.u32(0);
    for (uint32_t c : d.colours) {
        w.u8(uint8_t(c));
        w.u8(uint8_t(c >> 8));
        w.u8(uint8_t(c >> 16));
        w.u8(0);
    }
    return w.take();
}

bool layoutOfInfo(const DeviceContext* dc, const void* info, UINT usage, DibLayout& d) {
    return readBitmapInfo(info, usage, dc ? findPalette(dc->s.palette) : nullptr, d);
}

} // namespace

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (width == 0 || height == 0) return static_cast<HBITMAP>(defaultBitmap());
    UINT depth = planes * bitsPerPixel;
    if (planes != 1 || (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32))
        return addBitmap(nullptr);
    auto b = makeBitmap(width, height, depth == 1 ? 1 : 32, bits ? Blank::No : Blank::Yes);
    if (b && bits) {
        // Device-dependent rows are padded to 16 bits, top row first.
        DibLayout d;
        d.width = width;
        d.height = height;
        d.topDown = true;
        d.bitCount = int(depth);
        d.stride = ((size_t(width) * depth + 15) / 16) * 2;
        d.colours = standardColours(int(depth));
        uint8_t* data = cairo_image_surface_get_data(b->surface);
        int stride = cairo_image_surface_get_stride(b->surface);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                reinterpret_cast<uint32_t*>(data + size_t(y) * stride)[x] = dibPixel(d, static_cast<const uint8_t*>(bits), x, y);
        cairo_surface_mark_dirty(b->surface);
    }
    return addBitmap(std::move(b));
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return nullptr;
    if (width == 0 || height == 0) return static_cast<HBITMAP>(defaultBitmap());
    // A memory DC still holding its initial 1 x 1 bitmap makes monochrome bitmaps.
    Bitmap* current = dc->bitmap();
    int bits = dc->kind == DcKind::Memory && current ? current->bitsPixel : 32;
    return addBitmap(makeBitmap(width, height, bits));
}

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
    if (bits) *bits = nullptr;
    DeviceContext* dc = hdc ? findDC(hdc) : nullptr;
    DibLayout d;
    if (section || !layoutOfInfo(dc, info, usage, d) || d.core) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto b = makeBitmap(d.width, d.height, d.bitCount, Blank::No); // every pixel pulled from the bits below
    if (!b) return addBitmap(nullptr);
    b->dibHeader = normalHeader(d);
    b->dibBits = new uint8_t[d.imageSize]();
    b->dibSize = d.imageSize;
    b->pullFromDib();
    if (bits) *bits = b->dibBits;
    return addBitmap(std::move(b));
}

HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info, UINT usage) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !header || (header->biSize != 12 && header->biSize < 40)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Bits to copy in need a BITMAPINFO that can be read: without one nothing is made,
    // rather than a blank bitmap that looks like success.
    bool initialise = (init & CBM_INIT) && bits;
    DibLayout d;
    if (initialise && !layoutOfInfo(dc, info, usage, d)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    long long width, height;
    if (header->biSize == 12) {
        const BITMAPCOREHEADER* c = reinterpret_cast<const BITMAPCOREHEADER*>(header);
        width = c->bcWidth;
        height = c->bcHeight;
    } else {
        width = header->biWidth;
        height = std::llabs((long long)header->biHeight); // INT_MIN too, which makeBitmap then refuses
    }
    width = std::min<long long>(width, INT32_MAX);
    height = std::min<long long>(height, INT32_MAX);
    Bitmap* current = dc->bitmap();
    int depth = dc->kind == DcKind::Memory && current ? current->bitsPixel : 32;
    // Bits to copy in cover the whole bitmap, which is then made without its white.
    HBITMAP result = addBitmap(makeBitmap(int(width), int(height), depth, initialise ? Blank::No : Blank::Yes));
    if (!result || !initialise) return result;
    // Draw the bits into the new bitmap through a memory DC of our own.
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, result);
    if (StretchDIBits(mem, 0, 0, int(width), int(height), 0, 0, d.width, d.height, bits, info, usage, SRCCOPY) <= 0)
        paintWhite(*findBitmap(result));
    SelectObject(mem, old);
    DeleteDC(mem);
    return result;
}

int WINAPI GetDIBits(HDC hdc, HBITMAP bitmap, UINT startScan, UINT scanLines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    DeviceContext* dc = findDC(hdc);
    Bitmap* bm = findBitmap(bitmap);
    if (!dc || !bm || !info) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < 40 && h.biSize != 12) return 0;
    if (h.biSize == 12) return 0; // only the 40-byte header is filled in
    if (h.biBitCount == 0) {
        // Describe the bitmap only.
        h.biWidth = bm->width;
        h.biHeight = bm->height;
        h.biPlanes = 1;
        h.biBitCount = WORD(bm->bitsPixel);
        h.biCompression = BI_RGB;
        h.biSizeImage = DWORD(((size_t(bm->width) * bm->bitsPixel + 31) / 32) * 4 * bm->height);
        h.biClrUsed = 0;
        return bm->height;
    }
    int bitCount = h.biBitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) return 0;
    h.biWidth = bm->width;
    bool topDown = h.biHeight < 0;
    h.biHeight = topDown ? -bm->height : bm->height;
    h.biPlanes = 1;
    h.biCompression = BI_RGB;
    size_t stride = ((size_t(bm->width) * bitCount + 31) / 32) * 4;
    h.biSizeImage = DWORD(stride * bm->height);
    std::vector<uint32_t> colours = standardColours(bitCount);
    if (bitCount <= 8) {
        h.biClrUsed = 0;
        // The table follows the header; with DIB_PAL_COLORS it holds palette indexes.
        for (size_t i = 0; i < colours.size(); ++i) {
            if (usage == DIB_PAL_COLORS) {
                reinterpret_cast<WORD*>(info->bmiColors)[i] = WORD(i);
            } else {
                info->bmiColors[i] = RGBQUAD{BYTE(colours[i]), BYTE(colours[i] >> 8), BYTE(colours[i] >> 16), 0};
            }
        }
    }
    if (!bits) return bm->height;
    if (startScan >= UINT(bm->height)) return 0;
    UINT lines = std::min<UINT>(scanLines, UINT(bm->height) - startScan);
    DibLayout d;
    d.width = bm->width;
    d.height = int(lines);
    d.topDown = topDown;
    d.bitCount = bitCount;
    d.stride = stride;
    d.colours = colours;
    bm->pullFromDib();
    cairo_surface_flush(bm->surface);
    const uint8_t* data = cairo_image_surface_get_data(bm->surface);
    int surfaceStride = cairo_image_surface_get_stride(bm->surface);
    // Scan line numbers count from the bottom of a bottom-up DIB, from the top otherwise.
    for (UINT i = 0; i < lines; ++i) {
        int row = topDown ? int(startScan + i) : bm->height - 1 - int(startScan + i);
        int bandRow = topDown ? int(i) : int(lines - 1 - i);
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + size_t(row) * surfaceStride);
        for (int x = 0; x < bm->width; ++x) setDibPixel(d, static_cast<uint8_t*>(bits), x, bandRow, src[x] & 0xFFFFFF);
    }
    return int(lines);
}
