// Load of Qryset: the library registers its module; it keeps no state between calls.
#include <windows.h>

namespace {

HINSTANCE instance;

} // namespace

static BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
