// Image lists: their table of handles, creation and copies, adding images from bitmap
// strips (with a mask bitmap or a mask colour), replacing, removing and moving them,
// the background colour and overlays, and lists loaded from a module's bitmap.
#include "imagelist.h"

#include <handle_table.h>

#include <algorithm>
#include <memory>

namespace comctl {
namespace {

constexpr int kMaxSide = 8191;        // four columns of images stay within 32767 pixels
constexpr int kMaxImages = 1 << 16;   // a list never holds more

kernel32::HandleTable<std::unique_ptr<ImageList>>& lists() {
    static auto* table = new kernel32::HandleTable<std::unique_ptr<ImageList>>(kernel32::HandleKind::ImageList);
    return *table;
}

HIMAGELIST handleOf(uint32_t value) { return reinterpret_cast<HIMAGELIST>(kernel32::pointerHandleOf(value)); }

HIMAGELIST addList(std::unique_ptr<ImageList> list) {
    uint32_t handle = lists().add(std::move(list));
    return handle ? handleOf(handle) : nullptr;
}

// Copies the image that starts at column `left` of a strip into image `index`; what
// the strip lacks is black, and opaque.
void putImage(ImageList& list, int index, const uint32_t* pixels, int width, int height, int left,
              const uint32_t* maskPixels) {
    for (int y = 0; y < list.cy; ++y)
        for (int x = 0; x < list.cx; ++x) {
            bool inside = x + left < width && y < height;
            uint32_t colour = inside ? pixels[size_t(y) * size_t(width) + size_t(x + left)] : 0;
            bool transparent = inside && maskPixels && (maskPixels[size_t(y) * size_t(width) + size_t(x + left)] & 0xFFFFFF);
            if (list.masked()) {
                list.maskPixel(index, x, y) = transparent ? kTransparent : 0;
                if (transparent) colour = 0; // transparent pixels are black, so the image ORs in cleanly
            }
            list.pixel(index, x, y) = colour;
        }
}

void copyImage(ImageList& list, int to, int from) {
    for (int y = 0; y < list.cy; ++y)
        for (int x = 0; x < list.cx; ++x) {
            list.pixel(to, x, y) = list.pixel(from, x, y);
            if (list.masked()) list.maskPixel(to, x, y) = list.maskPixel(from, x, y);
        }
}

// Adds the images of a strip; the index of the first, -1 when none fits.
int addStrip(ImageList& list, const std::vector<uint32_t>& pixels, int width, int height,
             const std::vector<uint32_t>* maskPixels) {
    int images = width / list.cx;
    if (images <= 0 || list.count + images > kMaxImages || !list.reserve(list.count + images)) return -1;
    int first = list.count;
    for (int i = 0; i < images; ++i)
        putImage(list, first + i, pixels.data(), width, height, i * list.cx, maskPixels ? maskPixels->data() : nullptr);
    list.count += images;
    list.upload(first, list.count - 1);
    return first;
}

std::vector<uint32_t> maskFromColour(const std::vector<uint32_t>& pixels, COLORREF colour) {
    std::vector<uint32_t> mask(pixels.size());
    uint32_t key = pixelOf(colour);
    for (size_t i = 0; i < pixels.size(); ++i) mask[i] = pixels[i] == key ? kTransparent : 0;
    return mask;
}

} // namespace

ImageList::~ImageList() {
    if (imageDC) DeleteDC(imageDC);
    if (maskDC) DeleteDC(maskDC);
    if (image) DeleteObject(image);
    if (mask) DeleteObject(mask);
}

namespace {

// A 32-bit DIB of `width` x `height`, top row first: the form of our pixel rows.
BITMAPINFO pixelRows(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace

void putPixels(HDC dc, int x, int y, int width, int height, const uint32_t* pixels, int stride) {
    BITMAPINFO info = pixelRows(stride, height);
    SetDIBitsToDevice(dc, x, y, DWORD(width), DWORD(height), 0, 0, 0, UINT(height), pixels, &info, DIB_RGB_COLORS);
}

bool ImageList::reserve(int images) {
    if (images <= capacity && image) return true;
    int wanted = std::max(images, capacity + grow);
    int rows = (wanted + kImageColumns - 1) / kImageColumns;
    if (int64_t(rows) * cy > 32767) return false;
    HBITMAP newImage = CreateBitmap(stride(), rows * cy, 1, 32, nullptr);
    HBITMAP newMask = (flags & ILC_MASK) ? CreateBitmap(stride(), rows * cy, 1, 32, nullptr) : nullptr;
    if (!newImage || ((flags & ILC_MASK) && !newMask)) {
        if (newImage) DeleteObject(newImage);
        if (newMask) DeleteObject(newMask);
        return false;
    }
    // Same width, rows top first: the old grid is the top of the new one. A new bitmap
    // starts black (pixels 0, mask 0 opaque), as the rows added in memory do, so only the
    // old grid is carried over, bitmap to bitmap: a block copy, where sending the memory
    // rows again goes pixel by pixel.
    imageBits.resize(size_t(stride()) * size_t(rows) * size_t(cy), 0);
    if (newMask) maskBits.resize(imageBits.size(), 0);
    const int oldHeight = image ? (capacity / kImageColumns) * cy : 0;
    if (!imageDC) imageDC = CreateCompatibleDC(nullptr);
    if (newMask && !maskDC) maskDC = CreateCompatibleDC(nullptr);
    carryOver(imageDC, newImage, oldHeight);
    if (newMask) carryOver(maskDC, newMask, oldHeight);
    if (image) DeleteObject(image);
    if (mask) DeleteObject(mask);
    image = newImage;
    mask = newMask;
    capacity = rows * kImageColumns;
    return true;
}

void ImageList::carryOver(HDC dc, HBITMAP bitmap, int rows) const {
    if (rows > 0) {
        HDC to = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(to, bitmap);
        BitBlt(to, 0, 0, stride(), rows, dc, 0, 0, SRCCOPY);
        SelectObject(to, old);
        DeleteDC(to);
    }
    SelectObject(dc, bitmap);
}

void ImageList::upload(int first, int last) {
    if (first > last || !imageDC) return;
    int top = (first / kImageColumns) * cy;
    int bottom = (last / kImageColumns + 1) * cy;
    size_t offset = size_t(top) * size_t(stride());
    putPixels(imageDC, 0, top, stride(), bottom - top, imageBits.data() + offset, stride());
    if (maskDC) putPixels(maskDC, 0, top, stride(), bottom - top, maskBits.data() + offset, stride());
}

ImageList* imageListOf(HIMAGELIST himl) {
    std::unique_ptr<ImageList>* list = lists().find(kernel32::tableHandleOf(himl));
    return list ? list->get() : nullptr;
}

bool readBitmapPixels(HBITMAP bitmap, int& width, int& height, std::vector<uint32_t>& pixels) {
    BITMAP bm{};
    if (!bitmap || GetObject(bitmap, sizeof bm, &bm) != sizeof bm || bm.bmWidth <= 0 || bm.bmHeight <= 0) return false;
    width = bm.bmWidth;
    height = bm.bmHeight;
    pixels.assign(size_t(width) * size_t(height), 0);
    BITMAPINFO info = pixelRows(width, height);
    HDC dc = CreateCompatibleDC(nullptr);
    int lines = GetDIBits(dc, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    return lines == height;
}

} // namespace comctl

using namespace comctl;

extern "C" {

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
    if (cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide) return nullptr;
    auto list = std::make_unique<ImageList>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    list->grow = std::clamp((grow + 3) / 4 * 4, 4, 1024); // growth in whole rows of the grid
    // A larger initial count than the bitmaps can hold is a wish, not a need.
    int fits = (32767 / cy) * kImageColumns;
    if (!list->reserve(std::clamp(initial, 1, std::min(kMaxImages, fits)))) return nullptr;
    return addList(std::move(list));
}

BOOL WINAPI ImageList_Destroy(HIMAGELIST himl) { return lists().remove(kernel32::tableHandleOf(himl)) ? TRUE : FALSE; }

HIMAGELIST WINAPI ImageList_Duplicate(HIMAGELIST himl) {
    ImageList* source = imageListOf(himl);
    if (!source) return nullptr;
    HIMAGELIST copy = ImageList_Create(source->cx, source->cy, source->flags, std::max(1, source->count), source->grow);
    ImageList* target = imageListOf(copy);
    if (!target || !target->reserve(source->count)) {
        ImageList_Destroy(copy);
        return nullptr;
    }
    size_t pixels = std::min(source->imageBits.size(), target->imageBits.size());
    std::copy_n(source->imageBits.begin(), pixels, target->imageBits.begin());
    if (source->masked()) std::copy_n(source->maskBits.begin(), pixels, target->maskBits.begin());
    target->count = source->count;
    // The source's bitmaps already hold these rows: copied as blocks.
    const int rows = (target->count + kImageColumns - 1) / kImageColumns * target->cy;
    BitBlt(target->imageDC, 0, 0, target->stride(), rows, source->imageDC, 0, 0, SRCCOPY);
    if (target->maskDC && source->maskDC)
        BitBlt(target->maskDC, 0, 0, target->stride(), rows, source->maskDC, 0, 0, SRCCOPY);
    target->background = source->background;
    std::copy(std::begin(source->overlays), std::end(source->overlays), target->overlays);
    return copy;
}

int WINAPI ImageList_GetImageCount(HIMAGELIST himl) {
    ImageList* list = imageListOf(himl);
    return list ? list->count : 0;
}

BOOL WINAPI ImageList_SetImageCount(HIMAGELIST himl, UINT count) {
    ImageList* list = imageListOf(himl);
    if (!list || count > UINT(kMaxImages) || !list->reserve(int(count))) return FALSE;
    for (int i = list->count; i < int(count); ++i)
        for (int y = 0; y < list->cy; ++y)
            for (int x = 0; x < list->cx; ++x) {
                list->pixel(i, x, y) = 0;
                if (list->masked()) list->maskPixel(i, x, y) = 0;
            }
    list->upload(list->count, int(count) - 1);
    list->count = int(count);
    return TRUE;
}

BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    ImageList* list = imageListOf(himl);
    if (!list || !cx || !cy) return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy) {
    ImageList* list = imageListOf(himl);
    if (!list || cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide) return FALSE;
    int keep = std::max(list->capacity, 1);
    DeleteDC(list->imageDC); // the DCs first: a selected bitmap cannot be deleted
    if (list->maskDC) DeleteDC(list->maskDC);
    DeleteObject(list->image);
    if (list->mask) DeleteObject(list->mask);
    list->image = list->mask = nullptr;
    list->imageDC = list->maskDC = nullptr;
    list->imageBits.clear();
    list->maskBits.clear();
    list->cx = cx;
    list->cy = cy;
    list->count = 0;
    list->capacity = 0;
    std::fill(std::begin(list->overlays), std::end(list->overlays), -1);
    return list->reserve(keep) ? TRUE : FALSE;
}

BOOL WINAPI ImageList_GetImageInfo(HIMAGELIST himl, int i, IMAGEINFO* info) {
    ImageList* list = imageListOf(himl);
    if (!list || !info || i < 0 || i >= list->count) return FALSE;
    POINT o = list->origin(i);
    info->hbmImage = list->image;
    info->hbmMask = list->mask;
    info->rcImage = RECT{o.x, o.y, o.x + list->cx, o.y + list->cy};
    return TRUE;
}

int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask) {
    ImageList* list = imageListOf(himl);
    int width = 0, height = 0, maskWidth = 0, maskHeight = 0;
    std::vector<uint32_t> pixels, maskPixels;
    if (!list || !readBitmapPixels(image, width, height, pixels)) return -1;
    bool withMask = mask && readBitmapPixels(mask, maskWidth, maskHeight, maskPixels);
    if (withMask && (maskWidth < width || maskHeight < height)) withMask = false;
    if (withMask && maskWidth != width) { // rows of the mask taken at the image's width
        std::vector<uint32_t> cut(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            std::copy_n(maskPixels.begin() + ptrdiff_t(y) * maskWidth, width, cut.begin() + ptrdiff_t(y) * width);
        maskPixels.swap(cut);
    }
    return addStrip(*list, pixels, width, height, withMask ? &maskPixels : nullptr);
}

int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF mask) {
    ImageList* list = imageListOf(himl);
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (!list || !readBitmapPixels(image, width, height, pixels)) return -1;
    std::vector<uint32_t> maskPixels = maskFromColour(pixels, mask);
    return addStrip(*list, pixels, width, height, list->masked() ? &maskPixels : nullptr);
}

BOOL WINAPI ImageList_Replace(HIMAGELIST himl, int i, HBITMAP image, HBITMAP mask) {
    ImageList* list = imageListOf(himl);
    int width = 0, height = 0, maskWidth = 0, maskHeight = 0;
    std::vector<uint32_t> pixels, maskPixels;
    if (!list || i < 0 || i >= list->count || !readBitmapPixels(image, width, height, pixels)) return FALSE;
    bool withMask = mask && readBitmapPixels(mask, maskWidth, maskHeight, maskPixels) && maskWidth == width &&
                    maskHeight == height;
    putImage(*list, i, pixels.data(), width, height, 0, withMask ? maskPixels.data() : nullptr);
    list->upload(i, i);
    return TRUE;
}

BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i) {
    ImageList* list = imageListOf(himl);
    if (!list || i < -1 || i >= list->count) return FALSE;
    if (i == -1) {
        list->count = 0;
        return TRUE;
    }
    for (int k = i; k + 1 < list->count; ++k) copyImage(*list, k, k + 1);
    list->upload(i, list->count - 1);
    --list->count;
    for (int& overlay : list->overlays)
        if (overlay == i) overlay = -1;
        else if (overlay > i) --overlay;
    return TRUE;
}

BOOL WINAPI ImageList_Copy(HIMAGELIST dst, int iDst, HIMAGELIST src, int iSrc, UINT flags) {
    ImageList* list = imageListOf(dst);
    // Images move only within one list, as Windows allows.
    if (!list || dst != src || iDst < 0 || iSrc < 0 || iDst >= list->count || iSrc >= list->count) return FALSE;
    if (flags & ILCF_SWAP) {
        if (!list->reserve(list->count + 1)) return FALSE;
        copyImage(*list, list->count, iDst); // the spare slot past the end holds one side
        copyImage(*list, iDst, iSrc);
        copyImage(*list, iSrc, list->count);
    } else {
        copyImage(*list, iDst, iSrc);
    }
    list->upload(std::min(iDst, iSrc), std::max(iDst, iSrc));
    return TRUE;
}

COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF colour) {
    ImageList* list = imageListOf(himl);
    if (!list) return CLR_NONE;
    COLORREF old = list->background;
    list->background = colour;
    return old;
}

COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl) {
    ImageList* list = imageListOf(himl);
    return list ? list->background : CLR_NONE;
}

BOOL WINAPI ImageList_SetOverlayImage(HIMAGELIST himl, int image, int overlay) {
    ImageList* list = imageListOf(himl);
    if (!list || overlay < 1 || overlay > 4 || image < -1 || image >= list->count) return FALSE;
    list->overlays[overlay - 1] = image;
    return TRUE;
}

HIMAGELIST WINAPI ImageList_LoadImage(HINSTANCE instance, LPCSTR name, int width, int grow, COLORREF mask, UINT type,
                                      UINT) {
    if (type != IMAGE_BITMAP) return nullptr;
    HBITMAP bitmap = LoadBitmap(instance, name);
    if (!bitmap) return nullptr;
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    if (width <= 0) width = bm.bmHeight;
    HIMAGELIST himl = nullptr;
    if (width > 0 && bm.bmWidth >= width) {
        UINT flags = ILC_COLOR | (mask != CLR_NONE ? ILC_MASK : 0);
        himl = ImageList_Create(width, bm.bmHeight, flags, bm.bmWidth / width, grow);
        int first = mask != CLR_NONE ? ImageList_AddMasked(himl, bitmap, mask) : ImageList_Add(himl, bitmap, nullptr);
        if (first < 0) {
            ImageList_Destroy(himl);
            himl = nullptr;
        }
    }
    DeleteObject(bitmap);
    return himl;
}

} // extern "C"
