// CMDIChildWnd: a document's frame inside the MDI client. It is made through WM_MDICREATE,
// destroyed through WM_MDIDESTROY, shares its template's menu and accelerators, and on
// activation puts its menu on the main frame and its document in the titles.
#include "afxwin.h"

#include "window_state.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(NULL) {}

// The accelerators are the template's: the frame must not destroy them.
CMDIChildWnd::~CMDIChildWnd() { m_hAccelTable = NULL; }

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame()
{
    HWND hClient = ::GetParent(m_hWnd);
    CWnd* pFrame = CWnd::FromHandlePermanent(::GetParent(hClient));
    return pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pFrame) : NULL;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    if (pContext != NULL && pContext->m_pNewDocTemplate != NULL &&
        pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) {
        CMultiDocTemplate* pTemplate = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate);
        m_hMenuShared = pTemplate->m_hMenuShared;
        m_hAccelTable = pTemplate->m_hAccelTable;
    }
    CString full, title;
    if (full.LoadString(nIDResource)) {
        int lf = full.Find('\n');
        title = lf < 0 ? full : full.Left(lf);
    }
    CMDIFrameWnd* pParent = pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
                                ? static_cast<CMDIFrameWnd*>(pParentWnd)
                                : NULL;
    return Create(GetIconWndClass(dwDefaultStyle, nIDResource), title, dwDefaultStyle | WS_CHILD, rectDefault,
                  pParent, pContext);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == NULL) {
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != NULL && pMain->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) pParentWnd = static_cast<CMDIFrameWnd*>(pMain);
    }
    if (pParentWnd == NULL || pParentWnd->m_hWndMDIClient == NULL) {
        PostNcDestroy();
        return FALSE;
    }
    m_strTitle = lpszWindowName;
    CREATESTRUCT cs = {};
    cs.style = LONG(dwStyle | WS_CHILD);
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.x = rect.left;
    cs.y = rect.top;
    // rectDefault asks the client for its staggered place and size.
    cs.cx = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
    cs.cy = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // Made hidden: showing it is activating it.
    MDICREATESTRUCT mcs;
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    mcs.style = DWORD(cs.style) & ~DWORD(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = reinterpret_cast<LPARAM>(cs.lpCreateParams);
    HWND hClient = pParentWnd->m_hWndMDIClient;
    HWND hWnd = mfc::createBound(this, [hClient, &mcs] {
        return reinterpret_cast<HWND>(::SendMessage(hClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    });
    if (hWnd == NULL) return FALSE;
    if ((cs.style & WS_VISIBLE) != 0) {
        ::BringWindowToTop(hWnd);
        ShowWindow((cs.style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (cs.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                                                        : SW_SHOWNORMAL);
        pParentWnd->MDIActivate(this);
        ::SendMessage(hClient, WM_MDIREFRESHMENU, 0, 0);
    }
    return TRUE;
}

// The creation context came through the client, in the MDICREATESTRUCT.
int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    auto* mcs = static_cast<const MDICREATESTRUCT*>(lpCreateStruct->lpCreateParams);
    return OnCreateHelper(lpCreateStruct, mcs != NULL ? reinterpret_cast<CCreateContext*>(mcs->lParam) : NULL);
}

// Maximised or not, the main frame's title changes.
void CMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    if (CMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

// The frame's caption stays as it is while the child goes, and is set once after.
BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == NULL) return FALSE;
    HWND hWnd = m_hWnd;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    HWND hFrame = pFrame != NULL ? pFrame->m_hWnd : NULL;
    LONG style = hFrame != NULL ? ::GetWindowLong(hFrame, GWL_STYLE) : 0;
    if (hFrame != NULL) ::SetWindowLong(hFrame, GWL_STYLE, style & ~LONG(FWS_ADDTOTITLE));
    MDIDestroy();
    // A window the client does not know (its creation failed half-way) goes directly.
    if (::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this) CFrameWnd::DestroyWindow();
    if (hFrame != NULL && ::IsWindow(hFrame)) {
        ::SetWindowLong(hFrame, GWL_STYLE, style);
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}

void CMDIChildWnd::MDIDestroy() { ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0); }
void CMDIChildWnd::MDIActivate() { ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0); }
void CMDIChildWnd::MDIMaximize() { ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0); }
void CMDIChildWnd::MDIRestore() { ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0); }

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

// A child has no menu bar: its accelerators are translated for the main frame.
BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    HACCEL hAccel = GetDefaultAccelerator();
    CMDIFrameWnd* pFrame = GetMDIFrame();
    return hAccel != NULL && pFrame != NULL && ::TranslateAccelerator(pFrame->m_hWnd, hAccel, pMsg);
}

// Shown maximised when the active child is, then activated.
void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (nCmdShow == -1) {
        BOOL bMaximized = FALSE;
        if (pFrame != NULL) pFrame->MDIGetActive(&bMaximized);
        DWORD style = GetStyle();
        if (bMaximized || (style & WS_MAXIMIZE) != 0)
            nCmdShow = SW_SHOWMAXIMIZED;
        else if ((style & WS_MINIMIZE) != 0)
            nCmdShow = SW_SHOWMINIMIZED;
    }
    CFrameWnd::ActivateFrame(nCmdShow);
    if (pFrame == NULL || !IsWindowVisible()) return;
    pFrame->MDIActivate(this);
    ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

// The main frame's title first, then the child's: the document's title and its window
// number ("Plan1:2").
void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->OnUpdateFrameTitle(bAddToTitle);
    if ((GetStyle() & FWS_ADDTOTITLE) == 0 || !bAddToTitle) return;
    CDocument* pDocument = GetActiveDocument();
    CString text = pDocument != NULL ? pDocument->GetTitle() : m_strTitle;
    if (m_nWindow > 0) {
        CString number;
        number.Format(":%d", m_nWindow);
        text += number;
    }
    CString current;
    GetWindowText(current);
    if (current != text) SetWindowText(text);
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActive, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL) return;
    CDocument* pDocument = hMenuAlt == NULL && bActive ? GetActiveDocument() : NULL;
    if (pDocument != NULL) hMenuAlt = pDocument->GetDefaultMenu();
    if (hMenuAlt == NULL) hMenuAlt = m_hMenuShared;
    // A menu may have no window popup: the handles go to the client as they are.
    if (!bActive && pActivateWnd == NULL) hMenuAlt = pFrame->m_hMenuDefault;  // the last child goes
    if (hMenuAlt != NULL && (bActive || pActivateWnd == NULL)) {
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenuAlt),
                      reinterpret_cast<LPARAM>(pFrame->GetWindowMenuPopup(hMenuAlt)));
    } else {
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    }
}

LRESULT CMDIChildWnd::OnMDIActivateMessage(WPARAM wParam, LPARAM lParam)
{
    HWND hActivate = reinterpret_cast<HWND>(lParam);
    OnMDIActivate(hActivate == m_hWnd, CWnd::FromHandle(hActivate), CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
    return 0;
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    CView* pActiveView = GetActiveView();
    if (!bActivate && pActiveView != NULL) pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);
    OnUpdateFrameTitle(bActivate || pActivateWnd != NULL);
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (bActivate && pActiveView != NULL && pFrame != NULL && pFrame->m_hWnd == ::GetActiveWindow())
        pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
    OnUpdateFrameMenu(bActivate, pActivateWnd, NULL);
    if (pFrame != NULL) pFrame->DrawMenuBar();
}
