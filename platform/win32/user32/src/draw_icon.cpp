// DrawIcon and DrawIconEx: the mask is ANDed onto the target and the image XORed over it,
// so transparent pixels keep the background and inverting ones invert it.
#include "icon_table.h"

using namespace user32;

BOOL WINAPI DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT flags) {
    IconObject object;
    if (!findIcon(icon, object)) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    if (!hdc) return FALSE;
    if ((flags & DI_NORMAL) == 0) flags |= DI_NORMAL;
    if ((flags & DI_DEFAULTSIZE) || width == 0) width = object.width;
    if ((flags & DI_DEFAULTSIZE) || height == 0) height = object.height;
    HDC source = CreateCompatibleDC(hdc);
    if (!source) return FALSE;
    // Monochrome sources are expanded through the target's text and background colours:
    // black and white here, whatever the caller had set.
    COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
    COLORREF oldBack = SetBkColor(hdc, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(source, object.mask);
    const bool both = (flags & DI_NORMAL) == DI_NORMAL;
    BOOL done = TRUE;
    if (flags & DI_MASK)
        done &= StretchBlt(hdc, x, y, width, height, source, 0, 0, object.width, object.height, both ? SRCAND : SRCCOPY);
    if (flags & DI_IMAGE) {
        int top = 0;
        if (object.colour) SelectObject(source, object.colour);
        else top = object.height;  // a monochrome object's XOR rows lie below its AND rows
        done &= StretchBlt(hdc, x, y, width, height, source, 0, top, object.width, object.height, both ? SRCINVERT : SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
    SetTextColor(hdc, oldText);
    SetBkColor(hdc, oldBack);
    return done;
}

BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon) {
    return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}
