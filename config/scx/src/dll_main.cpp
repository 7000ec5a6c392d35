// Load and unload of SCX: its export ordinals (the navigator binds the engine by ordinal,
// 1 to 7 in the order of the exports), and the engines left open closed at unload.
#include <windows.h>

#include "engine.h"

namespace {

HINSTANCE registration = nullptr;

const ExportOrdinal ordinals[] = {
    {1, "SCX_DllIn"}, {2, "SCX_DllOut"}, {3, "SCX_ScriptInit"}, {4, "SCX_ScriptExec"},
    {5, "SCX_ScriptDel"}, {6, "SCX_ReqGet"}, {7, "SCX_ReqFree"},
};

// Engines a caller never closed are closed with the library, their scripts' requests freed.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_DETACH) scx::closeAllEngines();
    return TRUE;
}

} // namespace

__attribute__((constructor)) static void libraryLoad()
{
    registration =
        win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(registration); }
