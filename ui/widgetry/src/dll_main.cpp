// Load and unload of Widgetry. The entry point records the library as an extension module
// and, at unload, deletes its state objects; attaching a state object is the init's work.
#include <windows.h>

#include "widgetry/widgetry_state.h"
#include "widgetry_module.h"

namespace widgetry {
AFX_EXTENSION_MODULE extensionModule = {};
} // namespace widgetry

namespace {
HINSTANCE instance;

const ExportOrdinal ordinals[] = {
    {1, "InitWidgetryDll"},
    {120, "GetWidgetryHierImages"},
};
} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) return AfxInitExtensionModule(widgetry::extensionModule, h);
    if (reason == DLL_PROCESS_DETACH) AfxTermExtensionModule(widgetry::extensionModule, FALSE);
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
