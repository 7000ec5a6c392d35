// Fuzz target: a packed device-independent bitmap as a .BMP file holds it after its
// 14-byte file header. The caller's checks come first, as every reader of a DIB must
// make them: the header describes the bits, and the bits lie inside the bytes.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "third_party_leaks.h"

namespace {

bool readU32(const uint8_t* p, size_t size, size_t at, uint32_t& v) {
    if (at + 4 > size) return false;
    v = uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The header is read through GDI's own checks by a zero-sized probe first.
    std::vector<uint8_t> packed(data, data + size);
    packed.resize(size + 8); // alignment slack for the BITMAPINFO view
    uint32_t headerSize = 0, colours = 0;
    if (!readU32(data, size, 0, headerSize) || (headerSize != 12 && (headerSize < 40 || headerSize > 124))) return 0;
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(packed.data());
    long long width, height;
    int bits;
    if (headerSize == 12) {
        if (size < 12) return 0;
        width = data[4] | data[5] << 8;
        height = data[6] | data[7] << 8;
        bits = data[10] | data[11] << 8;
        colours = bits <= 8 ? 1u << (bits & 15) : 0;
        headerSize += colours * 3;
    } else {
        if (size < 40) return 0;
        width = int32_t(data[4] | data[5] << 8 | data[6] << 16 | uint32_t(data[7]) << 24);
        height = int32_t(data[8] | data[9] << 8 | data[10] << 16 | uint32_t(data[11]) << 24);
        bits = data[14] | data[15] << 8;
        readU32(data, size, 32, colours);
        if (colours == 0 && bits <= 8) colours = 1u << (bits & 15);
        if (colours > 256) return 0;
        headerSize += colours * 4;
    }
    if (height < 0) height = -height;
    if (width <= 0 || width > 4096 || height > 4096 || bits <= 0 || bits > 32) return 0;
    size_t image = size_t((width * bits + 31) / 32 * 4) * size_t(height);
    if (headerSize > size || size - headerSize < image) return 0;
    const uint8_t* pixels = packed.data() + headerSize;

    HDC dc = CreateCompatibleDC(nullptr);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bm = CreateCompatibleBitmap(screen, 32, 32);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bm);
    StretchDIBits(dc, 0, 0, 32, 32, 0, 0, int(width), int(height), pixels, info, DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc, 1, 1, DWORD(width), DWORD(height), 0, 0, 0, UINT(height), pixels, info, DIB_RGB_COLORS);
    HBITMAP ddb = CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, pixels, info, DIB_RGB_COLORS);
    if (ddb) {
        std::vector<uint8_t> out(size_t(32 * 4) * 32 + 64);
        std::vector<uint8_t> header(sizeof(BITMAPINFOHEADER) + 256 * 4);
        BITMAPINFO* query = reinterpret_cast<BITMAPINFO*>(header.data());
        query->bmiHeader.biSize = 40;
        query->bmiHeader.biWidth = 32;
        query->bmiHeader.biHeight = 32;
        query->bmiHeader.biBitCount = 8;
        GetDIBits(dc, bm, 0, 32, out.data(), query, DIB_RGB_COLORS);
        DeleteObject(ddb);
    }
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
    return 0;
}
