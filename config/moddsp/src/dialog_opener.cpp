// The model dialog's opener. The configuration user interface links this library and
// registers its dialog when it loads; a caller that never loaded it gets it loaded by name
// at the first dialog.
#include <windows.h>

#include "moddsp_module.h"

namespace {

ModdspDialogOpener registered = nullptr;
HMODULE dialogLibrary = nullptr;
bool loadTried = false;

} // namespace

extern "C" void QMAD_SetDialogOpener(ModdspDialogOpener opener) { registered = opener; }

namespace moddsp {

LONG openDialog(DWORD hSession, DWORD number, HWND parent, WORD mode)
{
    if (!registered && !loadTried) {
        loadTried = true;
        dialogLibrary = LoadLibrary("MODGUI.DLL");
        // Its load registers the opener; the exported function serves otherwise.
        if (!registered && dialogLibrary)
            registered = reinterpret_cast<ModdspDialogOpener>(GetProcAddress(dialogLibrary, "CATXIHM_Init"));
    }
    return registered ? registered(hSession, number, parent, mode) : 1;
}

// The dialog library links this one: it stays loaded until the process ends.
void releaseDialogLibrary()
{
    registered = nullptr;
    dialogLibrary = nullptr;
}

} // namespace moddsp
