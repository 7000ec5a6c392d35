// Extension libraries: a library of classes and resources that its clients use as their
// own. Its CDynLinkLibrary object puts the library in the list of extension libraries, so
// that resources (dialog templates, strings, menus, bitmaps) not found in the caller's
// resource module are found in the library that owns them.
#pragma once

#include "mfc/cmd_target.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
    void* pFirstSharedFactory;
};

// Called from the library's DllMain on attach: records its module (and resources).
BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Called on detach: deletes the library's CDynLinkLibrary objects from every module context
// (bAll: every object in the current context's list).
void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

class CDynLinkLibrary : public CCmdTarget {
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    // Joins the current module context's list at its head, so the newest library is
    // searched first, system libraries after all others.
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL;
};

// The first extension library in the current context's list; walk on with m_pNextDLL.
CDynLinkLibrary* AFXAPI AfxGetFirstExtensionLibrary();
