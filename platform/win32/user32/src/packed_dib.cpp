// Measuring packed DIBs before use, and turning their rows into bitmaps.
#include "packed_dib.h"

#include <win32/byte_io.h>

#include <cstring>

namespace user32 {
namespace {

constexpr size_t coreHeaderSize = 12, infoHeaderSize = 40, largestHeaderSize = 124;
constexpr int largestDibSide = 32767;
constexpr long long largestPixelCount = 1LL << 26;

bool knownBitCount(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

} // namespace

size_t dibRowBytes(int width, int bitCount) { return (size_t(width) * size_t(bitCount) + 31) / 32 * 4; }

bool readPackedDib(const void* data, size_t size, int rowsNeeded, PackedDib& dib) {
    if (!data) return false;
    win32::ByteReader r(static_cast<const uint8_t*>(data), size);
    uint32_t headerSize = 0;
    if (!r.u32(headerSize)) return false;
    uint16_t planes = 0, bits = 0;
    uint32_t compression = 0, coloursUsed = 0;
    size_t colourBytes = 0;
    if (headerSize == coreHeaderSize) {
        uint16_t w = 0, h = 0;
        if (!r.u16(w) || !r.u16(h) || !r.u16(planes) || !r.u16(bits)) return false;
        dib.width = w;
        dib.height = h;
        colourBytes = bits <= 8 ? (size_t(1) << bits) * 3 : 0;
    } else if (headerSize >= infoHeaderSize && headerSize <= largestHeaderSize) {
        int32_t w = 0, h = 0;
        uint32_t ignored = 0;
        if (!r.i32(w) || !r.i32(h) || !r.u16(planes) || !r.u16(bits) || !r.u32(compression) || !r.u32(ignored) ||
            !r.u32(ignored) || !r.u32(ignored) || !r.u32(coloursUsed))
            return false;
        if (h == INT32_MIN) return false;
        dib.width = w;
        dib.height = h;
        if (bits <= 8 && coloursUsed > (1u << (bits & 15))) return false;
        size_t count = bits <= 8 ? (coloursUsed ? coloursUsed : size_t(1) << (bits & 15)) : coloursUsed;
        if (count > 256) return false;
        colourBytes = count * 4;
    } else {
        return false;
    }
    if (planes != 1 || compression != 0 || !knownBitCount(bits)) return false;
    int magnitude = dib.height < 0 ? -dib.height : dib.height;
    if (dib.width <= 0 || magnitude == 0 || dib.width > largestDibSide || magnitude > largestDibSide ||
        (long long)dib.width * magnitude > largestPixelCount)
        return false;
    if (rowsNeeded < 0) rowsNeeded = magnitude;
    dib.bitCount = bits;
    dib.header = static_cast<const uint8_t*>(data);
    dib.headerBytes = headerSize + colourBytes;
    dib.rowBytes = dibRowBytes(dib.width, bits);
    if (dib.headerBytes > size || size_t(rowsNeeded) * dib.rowBytes > size - dib.headerBytes) return false;
    dib.bits = dib.header + dib.headerBytes;
    return true;
}

std::vector<uint32_t> infoWithHeight(const PackedDib& dib, int height) {
    std::vector<uint32_t> info((dib.headerBytes + 3) / 4 + 1, 0);
    std::memcpy(info.data(), dib.header, dib.headerBytes);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(info.data());
    if (dib.headerBytes >= infoHeaderSize && (dib.header[0] | dib.header[1] << 8) != coreHeaderSize) {
        int32_t h = height;
        std::memcpy(bytes + 8, &h, 4);
        std::memset(bytes + 20, 0, 4);  // biSizeImage: whatever it said, it no longer fits
    } else {
        uint16_t h = uint16_t(height);
        std::memcpy(bytes + 6, &h, 2);
    }
    return info;
}

HBITMAP bitmapFromDib(const void* info, const uint8_t* bits, bool monochrome) {
    // A fresh memory DC holds a monochrome bitmap, and a display IC stands for the
    // screen: CreateDIBitmap makes its bitmap in the format of the one it is given.
    HDC dc = monochrome ? CreateCompatibleDC(nullptr) : CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    if (!dc) return nullptr;
    const auto* header = static_cast<const BITMAPINFOHEADER*>(info);
    HBITMAP bitmap = CreateDIBitmap(dc, header, CBM_INIT, bits, static_cast<const BITMAPINFO*>(info), DIB_RGB_COLORS);
    DeleteDC(dc);
    return bitmap;
}

} // namespace user32
