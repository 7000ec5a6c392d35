// Load of XTRA: the application object and the module whose string table the catalogue
// reads; unloading deletes every catalogue object, closing what is still open.
#include <windows.h>

#include "xtra/xtra_app.h"
#include "xtra_module.h"

namespace {

HINSTANCE module = nullptr;
HINSTANCE instance = nullptr;
// A plain pointer: load and unload code never meets an unbuilt or destroyed static.
CXtraApp* theApp = nullptr;

} // namespace

CXtraApp* xtraApp() { return theApp; }

namespace xtra {

HINSTANCE moduleInstance() { return instance; }
void setModuleInstance(HINSTANCE h) { instance = h; }

CString loadString(UINT id)
{
    char buffer[1024];
    const int length = LoadString(instance, id, buffer, sizeof buffer);
    return length > 0 ? CString(buffer, length) : CString();
}

} // namespace xtra

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        instance = h;
        if (theApp == nullptr) theApp = new CXtraApp;
    } else if (reason == DLL_PROCESS_DETACH) {
        delete theApp;
        theApp = nullptr;
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
