// The list of extension libraries, searched for resources after the caller's own module.
#include <mutex>

#include "afxwin.h"
#include "module_state.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

namespace {
std::mutex& listLock()
{
    static std::mutex& lock = *new std::mutex;
    return lock;
}
CDynLinkLibrary*& listHead()
{
    static CDynLinkLibrary* head = nullptr;
    return head;
}

// Ordinary libraries go to the head; a system library after the last ordinary one.
void link(CDynLinkLibrary* library)
{
    std::lock_guard<std::mutex> guard(listLock());
    CDynLinkLibrary** at = &listHead();
    if (library->m_bSystem)
        while (*at != nullptr && !(*at)->m_bSystem) at = &(*at)->m_pNextDLL;
    library->m_pNextDLL = *at;
    *at = library;
}
} // namespace

namespace mfc {
std::vector<HINSTANCE> extensionResourceModules()
{
    std::lock_guard<std::mutex> guard(listLock());
    std::vector<HINSTANCE> modules;
    for (CDynLinkLibrary* library = listHead(); library != nullptr; library = library->m_pNextDLL)
        modules.push_back(library->m_hResource);
    return modules;
}
} // namespace mfc

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem), m_pNextDLL(nullptr)
{
    link(this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE), m_pNextDLL(nullptr)
{
    link(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    std::lock_guard<std::mutex> guard(listLock());
    for (CDynLinkLibrary** at = &listHead(); *at != nullptr; at = &(*at)->m_pNextDLL)
        if (*at == this) {
            *at = m_pNextDLL;
            break;
        }
}

CDynLinkLibrary* AFXAPI AfxGetFirstExtensionLibrary()
{
    std::lock_guard<std::mutex> guard(listLock());
    return listHead();
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (state.bInitialized) return TRUE;
    state.bInitialized = TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    for (;;) {
        CDynLinkLibrary* found = nullptr;
        {
            std::lock_guard<std::mutex> guard(listLock());
            for (CDynLinkLibrary* library = listHead(); library != nullptr; library = library->m_pNextDLL)
                if (bAll || library->m_hModule == state.hModule) {
                    found = library;
                    break;
                }
        }
        if (found == nullptr) break;
        delete found;
    }
}
