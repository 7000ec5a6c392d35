// Extension-library objects in the list of the module context that was current when they
// were made, searched for resources after that context's own resource module.
#include "afxwin.h"
#include "module_state.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

namespace {
// Ordinary libraries go to the head; a system library after the last ordinary one.
void link(CDynLinkLibrary* library)
{
    AFX_MODULE_STATE* context = AfxGetModuleState();
    std::lock_guard<std::mutex> guard(mfc::stateLock());
    CDynLinkLibrary** at = &context->m_pFirstLibrary;
    if (library->m_bSystem)
        while (*at != nullptr && !(*at)->m_bSystem) at = &(*at)->m_pNextDLL;
    library->m_pNextDLL = *at;
    *at = library;
}

// The first object in `context`'s list that `matches`, under the lock.
template <class Matches>
CDynLinkLibrary* firstIn(AFX_MODULE_STATE* context, Matches matches)
{
    std::lock_guard<std::mutex> guard(mfc::stateLock());
    for (CDynLinkLibrary* library = context->m_pFirstLibrary; library != nullptr; library = library->m_pNextDLL)
        if (matches(library)) return library;
    return nullptr;
}
} // namespace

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

// The object leaves whichever context's list holds it: the current one first (a context
// may be a caller's own object, not a module's), then every module's.
CDynLinkLibrary::~CDynLinkLibrary()
{
    AFX_MODULE_STATE* current = AfxGetModuleState();
    std::lock_guard<std::mutex> guard(mfc::stateLock());
    std::vector<AFX_MODULE_STATE*> contexts = mfc::contextsLocked();
    contexts.insert(contexts.begin(), current);
    for (AFX_MODULE_STATE* context : contexts)
        for (CDynLinkLibrary** at = &context->m_pFirstLibrary; *at != nullptr; at = &(*at)->m_pNextDLL)
            if (*at == this) {
                *at = m_pNextDLL;
                return;
            }
}

CDynLinkLibrary* AFXAPI AfxGetFirstExtensionLibrary()
{
    AFX_MODULE_STATE* context = AfxGetModuleState();
    std::lock_guard<std::mutex> guard(mfc::stateLock());
    return context->m_pFirstLibrary;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (state.bInitialized) return TRUE;
    state.bInitialized = TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    return TRUE;
}

// bAll empties the current context's list. Otherwise the library's own objects go from
// every context, not only the current one: the library is being unloaded, and an object of
// it left in another context's list would be reached after its code is gone.
void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    if (bAll) {
        AFX_MODULE_STATE* context = AfxGetModuleState();
        while (CDynLinkLibrary* library = firstIn(context, [](CDynLinkLibrary*) { return true; })) delete library;
        return;
    }
    if (!state.bInitialized) return;
    AFX_MODULE_STATE* current = AfxGetModuleState();
    for (;;) {
        std::vector<AFX_MODULE_STATE*> contexts{current};
        {
            std::lock_guard<std::mutex> guard(mfc::stateLock());
            for (AFX_MODULE_STATE* context : mfc::contextsLocked()) contexts.push_back(context);
        }
        CDynLinkLibrary* found = nullptr;
        for (AFX_MODULE_STATE* context : contexts)
            if ((found = firstIn(context, [&](CDynLinkLibrary* l) { return l->m_hModule == state.hModule; })) != nullptr)
                break;
        if (found == nullptr) break;
        delete found;
    }
}
