// Load of Jobroster: its one function is bound by name, so it has no ordinal table.
#include <windows.h>

namespace {

HINSTANCE module;

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

} // namespace

__attribute__((constructor)) static void libraryLoad() {
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
