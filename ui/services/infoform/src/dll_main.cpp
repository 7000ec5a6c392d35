// Load of Infoform: its export ordinal, the library set-up that joins the class library's
// list of extension libraries, and the switch to the library's own resources.
#include "infoform/infoform.h"

#include <new>

#include "infoform_module.h"

namespace infoform {
AFX_EXTENSION_MODULE extensionModule = {};

CDynLinkLibrary* findLibraryObject()
{
    const HMODULE self = extensionModule.hModule;
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_pFirstLibrary; library != nullptr;
         library = library->m_pNextDLL)
        if (library->m_hModule == self && !library->m_bSystem) return library;
    return nullptr;
}

HINSTANCE SwitchInfoformResources(HINSTANCE module)
{
    HINSTANCE previous = AfxGetResourceHandle();
    if (module != nullptr)
        AfxSetResourceHandle(module);
    else if (CDynLinkLibrary* library = findLibraryObject())
        AfxSetResourceHandle(library->m_hResource);
    return previous;
}

CString LoadInfoformString(UINT id)
{
    CString text;
    if (text.LoadString(id)) return text;
    // The library's own resources, also for a client that never called the init; the
    // previous handle is put back as it was, null included.
    const HINSTANCE previous = AfxGetModuleState()->m_hCurrentResourceHandle;
    AfxSetResourceHandle(extensionModule.hResource);
    text.LoadString(id);
    AfxSetResourceHandle(previous);
    return text;
}

int InfoformMessage(UINT id, LPCTSTR text, UINT icon)
{
    CString message = LoadInfoformString(id);
    const int mark = message.Find("%1");
    if (mark >= 0) message = message.Left(mark) + (text != nullptr ? text : "") + message.Mid(mark + 2);
    return AfxMessageBox(message, icon);
}
} // namespace infoform

namespace {
HINSTANCE instance;

// The class members keep their C++ names; the set-up is the one export by ordinal.
const ExportOrdinal ordinals[] = {
    {1, "InitInfoformDll"},
};
} // namespace

extern "C" CDynLinkLibrary* InitInfoformDll()
{
    if (CDynLinkLibrary* library = infoform::findLibraryObject()) return library;
    return new (std::nothrow) CDynLinkLibrary(infoform::extensionModule, FALSE);
}

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) return AfxInitExtensionModule(infoform::extensionModule, h);
    if (reason == DLL_PROCESS_DETACH) AfxTermExtensionModule(infoform::extensionModule, FALSE);
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
