// What a dialog window keeps beside an ordinary window.
#pragma once

#include "window_manager.h"

namespace user32 {

struct DialogState {
    DLGPROC proc = nullptr;
    LRESULT messageResult = 0; // DWL_MSGRESULT
    LONG_PTR user = 0;         // DWL_USER
    INT_PTR result = 0;
    bool ended = false;
    bool modal = false;
    HFONT font = nullptr;
    bool ownsFont = false;
    int baseX = 0, baseY = 0; // dialog base units of the template font
    HWND savedFocus = nullptr;
    UINT defaultId = 0; // 0: the first default push button of the template
};

} // namespace user32
