// CScrollView's scroll bars: which bars the client area needs for the total size, their
// ranges and pages, and the scrolling that the bars ask for.
#include <climits>

#include "afxwin.h"

// The bars that are needed, their ranges, and where the view must move so that it stays
// within them. A bar takes room from the client area, which may call for the other one.
void CScrollView::UpdateBars()
{
    // Before SetScrollSizes there is nothing to show; a new pane of a splitter must not
    // move the bars it shares with the others.
    if (m_bInsideUpdate || m_nMapMode == 0) return;
    m_bInsideUpdate = TRUE;
    CSize sizeSb(GetScrollBarCtrl(SB_VERT) == NULL ? ::GetSystemMetrics(SM_CXVSCROLL) : 0,
                 GetScrollBarCtrl(SB_HORZ) == NULL ? ::GetSystemMetrics(SM_CYHSCROLL) : 0);
    CRect client;
    GetClientRect(&client);
    CSize sizeClient(client.right, client.bottom);
    DWORD style = GetStyle();
    // The client area without the bars that are on now.
    if (sizeSb.cx != 0 && (style & WS_VSCROLL) != 0) sizeClient.cx += sizeSb.cx;
    if (sizeSb.cy != 0 && (style & WS_HSCROLL) != 0) sizeClient.cy += sizeSb.cy;
    if (sizeClient.cx <= sizeSb.cx || sizeClient.cy <= sizeSb.cy) {
        // No room for bars (a window of no size).
        if (client.right > 0 && client.bottom > 0) EnableScrollBarCtrl(SB_BOTH, FALSE);
        m_bInsideUpdate = FALSE;
        return;
    }
    CSize sizeRange = m_totalDev - sizeClient;
    CPoint ptMove = GetDeviceScrollPosition();
    BOOL needH = sizeRange.cx > 0;
    if (!needH)
        ptMove.x = 0;
    else
        sizeRange.cy += sizeSb.cy;
    BOOL needV = sizeRange.cy > 0;
    if (!needV)
        ptMove.y = 0;
    else
        sizeRange.cx += sizeSb.cx;
    if (needV && !needH && sizeRange.cx > 0) {
        needH = TRUE;
        sizeRange.cy += sizeSb.cy;
    }
    if (sizeRange.cx > 0 && ptMove.x >= sizeRange.cx) ptMove.x = sizeRange.cx;
    if (sizeRange.cy > 0 && ptMove.y >= sizeRange.cy) ptMove.y = sizeRange.cy;
    if (needH) sizeClient.cy -= sizeSb.cy;
    if (needV) sizeClient.cx -= sizeSb.cx;
    scrollToDevicePosition(ptMove);
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_PAGE | SIF_RANGE;
    EnableScrollBarCtrl(SB_HORZ, needH);
    if (needH) {
        info.nPage = UINT(sizeClient.cx);
        info.nMax = m_totalDev.cx - 1;
        if (!SetScrollInfo(SB_HORZ, &info, TRUE)) SetScrollRange(SB_HORZ, 0, sizeRange.cx, TRUE);
    }
    EnableScrollBarCtrl(SB_VERT, needV);
    if (needV) {
        info.nPage = UINT(sizeClient.cy);
        info.nMax = m_totalDev.cy - 1;
        if (!SetScrollInfo(SB_VERT, &info, TRUE)) SetScrollRange(SB_VERT, 0, sizeRange.cy, TRUE);
    }
    m_bInsideUpdate = FALSE;
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_nMapMode == MM_SCALETOFIT)
        SetScaleToFitSize(m_totalLog);
    else
        UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != NULL && pScrollBar->SendChildNotifyLastMsg()) return;
    if (pScrollBar != GetScrollBarCtrl(SB_HORZ)) return;
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != NULL && pScrollBar->SendChildNotifyLastMsg()) return;
    if (pScrollBar != GetScrollBarCtrl(SB_VERT)) return;
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

namespace {
// The new position for one bar's request (the code 0xFF: no request for that bar).
int scrolledTo(int pos, BYTE code, UINT nPos, int line, int page)
{
    switch (code) {
    case SB_TOP: return 0;
    case SB_BOTTOM: return INT_MAX;
    case SB_LINEUP: return pos - line;
    case SB_LINEDOWN: return pos + line;
    case SB_PAGEUP: return pos - page;
    case SB_PAGEDOWN: return pos + page;
    case SB_THUMBTRACK: return int(nPos);
    default: return pos;
    }
}
} // namespace

// nScrollCode: the horizontal request in the low byte, the vertical one in the high byte.
BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    int xOrig = GetScrollPos(SB_HORZ);
    int x = scrolledTo(xOrig, LOBYTE(nScrollCode), nPos, m_lineDev.cx, m_pageDev.cx);
    int yOrig = GetScrollPos(SB_VERT);
    int y = scrolledTo(yOrig, HIBYTE(nScrollCode), nPos, m_lineDev.cy, m_pageDev.cy);
    BOOL bResult = OnScrollBy(CSize(x - xOrig, y - yOrig), bDoScroll);
    if (bResult && bDoScroll) UpdateWindow();
    return bResult;
}

// Only along bars that are there and enabled; the position stays in the range.
BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    DWORD style = GetStyle();
    CScrollBar* pBar = GetScrollBarCtrl(SB_VERT);
    if ((pBar != NULL && !pBar->IsWindowEnabled()) || (pBar == NULL && (style & WS_VSCROLL) == 0)) sizeScroll.cy = 0;
    pBar = GetScrollBarCtrl(SB_HORZ);
    if ((pBar != NULL && !pBar->IsWindowEnabled()) || (pBar == NULL && (style & WS_HSCROLL) == 0)) sizeScroll.cx = 0;
    int xOrig = GetScrollPos(SB_HORZ);
    int xMax = GetScrollLimit(SB_HORZ);
    long long x = (long long)xOrig + sizeScroll.cx;
    x = x < 0 ? 0 : x > xMax ? xMax : x;
    int yOrig = GetScrollPos(SB_VERT);
    int yMax = GetScrollLimit(SB_VERT);
    long long y = (long long)yOrig + sizeScroll.cy;
    y = y < 0 ? 0 : y > yMax ? yMax : y;
    if (x == xOrig && y == yOrig) return FALSE;
    if (bDoScroll) {
        ScrollWindow(-int(x - xOrig), -int(y - yOrig));
        if (x != xOrig) SetScrollPos(SB_HORZ, int(x));
        if (y != yOrig) SetScrollPos(SB_VERT, int(y));
    }
    return TRUE;
}
