// A frame's control bars: finding, showing and hiding them (the View menu's commands),
// the key indicators of its status bar and the tooltips of its bars' buttons.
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
