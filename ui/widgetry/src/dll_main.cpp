// Load and unload of Widgetry. The entry point records the library as an extension module
// and, at unload, deletes its state objects; attaching a state object is the init's work.
#include <windows.h>

#include "widgetry/widgetry_state.h"
#include "widgetry_module.h"

namespace {
HINSTANCE instance;
// Constant-initialised: the entry point runs before the library's other static objects
// are built.
AFX_EXTENSION_MODULE module = {};

const ExportOrdinal ordinals[] = {
    {1, "InitWidgetryDll"},
    {120, "GetWidgetryHierImages"},
};
} // namespace

namespace widgetry {
AFX_EXTENSION_MODULE& extensionModule() { return module; }
} // namespace widgetry

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) return AfxInitExtensionModule(module, h);
    if (reason == DLL_PROCESS_DETACH) AfxTermExtensionModule(module, FALSE);
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
