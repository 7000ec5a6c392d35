// The image list object behind HIMAGELIST: the images in a grid of four columns, kept as
// pixels in memory (read and written directly) and mirrored into a bitmap selected in a
// memory DC, with the mask (black opaque, white transparent) beside them, so that
// drawing is two block transfers.
#pragma once

#include <commctrl.h>

#include <cstdint>
#include <vector>

namespace comctl {

constexpr int kImageColumns = 4;

struct ImageList {
    ~ImageList();
    int cx = 0, cy = 0;
    UINT flags = 0;
    int grow = 4;
    int count = 0, capacity = 0;
    HBITMAP image = nullptr, mask = nullptr;  // mask null without ILC_MASK
    std::vector<uint32_t> imageBits;           // 0x00RRGGBB, top row first
    std::vector<uint32_t> maskBits;            // 0 opaque, 0xFFFFFF transparent
    HDC imageDC = nullptr, maskDC = nullptr;
    COLORREF background = CLR_NONE;
    int overlays[4] = {-1, -1, -1, -1};

    bool masked() const { return mask != nullptr; }
    int stride() const { return kImageColumns * cx; }
    POINT origin(int index) const { return POINT{(index % kImageColumns) * cx, (index / kImageColumns) * cy}; }
    uint32_t& pixel(int index, int x, int y) {
        POINT o = origin(index);
        return imageBits[size_t(o.y + y) * size_t(stride()) + size_t(o.x + x)];
    }
    uint32_t& maskPixel(int index, int x, int y) {
        POINT o = origin(index);
        return maskBits[size_t(o.y + y) * size_t(stride()) + size_t(o.x + x)];
    }
    bool transparentAt(int index, int x, int y) { return masked() && maskPixel(index, x, y) != 0; }
    // Makes room for `images`; false when the bitmaps cannot be made.
    bool reserve(int images);
    // Copies the pixels of images `first` to `last` into the bitmaps.
    void upload(int first, int last);
    // Selects `bitmap` into `dc` after copying the top `rows` of the bitmap `dc` held.
    void carryOver(HDC dc, HBITMAP bitmap, int rows) const;
};

constexpr uint32_t kTransparent = 0xFFFFFF;

inline uint32_t pixelOf(COLORREF c) { return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c); }
inline COLORREF colourOf(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

// The list behind a handle; null for a handle that is not a live image list.
ImageList* imageListOf(HIMAGELIST himl);

// The pixels of `bitmap` as 0x00RRGGBB rows, top row first; false for a bitmap GDI does
// not know.
bool readBitmapPixels(HBITMAP bitmap, int& width, int& height, std::vector<uint32_t>& pixels);

// Draws 0x00RRGGBB rows (top first, `stride` pixels apart) at x, y of `dc`.
void putPixels(HDC dc, int x, int y, int width, int height, const uint32_t* pixels, int stride);

} // namespace comctl
