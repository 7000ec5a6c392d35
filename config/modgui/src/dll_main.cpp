// Load of Modgui: its exports, its window messages registered, and its dialog registered
// with the external model logic, which opens it for each model of a chain.
#include <afxwin.h>

#include "ihm_messages.h"
#include "model_dialog.h"
#include "modgui/ihm.h"
#include "modgui/modgui.h"
#include "moddsp/moddsp.h"
#include "module_text.h"

namespace {

HINSTANCE registration = nullptr;

const ExportOrdinal ordinals[] = {
    {1, "CATXIHM_Init"},
};

} // namespace

extern "C" LONG CATXIHM_Init(DWORD hSession, DWORD, HWND parent, WORD mode)
{
    DWORD id = 0;
    INT_PTR answer = IDCANCEL;
    {
        modgui::ModuleResources resources;
        modgui::CModelDialog dialog(hSession, mode, parent ? CWnd::FromHandle(parent) : nullptr);
        answer = dialog.DoModal();
        id = dialog.GetIdIhm();
    }
    // The dialog and its controls are gone: the model UI closes after them.
    if (id) IHM_CloseModel(id);
    return answer == IDOK ? 0 : 1;
}

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        modgui::setModuleInstance(h);
        modgui::ihmMessages();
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
