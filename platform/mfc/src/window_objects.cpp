// Window objects of the class a handler's signature names.
#include "window_objects.h"

namespace mfc {

CScrollBar* scrollBarFromHandle(HWND hWnd) { return typedWindowFromHandle<CScrollBar>(hWnd, RUNTIME_CLASS(CScrollBar)); }
CListBox* listBoxFromHandle(HWND hWnd) { return typedWindowFromHandle<CListBox>(hWnd, RUNTIME_CLASS(CListBox)); }

} // namespace mfc
