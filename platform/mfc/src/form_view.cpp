// CFormView: a view made from a child dialog template, whose controls scroll with it and
// exchange their data with the view's members.
#include "afxwin.h"
#include "window_state.h"
#include "safe_handles.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(LPCTSTR lpszTemplateName)
    : m_lpszTemplateName(lpszTemplateName), m_pCreateContext(NULL), m_hWndFocus(NULL)
{
}

CFormView::CFormView(UINT nIDTemplate) : CFormView(MAKEINTRESOURCE(nIDTemplate)) {}

// The window is the dialog of the template (bound to the view by its first message);
// the requested border, id and size replace the template's, and the template's size
// becomes the scroll size.
BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwRequestedStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext)
{
    m_pCreateContext = pContext;
    CREATESTRUCT cs = {};
    cs.style = LONG(dwRequestedStyle != 0 ? dwRequestedStyle : WS_CHILD | WS_VISIBLE | WS_BORDER);
    if (!PreCreateWindow(cs)) return FALSE;
    mfc::ensureCreationHook();
    mfc::WindowThreadState& state = mfc::windowThreadState();
    CWnd* outer = state.windowInCreation;
    state.windowInCreation = this;
    HWND hWnd = ::CreateDialogParam(AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG), m_lpszTemplateName,
                                    mfc::hwndOf(pParentWnd), AfxDlgProc, 0);
    bool bound = state.windowInCreation != this;
    state.windowInCreation = outer;
    m_pCreateContext = NULL;
    if (hWnd == NULL) {
        if (!bound) PostNcDestroy();
        return FALSE;
    }
    ModifyStyle(WS_BORDER | WS_CAPTION, DWORD(cs.style) & (WS_BORDER | WS_CAPTION));
    ModifyStyleEx(WS_EX_CLIENTEDGE, cs.dwExStyle & WS_EX_CLIENTEDGE);
    SetDlgCtrlID(int(nID));
    CRect rectTemplate;
    GetWindowRect(&rectTemplate);
    SetScrollSizes(MM_TEXT, rectTemplate.Size());
    SetWindowPos(NULL, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if ((dwRequestedStyle & WS_VISIBLE) != 0) ShowWindow(SW_NORMAL);
    return TRUE;
}

// A dialog's creation cannot carry the context: the view hands it over itself.
int CFormView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (m_pCreateContext != NULL) lpcs->lpCreateParams = m_pCreateContext;
    return CScrollView::OnCreate(lpcs);
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::SaveFocusControl()
{
    HWND focus = ::GetFocus();
    if (focus != NULL && ::IsChild(m_hWnd, focus)) {
        m_hWndFocus = focus;
        return TRUE;
    }
    return FALSE;
}

void CFormView::OnSetFocus(CWnd*)
{
    if (!::IsWindow(m_hWndFocus) || !::IsChild(m_hWnd, m_hWndFocus)) {
        m_hWndFocus = NULL;
        Default();
        return;
    }
    ::SetFocus(m_hWndFocus);
}

// A control of the view that has the focus keeps it.
void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (SaveFocusControl()) return;
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnActivateFrame(UINT nState, CFrameWnd*)
{
    if (nState == WA_INACTIVE) SaveFocusControl();
}

// The frames' accelerators come before the dialog keys, which would take them.
BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (CScrollView::PreTranslateMessage(pMsg)) return TRUE;
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame != NULL; pFrame = pFrame->GetParentFrame())
        if (pFrame->PreTranslateMessage(pMsg)) return TRUE;
    if (::GetWindow(m_hWnd, GW_CHILD) == NULL) return FALSE;
    bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                 (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    return input && IsDialogMessage(pMsg);
}
