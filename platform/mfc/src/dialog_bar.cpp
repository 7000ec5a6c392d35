// CDialogBar: a bar made from a dialog template (a child dialog), its controls updated
// from the frame's routing like tool-bar buttons.
#include "afxext.h"
#include "safe_handles.h"
#include "standard_resources.h"
#include "window_state.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BEGIN_MESSAGE_MAP(CDialogBar, CControlBar)
    ON_MESSAGE(WM_INITDIALOG, OnInitDialog)
END_MESSAGE_MAP()

CDialogBar::CDialogBar() { m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0; }

// The template (the program's, else the library's of that id) must make a child window;
// it is bound to this object by its first message, takes the bar's id and keeps the
// template's size. The bar shows itself; the frame's layout gives it its place.
BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    m_dwStyle = nStyle & CBRS_ALL;
    LPCDLGTEMPLATE dialogTemplate = mfc::findDialogTemplate(lpszTemplateName);
    if (dialogTemplate == NULL) return FALSE;
    mfc::ensureCreationHook();
    mfc::WindowThreadState& state = mfc::windowThreadState();
    CWnd* outer = state.windowInCreation;
    state.windowInCreation = this;
    HWND hWnd = ::CreateDialogIndirectParam(AfxGetInstanceHandle(), dialogTemplate, mfc::hwndOf(pParentWnd),
                                            AfxDlgProc, 0);
    state.windowInCreation = outer;
    if (hWnd == NULL) return FALSE;
    if (m_hWnd != hWnd) {
        ::DestroyWindow(hWnd);
        return FALSE;
    }
    SetDlgCtrlID(int(nID));
    CRect rect;
    GetWindowRect(&rect);
    m_sizeDefault = rect.Size();
    ModifyStyle(0, WS_CLIPSIBLINGS | (nStyle & WS_VISIBLE));
    // Without the CBRS bits in the window style the template's other styles stay.
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, ::GetWindowLongPtr(m_hWnd, GWL_STYLE) & ~LONG_PTR(CBRS_ALL & ~0xFFFF));
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}

LRESULT CDialogBar::OnInitDialog(WPARAM, LPARAM) { return TRUE; }

// Stretched along its edge, the template's size across it.
CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch) return m_sizeDefault;
    return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
}

// As in a dialog, but the frames' accelerators go first: the dialog navigation would take
// Escape and the arrows for itself, and a frame's keys are the program's in any bar.
BOOL CDialogBar::PreTranslateMessage(MSG* pMsg)
{
    if (CControlBar::PreTranslateMessage(pMsg)) return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || m_hWnd == NULL) return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
    for (CWnd* owner = GetOwner(); owner != NULL; owner = owner->GetParentFrame())
        if (owner->PreTranslateMessage(pMsg)) return TRUE;
    return IsDialogMessage(pMsg);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}
