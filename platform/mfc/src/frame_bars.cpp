// A frame's control bars: finding, showing and hiding them (the View menu's commands),
// their visibility kept in the profile, the key indicators of its status bar and the
// tooltips of its bars' buttons.
#include "afxext.h"

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    CWnd* pWnd = GetDescendantWindow(int(nID), TRUE);
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CControlBar))) return NULL;
    return static_cast<CControlBar*>(pWnd);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (pBar == NULL) return;
    if (bDelay) {
        pBar->DelayShow(bShow);
        DelayRecalcLayout();
    } else {
        pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
        RecalcLayout();
    }
}

namespace {

// A profile names at most as many bars as a frame has bar ids; a larger count is damage.
constexpr UINT kMaxSavedBars = AFX_IDW_CONTROLBAR_LAST - AFX_IDW_CONTROLBAR_FIRST + 1;

CString summarySection(LPCTSTR lpszProfileName) { return CString(lpszProfileName) + "-Summary"; }

CString barSection(LPCTSTR lpszProfileName, UINT n)
{
    CString section;
    section.Format("%s-Bar%u", lpszProfileName, n);
    return section;
}

} // namespace

// The frame's own bars are its child windows that are control bars (floating palettes
// are windows of their own, owned, not children).
void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || lpszProfileName == NULL || m_hWnd == NULL) return;
    UINT n = 0;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL && n < kMaxSavedBars;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(child);
        if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CControlBar))) continue;
        const CControlBar* pBar = static_cast<const CControlBar*>(pWnd);
        const CString section = barSection(lpszProfileName, n++);
        app->WriteProfileInt(section, "BarID", pBar->GetDlgCtrlID());
        app->WriteProfileInt(section, "Visible", pBar->IsVisible() ? 1 : 0);
    }
    app->WriteProfileInt(summarySection(lpszProfileName), "Bars", int(n));
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || lpszProfileName == NULL || m_hWnd == NULL) return;
    const UINT count = app->GetProfileInt(summarySection(lpszProfileName), "Bars", 0);
    if (count > kMaxSavedBars) return;
    for (UINT n = 0; n < count; ++n) {
        const CString section = barSection(lpszProfileName, n);
        const UINT id = app->GetProfileInt(section, "BarID", 0);
        CControlBar* pBar = id != 0 && id <= 0xFFFF ? GetControlBar(id) : NULL;
        if (pBar == NULL || ::GetParent(pBar->m_hWnd) != m_hWnd) continue;
        const BOOL visible = app->GetProfileInt(section, "Visible", 1) != 0;
        if (visible != pBar->IsVisible()) ShowControlBar(pBar, visible, FALSE);
    }
}

// ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR are the ids of the bars they toggle.
BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == NULL) return FALSE;
    ShowControlBar(pBar, (pBar->GetStyle() & WS_VISIBLE) == 0, FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == NULL) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
}

// An indicator shows its text while its key is toggled on.
void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int key = pCmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL
              : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
              : pCmdUI->m_nID == ID_INDICATOR_SCRL ? VK_SCROLL
                                                   : 0;
    if (key == 0) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->Enable((::GetKeyState(key) & 1) != 0);
}

// A button's tip is the part of its command's string after the line feed (the whole
// string when it has none).
BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    TOOLTIPTEXT* tip = reinterpret_cast<TOOLTIPTEXT*>(pNMHDR);
    UINT nID = UINT(pNMHDR->idFrom);
    if ((tip->uFlags & TTF_IDISHWND) != 0) nID = UINT(::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom)));
    if (nID == 0) return FALSE;
    CString full;
    if (!full.LoadString(nID)) return FALSE;
    int lf = full.Find('\n');
    CString text = lf < 0 ? full : full.Mid(lf + 1);
    lstrcpyn(tip->szText, text, int(sizeof tip->szText));
    if (pResult != NULL) *pResult = 0;
    return TRUE;
}
