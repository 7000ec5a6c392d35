// Reading the animation control's clips (see animate_clip.h).
#include "animate_clip.h"

#include <cstring>

#include "packed_dib.h"

namespace comctl {
namespace {

uint16_t word(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }
uint32_t dword(const uint8_t* at) { return uint32_t(word(at)) | uint32_t(word(at + 2)) << 16; }

} // namespace

bool readClip(const void* data, size_t size, Clip& clip) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (!bytes || size < kClipHeaderBytes || std::memcmp(bytes, "CLIP", 4) != 0 || word(bytes + 4) != 1)
        return false;
    int frames = word(bytes + 6), width = word(bytes + 8), height = word(bytes + 10);
    uint32_t milliseconds = dword(bytes + 12);
    if (frames < 1 || frames > 4096 || width < 1 || height < 1 || milliseconds < 10 || milliseconds > 60000)
        return false;
    user32::PackedDib dib;
    if (!user32::readPackedDib(bytes + kClipHeaderBytes, size - kClipHeaderBytes, -1, dib)) return false;
    int rows = dib.height < 0 ? -dib.height : dib.height;
    if ((long long)dib.width != (long long)frames * width || rows != height) return false;
    // The DIB's own layout (any bit count the reader knows) is turned into plain pixels
    // through GDI, once.
    std::vector<uint32_t> info = user32::infoWithHeight(dib, dib.height);
    HBITMAP bitmap = user32::bitmapFromDib(info.data(), dib.bits, false);
    if (!bitmap) return false;
    BITMAPINFO want{};
    want.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    want.bmiHeader.biWidth = dib.width;
    want.bmiHeader.biHeight = -rows;
    want.bmiHeader.biPlanes = 1;
    want.bmiHeader.biBitCount = 32;
    want.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> pixels(size_t(dib.width) * size_t(rows));
    HDC dc = CreateCompatibleDC(nullptr);
    int got = GetDIBits(dc, bitmap, 0, UINT(rows), pixels.data(), &want, DIB_RGB_COLORS);
    DeleteDC(dc);
    DeleteObject(bitmap);
    if (got != rows) return false;
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    clip.frameCount = frames;
    clip.width = width;
    clip.height = height;
    clip.frameMilliseconds = milliseconds;
    clip.pixels = std::move(pixels);
    return true;
}

} // namespace comctl
