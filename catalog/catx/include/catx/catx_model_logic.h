// The model external logic as the model consultations of the catalogue tasks call it:
// start a model session (its dialogs included), take its result, end it. The library
// calls the model logic's own exports; a test puts a stand-in in their place
// (`CCatxApp::SetModelLogic`).
#pragma once

#include <windows.h>

#include "qryset/ext_model.h"

struct CatxModelLogic {
    // 0 with a result, above 0 ended without one (7: refused at the start), below 0 failed.
    LONG (*initMod)(DWORD session, HWND parent, const ExtModelState* state);
    // The session's result (the model logic keeps it until the session ends); below 0 failed.
    LONG (*getCurModRes)(DWORD session, ExtModelResult** result);
    LONG (*endMod)(DWORD session);
};
