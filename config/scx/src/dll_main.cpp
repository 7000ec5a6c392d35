// Load of SCX: its export ordinals. The navigator binds the engine by ordinal, 1 to 7 in
// the order of the exports.
#include <windows.h>

namespace {

HINSTANCE registration = nullptr;

const ExportOrdinal ordinals[] = {
    {1, "SCX_DllIn"}, {2, "SCX_DllOut"}, {3, "SCX_ScriptInit"}, {4, "SCX_ScriptExec"},
    {5, "SCX_ScriptDel"}, {6, "SCX_ReqGet"}, {7, "SCX_ReqFree"},
};

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

} // namespace

__attribute__((constructor)) static void libraryLoad()
{
    registration =
        win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(registration); }
