// The configuration user interface of the external model logic: the model dialog of a
// chain's current model.
#pragma once

#include <windows.h>

extern "C" {

// Creates the model dialog of the catalogue session's model under `parent`, runs it
// modally and destroys it: 0 when the user closed it with OK, 1 otherwise. `number` is the
// caller's dialog number; `mode` its display mode, kept by the dialog.
BUSPLAN_EXPORT LONG CATXIHM_Init(DWORD hSession, DWORD number, HWND parent, WORD mode);

} // extern "C"
