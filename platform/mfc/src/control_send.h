// What the control wrappers share: a member sends the control's own message to its window.
#pragma once

#include "afxwin.h"

namespace mfc {

inline LRESULT send(const CWnd* wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(wnd->m_hWnd, message, wParam, lParam);
}

// A pointer handed over in lParam.
template <typename T>
LPARAM ptrArg(T* p)
{
    return reinterpret_cast<LPARAM>(p);
}

} // namespace mfc
