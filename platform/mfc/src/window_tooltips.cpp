// CWnd::EnableToolTips: one tooltip control per window, owned by it, with a tool for each
// child control that asks the window for its text.
#include <unordered_map>

#include <commctrl.h>

#include "afxwin.h"

namespace {

// The tooltip of each window that enabled them, while both windows live.
std::unordered_map<HWND, HWND>& tooltips()
{
    static thread_local std::unordered_map<HWND, HWND> map;
    return map;
}

HWND tooltipOf(HWND owner)
{
    auto it = tooltips().find(owner);
    if (it == tooltips().end()) return NULL;
    if (::IsWindow(it->second) && ::GetWindow(it->second, GW_OWNER) == owner) return it->second;
    tooltips().erase(it);
    return NULL;
}

} // namespace

// Controls added since the last call get their tools too.
BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    if (m_hWnd == NULL) return FALSE;
    HWND tip = tooltipOf(m_hWnd);
    if (!bEnable) {
        m_nFlags &= ~UINT(WF_TOOLTIPS);
        if (tip != NULL) ::SendMessage(tip, TTM_ACTIVATE, FALSE, 0);
        return TRUE;
    }
    if (tip == NULL) {
        ::InitCommonControls();
        tip = ::CreateWindowEx(0, TOOLTIPS_CLASS, NULL, WS_POPUP, 0, 0, 0, 0, m_hWnd, NULL, NULL, NULL);
        if (tip == NULL) return FALSE;
        tooltips()[m_hWnd] = tip;
    }
    m_nFlags |= WF_TOOLTIPS;
    ::SendMessage(tip, TTM_ACTIVATE, TRUE, 0);
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        TOOLINFO info = {};
        info.cbSize = sizeof info;
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = m_hWnd;
        info.uId = reinterpret_cast<UINT_PTR>(child);
        info.lpszText = LPSTR_TEXTCALLBACK;
        if (!::SendMessage(tip, TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&info))) {
            info.lpszText = LPSTR_TEXTCALLBACK;
            ::SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
        }
    }
    return TRUE;
}
