// Registration of the common controls' window classes.
#include "register_control.h"

#include <controls.h>

namespace comctl {

bool registerControlClass(const char* name, WNDPROC procedure, UINT style) {
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = procedure;
    wc.cbWndExtra = user32::kControlExtraBytes;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    if (RegisterClassEx(&wc)) return true;
    WNDCLASSEX existing{};
    existing.cbSize = sizeof existing;
    return GetClassInfoEx(nullptr, name, &existing) != FALSE;
}

} // namespace comctl
