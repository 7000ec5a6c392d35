// A frame's window events: closing (with its documents' consent), destruction, size,
// focus, background and activation.
#include "afxwin.h"

// The main window closes every document first; the last frame of a document closes the
// document instead.
void CFrameWnd::OnClose()
{
    if (m_lpfnCloseProc != NULL && !(*m_lpfnCloseProc)(this)) return;
    CDocument* pDocument = GetActiveDocument();
    if (pDocument != NULL && !pDocument->CanCloseFrame(this)) return;
    CWinApp* app = AfxGetApp();
    if (app != NULL && app->m_pMainWnd == this) {
        if (pDocument == NULL && !app->SaveAllModified()) return;
        app->CloseAllDocuments(FALSE);
        // Closing the documents may have destroyed the main window already.
        if (app->m_pMainWnd == NULL) {
            ::PostQuitMessage(0);
            return;
        }
    }
    if (pDocument != NULL && pDocument->m_bAutoDelete) {
        BOOL bOtherFrame = FALSE;
        POSITION pos = pDocument->GetFirstViewPosition();
        while (pos != NULL && !bOtherFrame) bOtherFrame = pDocument->GetNextView(pos)->GetParentFrame() != this;
        if (!bOtherFrame) {
            pDocument->OnCloseDocument();
            return;
        }
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

// The default menu comes back before the window goes, so that it is destroyed with it
// (a shared menu belongs to its template).
void CFrameWnd::OnDestroy()
{
    if (m_hMenuDefault != NULL && ::GetMenu(m_hWnd) != m_hMenuDefault) ::SetMenu(m_hWnd, m_hMenuDefault);
    CWnd::OnDestroy();
}

// Frames are made with new and delete themselves when their window is gone.
void CFrameWnd::PostNcDestroy() { delete this; }

// Bars made while the frame was hidden (a program's tool bar made after its frame) take
// their places before the frame is first seen: a modal dialog may hold the loop before
// the frame's first idle time.
void CFrameWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd::OnShowWindow(bShow, nStatus);
    if (bShow && (m_nIdleFlags & idleLayout) != 0) RecalcLayout((m_nIdleFlags & idleNotify) != 0);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive != NULL)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

// The view covers the client area and paints it.
BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    if (m_pViewActive != NULL) return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

// The active view is told of the frame's activation, and activated again with it.
void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    CView* pActiveView = GetActiveView();
    if (pActiveView == NULL) pActiveView = GetActiveFrame()->GetActiveView();
    if (pActiveView != NULL) {
        if (nState != WA_INACTIVE && !bMinimized) pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
        pActiveView->OnActivateFrame(nState, this);
    }
}
