// The handle of a wrapper that may be absent (a NULL parent, font or region): the library
// reads it through these rather than through a member call on a null pointer.
#pragma once

#include "afxwin.h"

namespace mfc {
inline HWND hwndOf(const CWnd* wnd) { return wnd != nullptr ? wnd->m_hWnd : nullptr; }
inline HGDIOBJ handleOf(const CGdiObject* object) { return object != nullptr ? object->m_hObject : nullptr; }
inline HDC hdcOf(const CDC* dc) { return dc != nullptr ? dc->m_hDC : nullptr; }
} // namespace mfc
