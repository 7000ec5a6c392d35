// KERNEL32 modules: each library of the system registers itself when it is loaded and
// receives its instance handle; LoadLibrary/GetProcAddress map onto dlopen/dlsym, and a
// library's export-ordinal table lets a caller bind by ordinal as well as by name.
#pragma once

#include "win32/types.h"

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

// A bound function, to be cast to its real type. It returns void (not INT_PTR) because
// that is the one function-pointer type that casts to any other without a warning.
typedef void(WINAPI* FARPROC)();
typedef BOOL(WINAPI* DllEntryProc)(HINSTANCE instance, DWORD reason, LPVOID reserved);

extern "C" {

HMODULE WINAPI GetModuleHandle(LPCSTR moduleName);
DWORD WINAPI GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size);
HMODULE WINAPI LoadLibrary(LPCSTR fileName);
BOOL WINAPI FreeLibrary(HMODULE module);
// name is a function name, or an ordinal given as MAKEINTRESOURCE(n).
FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);

} // extern "C"

// Layer helpers (not Win32) for a library's own load code.
struct ExportOrdinal {
    WORD ordinal;
    const char* name;
};

// Registers the library that contains `anyAddressInIt` (its file is found with dladdr),
// calls `entry` with DLL_PROCESS_ATTACH, and returns the module's instance handle.
BUSPLAN_EXPORT HINSTANCE win32RegisterModule(const void* anyAddressInIt, DllEntryProc entry,
                                             const ExportOrdinal* ordinals, size_t ordinalCount);
// Calls `entry` with DLL_PROCESS_DETACH and drops the registration.
BUSPLAN_EXPORT void win32UnregisterModule(HINSTANCE instance);
