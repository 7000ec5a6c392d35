// Resources of a module: the image that busplan_add_resources compiles into a library or
// program, its registration under the module that contains it, and LoadString.
#pragma once

#include "win32/types.h"

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_VERSION MAKEINTRESOURCE(16)

extern "C" {

// Copies string `id` of `instance` (NULL: the program) into `buffer`: at most size - 1
// characters and a NUL. Returns the number of characters copied; 0 when the module has no
// such string, and 0 for a size below 1 (no read-only pointer is handed out).
int WINAPI LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

} // extern "C"

// Layer helpers (not Win32). One resource of an image: the bytes of string `id` for
// type 6 (Windows-1252, not NUL-terminated), later the compiled form of dialogs and menus.
struct Win32Resource {
    WORD type;
    WORD id;
    const void* data;
    DWORD size;
};

// The resources of one library, sorted by type and then id, as the generated source of
// busplan_add_resources holds them.
struct Win32ResourceImage {
    const Win32Resource* resources;
    size_t count;
};

// Registers `image` under the module whose file contains `anyAddressInIt` (found with
// dladdr), so that it is found through the instance the module gets, whichever of the
// two registrations comes first. The generated source calls it when the file loads.
BUSPLAN_EXPORT void win32RegisterResources(const void* anyAddressInIt, const Win32ResourceImage* image);
// Drops a registration of win32RegisterResources, when the file unloads.
BUSPLAN_EXPORT void win32UnregisterResources(const Win32ResourceImage* image);
// The resource `id` of `type` (RT_STRING, ...) of `module` (NULL: the program), or null.
// The bytes belong to the module and stay valid while it is loaded.
BUSPLAN_EXPORT const Win32Resource* win32FindResource(HMODULE module, LPCSTR type, UINT id);
