// Window classes of the library, the main window, frames among a window's ancestors,
// centring, and the layout of a frame's bars and panes.
#include <cstdio>

#include "afxwin.h"
#include "safe_handles.h"

// Classes are registered with our window procedure, so that a window of theirs is bound
// to its CWnd by its very first message.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static thread_local char name[96];
    HINSTANCE instance = AfxGetInstanceHandle();
    if (hCursor == NULL && hbrBackground == NULL && hIcon == NULL)
        snprintf(name, sizeof name, "Afx:%p:%x", static_cast<void*>(instance), nClassStyle);
    else
        snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(instance), nClassStyle,
                 static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    WNDCLASS wc;
    if (::GetClassInfo(instance, name, &wc)) return name;
    wc = WNDCLASS{};
    wc.style = nClassStyle;
    wc.lpfnWndProc = AfxWndProc;
    wc.hInstance = instance;
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = name;
    if (!::RegisterClass(&wc)) AfxThrowResourceException();
    return name;
}

CWinThread* AFXAPI AfxGetThread() { return AfxGetApp(); }

CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread != NULL ? thread->m_pMainWnd : NULL;
}

BOOL CWnd::IsFrameWnd() const { return FALSE; }

// The frame classes derive from CWnd alone, so a frame's CWnd is the frame itself.
CFrameWnd* CWnd::GetParentFrame() const
{
    if (GetSafeHwnd() == NULL) return NULL;
    for (CWnd* parent = GetParent(); parent != NULL; parent = parent->GetParent())
        if (parent->IsFrameWnd()) return reinterpret_cast<CFrameWnd*>(parent);
    return NULL;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (GetSafeHwnd() == NULL) return NULL;
    const CWnd* frame = IsFrameWnd() ? this : reinterpret_cast<const CWnd*>(GetParentFrame());
    while (frame != NULL) {
        const CWnd* outer = reinterpret_cast<const CWnd*>(frame->GetParentFrame());
        if (outer == NULL) break;
        frame = outer;
    }
    return reinterpret_cast<CFrameWnd*>(const_cast<CWnd*>(frame));
}

// A child centres in its parent's client area; a top-level window over its owner, or on
// the screen when the owner is hidden, minimised or absent; and stays inside that area.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    DWORD style = GetStyle();
    HWND center = mfc::hwndOf(pAlternateOwner);
    if (pAlternateOwner == NULL) {
        center = (style & WS_CHILD) != 0 ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
        if (center != NULL) {
            HWND other = reinterpret_cast<HWND>(::SendMessage(center, WM_QUERYCENTERWND, 0, 0));
            if (other != NULL) center = other;
        }
    }
    CRect window, area, target;
    GetWindowRect(&window);
    if ((style & WS_CHILD) == 0) {
        if (center != NULL) {
            DWORD centerStyle = DWORD(::GetWindowLongPtr(center, GWL_STYLE));
            if ((centerStyle & WS_VISIBLE) == 0 || (centerStyle & WS_MINIMIZE) != 0) center = NULL;
        }
        area.SetRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        if (center == NULL)
            target = area;
        else
            ::GetWindowRect(center, &target);
    } else {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        ::GetClientRect(center, &target);
        ::MapWindowPoints(center, parent, reinterpret_cast<LPPOINT>(&target), 2);
    }
    int left = (target.left + target.right) / 2 - window.Width() / 2;
    int top = (target.top + target.bottom) / 2 - window.Height() / 2;
    if (left < area.left)
        left = area.left;
    else if (left + window.Width() > area.right)
        left = area.right - window.Width();
    if (top < area.top)
        top = area.top;
    else if (top + window.Height() > area.bottom)
        top = area.bottom - window.Height();
    SetWindowPos(NULL, left, top, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    if (lpRectClient != NULL)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    HWND leftOver = NULL;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        UINT id = UINT(::GetDlgCtrlID(child));
        if (id == nIDLeftOver)
            leftOver = child;
        else if (id >= nIDFirst && id <= nIDLast && nFlag != reposQuery)
            ::SendMessage(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    if (nFlag == reposQuery) {
        if (lpRectParam != NULL) *lpRectParam = layout.rect;
        return;
    }
    if (nFlag == reposExtra && lpRectParam != NULL) {
        layout.rect.left += lpRectParam->left;
        layout.rect.top += lpRectParam->top;
        layout.rect.right -= lpRectParam->right;
        layout.rect.bottom -= lpRectParam->bottom;
    }
    if (leftOver != NULL) {
        CRect rest = layout.rect;
        if (rest.right < rest.left) rest.right = rest.left;
        if (rest.bottom < rest.top) rest.bottom = rest.top;
        ::MoveWindow(leftOver, rest.left, rest.top, rest.Width(), rest.Height(), TRUE);
    }
}
