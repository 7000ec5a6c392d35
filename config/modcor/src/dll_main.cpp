// Load and unload of Modcor: unloading deletes every model still bound to a handle.
#include <windows.h>

#include "handles.h"

namespace {

HINSTANCE instance;

} // namespace

static BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_DETACH) modcor::deleteAllHolders();
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
