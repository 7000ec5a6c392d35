// The table of cursor and icon objects, and the functions that make, copy, describe and
// destroy them.
#include "icon_table.h"

#include "handle_table.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace user32 {
namespace {

struct Table {
    std::mutex lock;
    kernel32::HandleTable<IconObject> objects{kernel32::HandleKind::Cursor};
};

// Never destroyed: a library may destroy its cursors from its unload code.
Table& iconTable() {
    static auto* instance = new Table;
    return *instance;
}

HICON iconHandleOf(uint32_t value) { return static_cast<HICON>(kernel32::pointerHandleOf(value)); }

void deleteBitmaps(const IconObject& object) {
    if (object.mask) DeleteObject(object.mask);
    if (object.colour) DeleteObject(object.colour);
}

BOOL destroy(HICON icon, DWORD error) {
    IconObject object;
    {
        Table& t = iconTable();
        std::lock_guard guard(t.lock);
        IconObject* found = t.objects.find(kernel32::tableHandleOf(icon));
        if (!found) {
            SetLastError(error);
            return FALSE;
        }
        if (found->shared) return TRUE;
        object = *found;
        t.objects.remove(kernel32::tableHandleOf(icon));
    }
    deleteBitmaps(object);
    return TRUE;
}

// Rows padded to 16 bits, as CreateBitmap takes them.
size_t monochromeRowBytes(int width) { return (size_t(width) + 15) / 16 * 2; }

} // namespace

HICON addIcon(const IconObject& object) {
    uint32_t value;
    {
        Table& t = iconTable();
        std::lock_guard guard(t.lock);
        value = t.objects.add(object);
    }
    if (!value) {
        deleteBitmaps(object);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return iconHandleOf(value);
}

bool findIcon(HICON icon, IconObject& object) {
    Table& t = iconTable();
    std::lock_guard guard(t.lock);
    IconObject* found = t.objects.find(kernel32::tableHandleOf(icon));
    if (found) object = *found;
    return found != nullptr;
}

void shareIcon(HICON icon) {
    Table& t = iconTable();
    std::lock_guard guard(t.lock);
    if (IconObject* found = t.objects.find(kernel32::tableHandleOf(icon))) found->shared = true;
}

HBITMAP copyBitmap(HBITMAP bitmap) {
    BITMAP description{};
    if (!bitmap || !GetObject(bitmap, sizeof description, &description)) return nullptr;
    HDC source = CreateCompatibleDC(nullptr);
    HDC target = CreateCompatibleDC(nullptr);
    HBITMAP copy = description.bmBitsPixel == 1
                       ? CreateBitmap(description.bmWidth, description.bmHeight, 1, 1, nullptr)
                       : [&] {
                             HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
                             HBITMAP made = CreateCompatibleBitmap(screen, description.bmWidth, description.bmHeight);
                             DeleteDC(screen);
                             return made;
                         }();
    if (copy) {
        HGDIOBJ oldSource = SelectObject(source, bitmap);
        HGDIOBJ oldTarget = SelectObject(target, copy);
        BitBlt(target, 0, 0, description.bmWidth, description.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, oldSource);
        SelectObject(target, oldTarget);
    }
    DeleteDC(source);
    DeleteDC(target);
    return copy;
}

} // namespace user32

using namespace user32;

HICON WINAPI CreateIconIndirect(PICONINFO info) {
    BITMAP maskSize{};
    if (!info || !info->hbmMask || !GetObject(info->hbmMask, sizeof maskSize, &maskSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    IconObject object;
    object.isIcon = info->fIcon != FALSE;
    object.width = maskSize.bmWidth;
    object.height = info->hbmColor ? maskSize.bmHeight : maskSize.bmHeight / 2;
    // An icon's hot spot is its centre, whatever the caller wrote there.
    object.hotSpot = object.isIcon ? POINT{object.width / 2, object.height / 2}
                                   : POINT{LONG(info->xHotspot), LONG(info->yHotspot)};
    if (object.height <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    object.mask = copyBitmap(info->hbmMask);
    object.colour = info->hbmColor ? copyBitmap(info->hbmColor) : nullptr;
    if (!object.mask || (info->hbmColor && !object.colour)) {
        IconObject failed = object;
        if (failed.mask) DeleteObject(failed.mask);
        if (failed.colour) DeleteObject(failed.colour);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return addIcon(object);
}

BOOL WINAPI GetIconInfo(HICON icon, PICONINFO info) {
    IconObject object;
    if (!info || !findIcon(icon, object)) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    info->fIcon = object.isIcon;
    info->xHotspot = DWORD(object.hotSpot.x);
    info->yHotspot = DWORD(object.hotSpot.y);
    info->hbmMask = copyBitmap(object.mask);
    info->hbmColor = object.colour ? copyBitmap(object.colour) : nullptr;
    return TRUE;
}

HICON WINAPI CopyIcon(HICON icon) {
    IconObject object;
    if (!findIcon(icon, object)) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return nullptr;
    }
    object.mask = copyBitmap(object.mask);
    object.colour = object.colour ? copyBitmap(object.colour) : nullptr;
    object.shared = false;
    return addIcon(object);
}

BOOL WINAPI DestroyIcon(HICON icon) { return destroy(icon, ERROR_INVALID_ICON_HANDLE); }
BOOL WINAPI DestroyCursor(HCURSOR cursor) { return destroy(cursor, ERROR_INVALID_CURSOR_HANDLE); }

HCURSOR WINAPI CreateCursor(HINSTANCE, int xHotSpot, int yHotSpot, int width, int height, const void* andBits,
                            const void* xorBits) {
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || !andBits || !xorBits) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A monochrome cursor's mask holds the AND rows, then the XOR rows.
    size_t half = monochromeRowBytes(width) * size_t(height);
    std::vector<uint8_t> rows(2 * half);
    std::memcpy(rows.data(), andBits, half);
    std::memcpy(rows.data() + half, xorBits, half);
    IconObject object;
    object.isIcon = false;
    object.width = width;
    object.height = height;
    object.hotSpot = {std::clamp(xHotSpot, 0, width - 1), std::clamp(yHotSpot, 0, height - 1)};
    object.mask = CreateBitmap(width, 2 * height, 1, 1, rows.data());
    if (!object.mask) return nullptr;
    return addIcon(object);
}

HICON WINAPI CreateIcon(HINSTANCE instance, int width, int height, BYTE planes, BYTE bitsPixel, const BYTE* andBits,
                        const BYTE* xorBits) {
    if (planes * bitsPixel == 1) {
        HICON icon = CreateCursor(instance, width / 2, height / 2, width, height, andBits, xorBits);
        if (icon) {
            Table& t = iconTable();
            std::lock_guard guard(t.lock);
            t.objects.find(kernel32::tableHandleOf(icon))->isIcon = true;
        }
        return icon;
    }
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || !andBits || !xorBits) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    IconObject object;
    object.width = width;
    object.height = height;
    object.hotSpot = {width / 2, height / 2};
    object.mask = CreateBitmap(width, height, 1, 1, andBits);
    object.colour = CreateBitmap(width, height, planes, bitsPixel, xorBits);
    if (!object.mask || !object.colour) {
        deleteBitmaps(object);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return addIcon(object);
}
