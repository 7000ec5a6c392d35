// Window objects of the class a handler's signature names, for handles that may have no
// permanent object of that class (a scroll bar or list box that was never subclassed).
#pragma once

#include "afxwin.h"

namespace mfc {

// NULL for NULL; the permanent object when it is of the class; else a temporary of it.
CScrollBar* scrollBarFromHandle(HWND hWnd);
CListBox* listBoxFromHandle(HWND hWnd);

} // namespace mfc
