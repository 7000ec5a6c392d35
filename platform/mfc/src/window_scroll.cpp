// Scroll helpers: each call goes to the scroll-bar control that GetScrollBarCtrl names
// for the bar (a view in a splitter shares its bars), else to the window's own bar.
#include "afxwin.h"
#include "safe_handles.h"

CScrollBar* CWnd::GetScrollBarCtrl(int) const { return NULL; }

int CWnd::GetScrollPos(int nBar) const
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar)) return bar->GetScrollPos();
    return ::GetScrollPos(m_hWnd, nBar);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar)) return bar->SetScrollPos(nPos, bRedraw);
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        bar->GetScrollRange(lpMinPos, lpMaxPos);
    else
        ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        bar->SetScrollRange(nMinPos, nMaxPos, bRedraw);
    else
        ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    HWND hWnd = m_hWnd;
    if (nBar != SB_CTL) {
        if (CScrollBar* bar = GetScrollBarCtrl(nBar)) {
            hWnd = bar->m_hWnd;
            nBar = SB_CTL;
        }
    }
    return ::GetScrollInfo(hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    HWND hWnd = m_hWnd;
    if (nBar != SB_CTL) {
        if (CScrollBar* bar = GetScrollBarCtrl(nBar)) {
            hWnd = bar->m_hWnd;
            nBar = SB_CTL;
        }
    }
    ::SetScrollInfo(hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

// The highest position the thumb can reach: the range's end less a page.
int CWnd::GetScrollLimit(int nBar)
{
    int minPos, maxPos;
    GetScrollRange(nBar, &minPos, &maxPos);
    SCROLLINFO info;
    if (GetScrollInfo(nBar, &info, SIF_PAGE) && info.nPage > 1) maxPos -= int(info.nPage) - 1;
    return maxPos;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, int(nBar), bShow); }

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    if (nBar == SB_BOTH) {
        EnableScrollBarCtrl(SB_HORZ, bEnable);
        EnableScrollBarCtrl(SB_VERT, bEnable);
    } else if (CScrollBar* bar = GetScrollBarCtrl(nBar)) {
        bar->EnableWindow(bEnable);
    } else {
        ::ShowScrollBar(m_hWnd, nBar, bEnable);
    }
}

BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags) { return ::EnableScrollBar(m_hWnd, UINT(nSBFlags), nArrowFlags); }

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                         LPRECT lpRectUpdate, UINT flags)
{
    return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip, static_cast<HRGN>(mfc::handleOf(prgnUpdate)),
                            lpRectUpdate, flags);
}
