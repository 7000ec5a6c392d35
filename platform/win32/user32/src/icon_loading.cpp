// LoadIcon, LoadCursor and LoadBitmap from a module's resources, and the Win32 entry
// points of the icon readers.
#include "icon_directory.h"
#include "icon_table.h"
#include "packed_dib.h"
#include "resource_bytes.h"
#include "standard_icons.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace user32 {
namespace {

// Loaded icons and cursors are shared: one object per module, kind and name.
using LoadKey = std::tuple<uintptr_t, bool, std::string>;

std::string nameKey(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(LOWORD(name));
    std::string key;
    for (const char* c = name; *c; ++c) key += char(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
    return key;
}

HICON loadShared(HINSTANCE instance, LPCSTR name, bool icon) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!instance) {
        HICON standard = standardShape(name, !icon);
        if (!standard) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return standard;
    }
    static auto* lock = new std::mutex;
    static auto* loaded = new std::map<LoadKey, HICON>;
    LoadKey key{reinterpret_cast<uintptr_t>(instance), icon, nameKey(name)};
    {
        std::lock_guard guard(*lock);
        auto found = loaded->find(key);
        if (found != loaded->end()) return found->second;
    }
    ResourceBytes group, image;
    if (!resourceBytes(instance, name, icon ? RT_GROUP_ICON : RT_GROUP_CURSOR, group)) return nullptr;
    int id = lookupImageId(group.data, group.size, icon, 0, 0);
    if (!id || !resourceBytes(instance, MAKEINTRESOURCE(id), icon ? RT_ICON : RT_CURSOR, image)) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    HICON made = iconFromImage(image.data, image.size, icon);
    if (!made) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    shareIcon(made);
    std::lock_guard guard(*lock);
    auto [entry, added] = loaded->emplace(key, made);
    if (!added) {  // another thread loaded it meanwhile
        return entry->second;
    }
    return made;
}

} // namespace
} // namespace user32

using namespace user32;

HCURSOR WINAPI LoadCursor(HINSTANCE instance, LPCSTR name) { return loadShared(instance, name, false); }
HICON WINAPI LoadIcon(HINSTANCE instance, LPCSTR name) { return loadShared(instance, name, true); }

HBITMAP WINAPI LoadBitmap(HINSTANCE instance, LPCSTR name) {
    // The system bitmaps (OBM_*) are not drawn here: nothing asks for them.
    ResourceBytes bytes;
    if (!instance || !name || !resourceBytes(instance, name, RT_BITMAP, bytes)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    PackedDib dib;
    if (!readPackedDib(bytes.data, bytes.size, -1, dib)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    std::vector<uint32_t> info = infoWithHeight(dib, dib.height);
    return bitmapFromDib(info.data(), dib.bits, false);
}

int WINAPI LookupIconIdFromDirectoryEx(PBYTE directory, BOOL icon, int width, int height, UINT) {
    if (!directory) return 0;
    // The directory's size is not passed: its own count gives it.
    size_t count = size_t(directory[4] | directory[5] << 8);
    return lookupImageId(directory, 6 + 14 * count, icon, width, height);
}

int WINAPI LookupIconIdFromDirectory(PBYTE directory, BOOL icon) {
    return LookupIconIdFromDirectoryEx(directory, icon, 0, 0, LR_DEFAULTCOLOR);
}

HICON WINAPI CreateIconFromResourceEx(PBYTE bits, DWORD size, BOOL icon, DWORD, int, int, UINT) {
    HICON made = iconFromImage(bits, size, icon != FALSE);
    if (!made) SetLastError(ERROR_INVALID_DATA);
    return made;
}

HICON WINAPI CreateIconFromResource(PBYTE bits, DWORD size, BOOL icon, DWORD version) {
    return CreateIconFromResourceEx(bits, size, icon, version, 0, 0, LR_DEFAULTCOLOR);
}
