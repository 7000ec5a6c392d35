// Drawing the images of a list (opaque on the background colour, transparent through the
// mask, dithered with the highlight colour when selected or focused, with an overlay
// image on top), icons in and out of a list, and merged images for drag feedback.
#include "imagelist.h"

#include <algorithm>

namespace comctl {
namespace {

// A pair of memory DCs with bitmaps for composing one image before it is drawn; kept
// for the process and grown as images need.
struct Scratch {
    HDC imageDC = nullptr, maskDC = nullptr;
    HBITMAP image = nullptr, mask = nullptr;
    int width = 0, height = 0;
    bool fit(int w, int h) {
        if (w <= width && h <= height && imageDC) return true;
        int newWidth = std::max(w, width), newHeight = std::max(h, height);
        HBITMAP newImage = CreateBitmap(newWidth, newHeight, 1, 32, nullptr);
        HBITMAP newMask = CreateBitmap(newWidth, newHeight, 1, 32, nullptr);
        if (!newImage || !newMask) {
            if (newImage) DeleteObject(newImage);
            if (newMask) DeleteObject(newMask);
            return false;
        }
        if (!imageDC) imageDC = CreateCompatibleDC(nullptr);
        if (!maskDC) maskDC = CreateCompatibleDC(nullptr);
        SelectObject(imageDC, newImage);
        SelectObject(maskDC, newMask);
        if (image) DeleteObject(image);
        if (mask) DeleteObject(mask);
        image = newImage;
        mask = newMask;
        width = newWidth;
        height = newHeight;
        return true;
    }
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

void fillBackground(HDC dc, int x, int y, int w, int h, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r{x, y, x + w, y + h};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Block transfers of an image and its mask at (sx, sy) of their DCs to (x, y) of `dc`.
BOOL blitImage(HDC dc, int x, int y, int w, int h, HDC imageDC, HDC maskDC, int sx, int sy, bool transparent,
               COLORREF background) {
    if (!maskDC) return BitBlt(dc, x, y, w, h, imageDC, sx, sy, SRCCOPY);
    if (!transparent) fillBackground(dc, x, y, w, h, background);
    BOOL done = BitBlt(dc, x, y, w, h, maskDC, sx, sy, SRCAND);
    return BitBlt(dc, x, y, w, h, imageDC, sx, sy, SRCPAINT) && done;
}

// A printer page cannot AND a mask in (its raster operations draw as copies): the opaque
// pixels are filled there as runs of one colour along each row.
void fillOpaqueRuns(HDC dc, int x, int y, int w, int h, const std::vector<uint32_t>& pixels,
                    const std::vector<uint32_t>& mask) {
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w;) {
            size_t at = size_t(py) * size_t(w) + size_t(px);
            if (mask[at]) {
                ++px;
                continue;
            }
            int end = px + 1;
            while (end < w && !mask[at + size_t(end - px)] && pixels[at + size_t(end - px)] == pixels[at]) ++end;
            HBRUSH brush = CreateSolidBrush(colourOf(pixels[at]));
            RECT run{x + px, y + py, x + end, y + py + 1};
            FillRect(dc, &run, brush);
            DeleteObject(brush);
            px = end;
        }
}

// Every other pixel (50 %) or every fourth (25 %) in the blend colour, as Windows 95
// marked a selected or focused image.
bool blendsAt(UINT style, int x, int y) {
    if (style & ILD_BLEND50) return ((x + y) & 1) == 0;
    if (style & ILD_BLEND25) return (x & 1) == 0 && (y & 1) == 0;
    return false;
}

BOOL drawImage(HIMAGELIST himl, int i, HDC dc, int x, int y, int dx, int dy, COLORREF background, COLORREF foreground,
               UINT style) {
    ImageList* list = imageListOf(himl);
    if (!list || !dc || i < 0 || i >= list->count) return FALSE;
    int w = dx > 0 ? std::min(dx, list->cx) : list->cx;
    int h = dy > 0 ? std::min(dy, list->cy) : list->cy;
    POINT o = list->origin(i);
    if ((style & ILD_MASK) && !(style & ILD_IMAGE)) {
        if (list->masked()) return BitBlt(dc, x, y, w, h, list->maskDC, o.x, o.y, SRCCOPY);
        return PatBlt(dc, x, y, w, h, BLACKNESS);
    }
    if (background == CLR_DEFAULT) background = list->background;
    bool transparent = (style & ILD_TRANSPARENT) || background == CLR_NONE;
    int overlayNumber = int((style & ILD_OVERLAYMASK) >> 8);
    int overlay = overlayNumber >= 1 && overlayNumber <= 4 ? list->overlays[overlayNumber - 1] : -1;
    if (overlay >= list->count) overlay = -1;
    bool blend = (style & (ILD_BLEND25 | ILD_BLEND50)) != 0;
    bool printer = GetDeviceCaps(dc, TECHNOLOGY) == DT_RASPRINTER && list->masked();
    if (!blend && overlay < 0 && !printer)
        return blitImage(dc, x, y, w, h, list->imageDC, list->maskDC, o.x, o.y, transparent, background);

    // Composed in memory: the image, its blend, then the overlay over both.
    if (foreground == CLR_DEFAULT || foreground == CLR_NONE) foreground = GetSysColor(COLOR_HIGHLIGHT);
    std::vector<uint32_t> pixels(size_t(w) * size_t(h)), mask(pixels.size(), 0);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            size_t at = size_t(py) * size_t(w) + size_t(px);
            bool clear = list->transparentAt(i, px, py);
            uint32_t colour = list->pixel(i, px, py);
            if (!clear && blendsAt(style, px, py)) colour = pixelOf(foreground);
            if (overlay >= 0 && !list->transparentAt(overlay, px, py)) {
                colour = list->pixel(overlay, px, py);
                clear = false;
            }
            pixels[at] = clear ? 0 : colour;
            mask[at] = clear ? kTransparent : 0;
        }
    if (printer) {
        if (!transparent) fillBackground(dc, x, y, w, h, background);
        fillOpaqueRuns(dc, x, y, w, h, pixels, mask);
        return TRUE;
    }
    Scratch& s = scratch();
    if (!s.fit(w, h)) return FALSE;
    putPixels(s.imageDC, 0, 0, w, h, pixels.data(), w);
    putPixels(s.maskDC, 0, 0, w, h, mask.data(), w);
    return blitImage(dc, x, y, w, h, s.imageDC, list->masked() ? s.maskDC : nullptr, 0, 0, transparent, background);
}

} // namespace
} // namespace comctl

using namespace comctl;

extern "C" {

BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int i, HDC hdc, int x, int y, UINT style) {
    return drawImage(himl, i, hdc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL WINAPI ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdc, int x, int y, int dx, int dy, COLORREF background,
                             COLORREF foreground, UINT style) {
    return drawImage(himl, i, hdc, x, y, dx, dy, background, foreground, style);
}

HICON WINAPI ImageList_GetIcon(HIMAGELIST himl, int i, UINT) {
    ImageList* list = imageListOf(himl);
    if (!list || i < 0 || i >= list->count) return nullptr;
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = CreateBitmap(list->cx, list->cy, 1, 32, nullptr);
    info.hbmMask = CreateBitmap(list->cx, list->cy, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    std::vector<uint32_t> pixels(size_t(list->cx) * size_t(list->cy)), mask(pixels.size());
    for (int y = 0; y < list->cy; ++y)
        for (int x = 0; x < list->cx; ++x) {
            pixels[size_t(y) * size_t(list->cx) + size_t(x)] = list->pixel(i, x, y);
            mask[size_t(y) * size_t(list->cx) + size_t(x)] = list->transparentAt(i, x, y) ? kTransparent : 0;
        }
    HGDIOBJ old = SelectObject(dc, info.hbmColor);
    putPixels(dc, 0, 0, list->cx, list->cy, pixels.data(), list->cx);
    SelectObject(dc, info.hbmMask);
    putPixels(dc, 0, 0, list->cx, list->cy, mask.data(), list->cx);
    SelectObject(dc, old);
    DeleteDC(dc);
    HICON icon = CreateIconIndirect(&info); // copies both bitmaps
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return icon;
}

int WINAPI ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON icon) {
    ImageList* list = imageListOf(himl);
    if (!list || !icon || i < -1 || i >= list->count) return -1;
    int index = i == -1 ? list->count : i;
    if (i == -1 && !list->reserve(list->count + 1)) return -1;
    // The icon drawn at the list's size on black gives the image, its mask alone the mask.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateBitmap(list->cx, list->cy, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, canvas);
    RECT all{0, 0, list->cx, list->cy};
    std::vector<uint32_t> pixels, mask;
    int width = 0, height = 0;
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    bool drawn = DrawIconEx(dc, 0, 0, icon, list->cx, list->cy, 0, nullptr, DI_MASK);
    SelectObject(dc, old);
    drawn = drawn && readBitmapPixels(canvas, width, height, mask);
    SelectObject(dc, canvas);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    drawn = drawn && DrawIconEx(dc, 0, 0, icon, list->cx, list->cy, 0, nullptr, DI_NORMAL);
    SelectObject(dc, old);
    drawn = drawn && readBitmapPixels(canvas, width, height, pixels);
    DeleteObject(canvas);
    DeleteDC(dc);
    if (!drawn) return -1;
    for (int y = 0; y < list->cy; ++y)
        for (int x = 0; x < list->cx; ++x) {
            size_t at = size_t(y) * size_t(list->cx) + size_t(x);
            bool clear = mask[at] != 0;
            list->pixel(index, x, y) = clear && list->masked() ? 0 : pixels[at];
            if (list->masked()) list->maskPixel(index, x, y) = clear ? kTransparent : 0;
        }
    if (i == -1) ++list->count;
    list->upload(index, index);
    return index;
}

HIMAGELIST WINAPI ImageList_Merge(HIMAGELIST first, int i1, HIMAGELIST second, int i2, int dx, int dy) {
    ImageList* a = imageListOf(first);
    ImageList* b = imageListOf(second);
    if (!a || !b || i1 < 0 || i1 >= a->count || i2 < 0 || i2 >= b->count) return nullptr;
    if (dx < -8191 || dx > 8191 || dy < -8191 || dy > 8191) return nullptr;
    int left = std::min(0, dx), top = std::min(0, dy);
    int right = std::max(a->cx, dx + b->cx), bottom = std::max(a->cy, dy + b->cy);
    HIMAGELIST merged = ImageList_Create(right - left, bottom - top, ILC_MASK | ILC_COLOR32, 1, 1);
    ImageList* m = imageListOf(merged);
    if (!m) return nullptr;
    for (int y = 0; y < m->cy; ++y)
        for (int x = 0; x < m->cx; ++x) {
            uint32_t colour = 0;
            bool clear = true;
            int ax = x + left, ay = y + top, bx = ax - dx, by = ay - dy;
            if (ax >= 0 && ay >= 0 && ax < a->cx && ay < a->cy && !a->transparentAt(i1, ax, ay)) {
                colour = a->pixel(i1, ax, ay);
                clear = false;
            }
            if (bx >= 0 && by >= 0 && bx < b->cx && by < b->cy && !b->transparentAt(i2, bx, by)) {
                colour = b->pixel(i2, bx, by);
                clear = false;
            }
            m->pixel(0, x, y) = colour;
            m->maskPixel(0, x, y) = clear ? kTransparent : 0;
        }
    m->count = 1;
    m->upload(0, 0);
    return merged;
}

} // extern "C"
