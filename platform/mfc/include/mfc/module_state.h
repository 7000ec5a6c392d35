// What each module (the program, or one of its libraries) knows of itself: its application
// object, its instance handle, and its module context.
//
// A library of the system has its own application object, as a library of the class
// library did; AfxGetApp and AfxGetInstanceHandle answer for the module whose code calls
// them, and fall back to the program's when that module has none.
//
// The module context (AFX_MODULE_STATE) holds the current resource handle and the list of
// extension-library objects. One context belongs to the program; a library that keeps its
// own makes it current at each of its entry points with
// AFX_MANAGE_STATE(AfxGetStaticModuleState()). Code that runs while no entry point made a
// context current (the program's own code, and every extension library called from it)
// works in the program's context. The current context is kept per thread.
#pragma once

#include <windows.h>

class CWinApp;
class CDynLinkLibrary;

class AFX_MODULE_STATE {
public:
    // The module this context belongs to, and the resource handle that AfxGetResourceHandle
    // answers (the instance handle when none was set).
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    // The extension-library objects attached to this context, newest first, system
    // libraries last; walk on with CDynLinkLibrary::m_pNextDLL.
    CDynLinkLibrary* m_pFirstLibrary;
    // FALSE for the program's context, TRUE for a library's own.
    BOOL m_bDLL;
};

namespace mfc {
// The context the innermost AFX_MANAGE_STATE of this thread made current (NULL: none), and
// the program's context once made. Read inline: components look their state up on every
// access.
extern BUSPLAN_EXPORT __attribute__((tls_model("initial-exec"))) constinit thread_local AFX_MODULE_STATE* currentModuleState;
extern BUSPLAN_EXPORT AFX_MODULE_STATE* programModuleState;
BUSPLAN_EXPORT AFX_MODULE_STATE* makeProgramModuleState();
} // namespace mfc

// The current module context: the one the innermost AFX_MANAGE_STATE made current, else the
// program's.
inline AFX_MODULE_STATE* AfxGetModuleState()
{
    if (AFX_MODULE_STATE* current = mfc::currentModuleState) return current;
    if (AFX_MODULE_STATE* program = __atomic_load_n(&mfc::programModuleState, __ATOMIC_ACQUIRE)) return program;
    return mfc::makeProgramModuleState();
}
// The program's context.
AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState();
// The calling module's own context (the program's, when the program calls).
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState();

// Makes a context current for the life of the object, and the previous one current again
// at its end.
class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pNewState);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevModuleState;
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _afxManageState(p)

CWinApp* AFXAPI AfxGetApp();
HINSTANCE AFXAPI AfxGetInstanceHandle();
// The current context's resource handle (its instance handle when none was set; the
// calling module's own when the context has neither; NULL when that has none either).
HINSTANCE AFXAPI AfxGetResourceHandle();
// Sets the current context's resource handle.
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
// Called from the module's start (a library's DllMain, a program's entry) with the instance
// handle of the module; sets the handles of the calling module, of its own context and of
// its application.
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
// The module to load resource lpszName of type lpszType from: the current context's
// resource module when it holds the resource, else the first extension library of that
// context (or other module that announced itself) that does, else the context's resource
// module.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
