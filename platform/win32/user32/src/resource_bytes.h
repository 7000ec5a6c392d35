// A resource's bytes found by number or by name, for the loaders of menus, dialogs,
// accelerators, icons and cursors.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace user32 {

struct ResourceBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// FALSE (and the last error set by FindResource) when the module has no such resource.
inline bool resourceBytes(HINSTANCE instance, LPCSTR name, LPCSTR type, ResourceBytes& out)
{
    HRSRC found = FindResource(instance, name, type);
    if (!found) return false;
    out.data = static_cast<const uint8_t*>(LockResource(LoadResource(instance, found)));
    out.size = SizeofResource(instance, found);
    return out.data != nullptr;
}

} // namespace user32
