// Load and unload of Memguard: the registry is created with the library, and when the
// library goes the blocks still alive are listed as garbage.
#include "memguard/memguard.h"
#include "memguard_internal.h"

namespace {

HINSTANCE instance;

const ExportOrdinal ordinals[] = {
    {3, "_MEM_Alloc"},  {4, "_MEM_ReAlloc"},  {5, "_MEM_Free"},          {6, "_MEM_Lock"},
    {7, "_MEM_Unlock"}, {8, "_MEM_Size"},     {9, "_MEM_Forget"},        {10, "_MEM_Manage"},
    {20, "_MEM_Handle16to32"}, {21, "_MEM_Handle32to16"},
};

BOOL startRegistry() {
    MSG_Debug("\nMemguard32 : Initializing...\n");
    if (!memguard::createTable()) return FALSE;
    memguard::readTraceOptions();
    memguard::traceBare("\n", "MEMORY MANAGEMENT STARTED...\n\n");
    return TRUE;
}

} // namespace

static BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) return startRegistry();
    if (reason == DLL_PROCESS_DETACH) memguard::destroyTableWithLeakList();
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad() {
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals,
                                   sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
