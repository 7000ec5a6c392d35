// Load of Modgui: its export, and its dialog registered with the external model logic,
// which opens it for each model of a chain.
#include <afxwin.h>

#include "model_dialog.h"
#include "modgui/modgui.h"
#include "moddsp/moddsp.h"

namespace {

HINSTANCE registration = nullptr;
HINSTANCE instance = nullptr;

const ExportOrdinal ordinals[] = {
    {1, "CATXIHM_Init"},
};

} // namespace

extern "C" LONG CATXIHM_Init(DWORD hSession, DWORD, HWND parent, WORD mode)
{
    // The template is the library's own, whatever module context the caller runs in.
    AFX_MODULE_STATE* state = AfxGetModuleState();
    const HINSTANCE previous = state->m_hCurrentResourceHandle;
    AfxSetResourceHandle(instance);
    CModelDialog dialog(hSession, mode, parent ? CWnd::FromHandle(parent) : nullptr);
    const INT_PTR answer = dialog.DoModal();
    state->m_hCurrentResourceHandle = previous;
    return answer == IDOK ? 0 : 1;
}

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        instance = h;
        QMAD_SetDialogOpener(CATXIHM_Init);
    } else if (reason == DLL_PROCESS_DETACH) {
        QMAD_SetDialogOpener(nullptr);
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    registration =
        win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(registration); }
