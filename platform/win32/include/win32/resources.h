// Resources of a module: the image that busplan_add_resources compiles into a library or
// program, its registration under the module that contains it, the lookup functions and
// LoadString.
#pragma once

#include "win32/types.h"

#include <cstring>

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_MESSAGETABLE MAKEINTRESOURCE(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)

#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_LANG_NOT_FOUND 1815L

extern "C" {

// Copies string `id` of `instance` (NULL: the program) into `buffer`: at most size - 1
// characters and a NUL. Returns the number of characters copied; 0 when the module has no
// such string, and 0 for a size below 1 (no read-only pointer is handed out).
int WINAPI LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

// `name` and `type` are MAKEINTRESOURCE(n), "#n" (decimal) or a name, compared without
// regard to case. `module` NULL is the program. Every module has one language, so
// FindResourceEx ignores the one asked for.
HRSRC WINAPI FindResource(HMODULE module, LPCSTR name, LPCSTR type);
HRSRC WINAPI FindResourceEx(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
// The resource's bytes stay where the module holds them: LoadResource hands out their
// address as the HGLOBAL (it is no global-memory block: GlobalLock does not know it),
// LockResource gives it back, FreeResource does nothing.
HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
LPVOID WINAPI LockResource(HGLOBAL data);
DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);
BOOL WINAPI FreeResource(HGLOBAL data);

} // extern "C"

// Layer helpers (not Win32). One resource of an image: its type and name, each a number or
// an upper-case name, and its bytes in the layout Windows gives that type; strings
// (type 6) are the exception, one entry per string, its Windows-1252 bytes without NUL.
struct Win32Resource {
    WORD type;             // the type's number; 0 when typeName is set
    WORD id;               // the resource's number; 0 when name is set
    const void* data;
    DWORD size;
    const char* typeName;  // null, or the type's name in upper case
    const char* name;      // null, or the resource's name in upper case
};

// The resources of one library, in the order of win32ResourceBefore, as the generated
// source of busplan_add_resources holds them.
struct Win32ResourceImage {
    const Win32Resource* resources;
    size_t count;
};

// The order of an image: by type, then by name; numbers before names, names by their
// bytes. Lookups search images by halving, so the generator and the registry share it.
inline int win32CompareResourceKey(WORD numberA, const char* nameA, WORD numberB, const char* nameB) {
    if (!nameA != !nameB) return nameA ? 1 : -1;
    if (nameA) return std::strcmp(nameA, nameB);
    return numberA == numberB ? 0 : numberA < numberB ? -1 : 1;
}
inline bool win32ResourceBefore(const Win32Resource& a, const Win32Resource& b) {
    int byType = win32CompareResourceKey(a.type, a.typeName, b.type, b.typeName);
    if (byType) return byType < 0;
    return win32CompareResourceKey(a.id, a.name, b.id, b.name) < 0;
}

// Registers `image` under the module whose file contains `anyAddressInIt` (found with
// dladdr), so that it is found through the instance the module gets, whichever of the
// two registrations comes first. The generated source calls it when the file loads.
BUSPLAN_EXPORT void win32RegisterResources(const void* anyAddressInIt, const Win32ResourceImage* image);
// Drops a registration of win32RegisterResources, when the file unloads.
BUSPLAN_EXPORT void win32UnregisterResources(const Win32ResourceImage* image);
// The resource `id` of `type` (RT_STRING, ...) of `module` (NULL: the program), or null.
// The bytes belong to the module and stay valid while it is loaded.
BUSPLAN_EXPORT const Win32Resource* win32FindResource(HMODULE module, LPCSTR type, UINT id);
