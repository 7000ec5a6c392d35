// CToolTipCtrl: tools of a window, their texts, delays and colours.
#include "afxcmn.h"
#include "control_send.h"

using mfc::send;

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    ::InitCommonControls();
    return CreateEx(0, TOOLTIPS_CLASS, NULL, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, pParentWnd != NULL ? pParentWnd->m_hWnd : NULL, NULL);
}

void CToolTipCtrl::Activate(BOOL bActivate) { send(this, TTM_ACTIVATE, WPARAM(bActivate)); }

// Without an id the tool is the whole window (TTF_IDISHWND).
void CToolTipCtrl::fillTool(TOOLINFO& info, CWnd* pWnd, UINT_PTR nIDTool) const
{
    info = TOOLINFO{};
    info.cbSize = sizeof info;
    info.hwnd = pWnd != NULL ? pWnd->m_hWnd : NULL;
    if (nIDTool == 0 && info.hwnd != NULL) {
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(info.hwnd);
        info.hwnd = ::GetParent(info.hwnd) != NULL ? ::GetParent(info.hwnd) : info.hwnd;
    } else {
        info.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TOOLINFO info;
    fillTool(info, pWnd, nIDTool);
    if (lpRectTool != NULL)
        info.rect = *lpRectTool;
    else if ((info.uFlags & TTF_IDISHWND) == 0 && pWnd != NULL)
        pWnd->GetClientRect(&info.rect);
    info.lpszText = const_cast<LPTSTR>(lpszText);
    return BOOL(send(this, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

// The text is found in the resource modules as the library's strings are.
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString text;
    text.LoadString(nIDText);
    return AddTool(pWnd, LPCTSTR(text), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO info;
    fillTool(info, pWnd, nIDTool);
    send(this, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO info;
    fillTool(info, pWnd, nIDTool);
    info.lpszText = const_cast<LPTSTR>(lpszText);
    send(this, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool)
{
    CString text;
    text.LoadString(nIDText);
    UpdateTipText(text, pWnd, nIDTool);
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TOOLINFO info;
    fillTool(info, pWnd, nIDTool);
    if (lpRect != NULL) info.rect = *lpRect;
    send(this, TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    char buffer[80] = {};
    TOOLINFO info;
    fillTool(info, pWnd, nIDTool);
    info.lpszText = buffer;
    send(this, TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&info));
    str = buffer;
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFO& toolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    fillTool(toolInfo, pWnd, nIDTool);
    return BOOL(send(this, TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&toolInfo)));
}

void CToolTipCtrl::SetToolInfo(LPTOOLINFO lpToolInfo)
{
    send(this, TTM_SETTOOLINFO, 0, reinterpret_cast<LPARAM>(lpToolInfo));
}
int CToolTipCtrl::GetToolCount() const { return int(send(this, TTM_GETTOOLCOUNT)); }
void CToolTipCtrl::SetDelayTime(UINT nDelay) { send(this, TTM_SETDELAYTIME, TTDT_AUTOMATIC, LPARAM(nDelay)); }
void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime)
{
    send(this, TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0));
}
int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const { return int(send(this, TTM_GETDELAYTIME, dwDuration)); }
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) { send(this, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg)); }
void CToolTipCtrl::Pop() { send(this, TTM_POP); }
void CToolTipCtrl::Update() { send(this, TTM_UPDATE); }
int CToolTipCtrl::SetMaxTipWidth(int iWidth) { return int(send(this, TTM_SETMAXTIPWIDTH, 0, LPARAM(iWidth))); }
void CToolTipCtrl::SetTipBkColor(COLORREF clr) { send(this, TTM_SETTIPBKCOLOR, WPARAM(clr)); }
void CToolTipCtrl::SetTipTextColor(COLORREF clr) { send(this, TTM_SETTIPTEXTCOLOR, WPARAM(clr)); }
