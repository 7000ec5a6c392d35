// Releasing clipboard data by format, and the formats made from others on request. Every
// block read here came from some program: its size bounds every read.
#include "clipboard_synthesis.h"

#include "packed_dib.h"

#include <cstring>
#include <vector>

namespace user32 {
namespace {

constexpr int himetricPerInch = 2540;

int scaled(long long value, int numerator, int denominator) { return int(value * numerator / denominator); }

// The bytes of a global block while it is locked.
class LockedBlock {
public:
    explicit LockedBlock(HANDLE block) : block_(block), data_(block ? GlobalLock(block) : nullptr) {}
    ~LockedBlock() {
        if (data_) GlobalUnlock(block_);
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    const void* data() const { return data_; }
    size_t size() const { return data_ ? GlobalSize(block_) : 0; }

private:
    HANDLE block_;
    void* data_;
};

HGLOBAL newBlock(const void* bytes, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) return nullptr;
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

bool readPicture(HANDLE block, METAFILEPICT& picture) {
    LockedBlock locked(block);
    if (locked.size() < sizeof picture) return false;
    std::memcpy(&picture, locked.data(), sizeof picture);
    return true;
}

HANDLE convertedText(HANDLE block, void (*convert)(const char*, char*, size_t)) {
    LockedBlock locked(block);
    if (!locked.data()) return nullptr;
    const char* text = static_cast<const char*>(locked.data());
    size_t length = strnlen(text, locked.size());
    std::vector<char> converted(length + 1, '\0');
    convert(text, converted.data(), length);
    return newBlock(converted.data(), converted.size());
}

HANDLE dibFromBitmap(HANDLE bitmap) {
    BITMAP description{};
    if (!GetObject(bitmap, sizeof description, &description)) return nullptr;
    const int bitCount = description.bmBitsPixel == 1 ? 1 : 24;
    const size_t colours = bitCount == 1 ? 2 : 0;
    const size_t rows = dibRowBytes(description.bmWidth, bitCount) * size_t(description.bmHeight);
    std::vector<uint8_t> packed(sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD) + rows);
    auto* info = reinterpret_cast<BITMAPINFO*>(packed.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = description.bmWidth;
    info->bmiHeader.biHeight = description.bmHeight;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = WORD(bitCount);
    HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    int lines = GetDIBits(screen, static_cast<HBITMAP>(bitmap), 0, UINT(description.bmHeight),
                          packed.data() + packed.size() - rows, info, DIB_RGB_COLORS);
    DeleteDC(screen);
    return lines == description.bmHeight ? newBlock(packed.data(), packed.size()) : nullptr;
}

HANDLE bitmapFromPackedDib(HANDLE block) {
    LockedBlock locked(block);
    PackedDib dib;
    if (!readPackedDib(locked.data(), locked.size(), -1, dib)) return nullptr;
    std::vector<uint32_t> info = infoWithHeight(dib, dib.height);
    return bitmapFromDib(info.data(), dib.bits, false);
}

// The window extent a metafile sets, found by reading its records.
int CALLBACK findWindowExtent(HDC, HANDLETABLE*, METARECORD* record, int, LPARAM found) {
    if (record->rdFunction == META_SETWINDOWEXT && record->rdSize >= 5) {
        auto* extent = reinterpret_cast<SIZE*>(found);
        extent->cy = SHORT(record->rdParm[0]);  // parameters are stored last first
        extent->cx = SHORT(record->rdParm[1]);
        return 0;
    }
    return 1;
}

HANDLE enhancedFromPicture(HANDLE block) {
    METAFILEPICT picture{};
    if (!readPicture(block, picture) || !picture.hMF) return nullptr;
    HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    const bool scalable = picture.mm == MM_ANISOTROPIC || picture.mm == MM_ISOTROPIC;
    // The picture's size in pixels: the suggested one (hundredths of a millimetre), else
    // the metafile's own window, a unit to a pixel.
    SIZE pixels{0, 0};
    if (scalable && picture.xExt > 0 && picture.yExt > 0) {
        pixels = {scaled(picture.xExt, dpiX, himetricPerInch), scaled(picture.yExt, dpiY, himetricPerInch)};
    } else if (scalable) {
        SIZE extent{0, 0};
        EnumMetaFile(nullptr, picture.hMF, findWindowExtent, reinterpret_cast<LPARAM>(&extent));
        pixels = {extent.cx < 0 ? -extent.cx : extent.cx, extent.cy < 0 ? -extent.cy : extent.cy};
    }
    const bool sized = pixels.cx > 0 && pixels.cy > 0;
    RECT frame{0, 0, scaled(pixels.cx, himetricPerInch, dpiX), scaled(pixels.cy, himetricPerInch, dpiY)};
    HDC recording = CreateEnhMetaFile(screen, nullptr, sized ? &frame : nullptr, nullptr);
    DeleteDC(screen);
    if (!recording) return nullptr;
    SetMapMode(recording, picture.mm ? picture.mm : MM_ANISOTROPIC);
    if (sized) {
        SetWindowExtEx(recording, pixels.cx, pixels.cy, nullptr);
        SetViewportExtEx(recording, pixels.cx, pixels.cy, nullptr);
    }
    PlayMetaFile(recording, picture.hMF);
    return CloseEnhMetaFile(recording);
}

HANDLE pictureFromEnhanced(HANDLE metafile) {
    ENHMETAHEADER header{};
    if (!GetEnhMetaFileHeader(static_cast<HENHMETAFILE>(metafile), sizeof header, &header)) return nullptr;
    HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    DeleteDC(screen);
    const LONG width = header.rclFrame.right - header.rclFrame.left, height = header.rclFrame.bottom - header.rclFrame.top;
    RECT pixels{0, 0, scaled(width, dpiX, himetricPerInch), scaled(height, dpiY, himetricPerInch)};
    HDC recording = CreateMetaFile(nullptr);
    if (!recording) return nullptr;
    // The picture in pixels, its window set so that a player can scale it.
    SetMapMode(recording, MM_ANISOTROPIC);
    SetWindowOrgEx(recording, 0, 0, nullptr);
    SetWindowExtEx(recording, pixels.right, pixels.bottom, nullptr);
    PlayEnhMetaFile(recording, static_cast<HENHMETAFILE>(metafile), &pixels);
    HMETAFILE played = CloseMetaFile(recording);
    if (!played) return nullptr;
    METAFILEPICT picture{MM_ANISOTROPIC, width, height, played};
    HGLOBAL block = newBlock(&picture, sizeof picture);
    if (!block) DeleteMetaFile(played);
    return block;
}

} // namespace

void releaseClipboardData(UINT format, HANDLE data) {
    if (!data) return;
    switch (format) {
    case CF_BITMAP: case CF_PALETTE: case CF_DSPBITMAP:
        DeleteObject(data);
        return;
    case CF_ENHMETAFILE: case CF_DSPENHMETAFILE:
        DeleteEnhMetaFile(static_cast<HENHMETAFILE>(data));
        return;
    case CF_METAFILEPICT: case CF_DSPMETAFILEPICT: {
        METAFILEPICT picture{};
        if (readPicture(data, picture) && picture.hMF) DeleteMetaFile(picture.hMF);
        GlobalFree(data);
        return;
    }
    case CF_OWNERDISPLAY:
        return;
    }
    if (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) return;
    if (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST) {
        DeleteObject(data);
        return;
    }
    GlobalFree(data);
}

UINT synthesisSourceFor(UINT format) {
    switch (format) {
    case CF_DIB: return CF_BITMAP;
    case CF_BITMAP: return CF_DIB;
    case CF_ENHMETAFILE: return CF_METAFILEPICT;
    case CF_METAFILEPICT: return CF_ENHMETAFILE;
    case CF_OEMTEXT: return CF_TEXT;
    case CF_TEXT: return CF_OEMTEXT;
    }
    return 0;
}

HANDLE synthesizeClipboardData(UINT format, UINT from, HANDLE data) {
    if (!data || synthesisSourceFor(format) != from) return nullptr;
    switch (format) {
    case CF_DIB: return dibFromBitmap(data);
    case CF_BITMAP: return bitmapFromPackedDib(data);
    case CF_ENHMETAFILE: return enhancedFromPicture(data);
    case CF_METAFILEPICT: return pictureFromEnhanced(data);
    case CF_OEMTEXT: return convertedText(data, ansiToOem);
    case CF_TEXT: return convertedText(data, oemToAnsi);
    }
    return nullptr;
}

} // namespace user32
