// Registers a common control's window class: global (dialog templates of every module
// find it), double clicks, the arrow cursor, one pointer of extra bytes for the state
// object. A class already registered counts as done.
#pragma once

#include <windows.h>

namespace comctl {

bool registerControlClass(const char* name, WNDPROC procedure, UINT style = CS_DBLCLKS);

} // namespace comctl
