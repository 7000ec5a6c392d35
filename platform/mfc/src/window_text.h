// The whole text of a window, read by its handle: CWnd's GetWindowText and the data exchange,
// which reads controls it has no object for.
#pragma once

#include "afxwin.h"

namespace mfc {
CString windowText(HWND hWnd);
} // namespace mfc
