// CopyImage for bitmaps: a new bitmap of the asked size and format with the original
// stretched over it.
#include <windows.h>

namespace {

// The new bitmap: monochrome, a 32-bit DIB section or the screen's format.
HBITMAP newBitmap(int width, int height, bool monochrome, bool dibSection) {
    if (monochrome) return CreateBitmap(width, height, 1, 1, nullptr);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap;
    if (dibSection) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    } else {
        bitmap = CreateCompatibleBitmap(screen, width, height);
    }
    ReleaseDC(nullptr, screen);
    return bitmap;
}

}  // namespace

HANDLE WINAPI CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags) {
    if (type != IMAGE_BITMAP || cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    BITMAP original = {};
    if (!image || GetObjectType(HGDIOBJ(image)) != OBJ_BITMAP || !GetObject(HGDIOBJ(image), sizeof original, &original) ||
        original.bmWidth <= 0 || original.bmHeight <= 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const int width = cx ? cx : original.bmWidth, height = cy ? cy : original.bmHeight;
    const bool wasMonochrome = original.bmBitsPixel == 1 && original.bmPlanes == 1;
    const bool monochrome = (flags & LR_MONOCHROME) || wasMonochrome;
    const bool dibSection = (flags & LR_CREATEDIBSECTION) && !monochrome;
    // The original already answers: same size, and monochrome or not as asked.
    if ((flags & LR_COPYRETURNORG) && width == original.bmWidth && height == original.bmHeight &&
        monochrome == wasMonochrome && !dibSection)
        return image;

    HBITMAP copy = newBitmap(width, height, monochrome, dibSection);
    if (!copy) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    HDC screen = GetDC(nullptr);
    HDC from = CreateCompatibleDC(screen), to = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldFrom = SelectObject(from, HGDIOBJ(image)), oldTo = SelectObject(to, copy);
    // Each pixel of the copy takes the colour of one pixel of the original.
    SetStretchBltMode(to, COLORONCOLOR);
    const BOOL drawn = StretchBlt(to, 0, 0, width, height, from, 0, 0, original.bmWidth, original.bmHeight, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    if (!drawn) {
        DeleteObject(copy);
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (flags & LR_COPYDELETEORG) DeleteObject(HGDIOBJ(image));
    return copy;
}
