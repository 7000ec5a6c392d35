// CScrollView: a total size in logical units of a mapping mode, shown through the scroll
// bars (which appear only where the window is too small), or scaled to fit the window.
#include <climits>

#include "afxwin.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// Logical units of a mapping mode in device units of the screen, and back.
CSize toDevice(int nMapMode, SIZE size)
{
    CPoint pt(size.cx, size.cy);
    CWindowDC dc(NULL);
    dc.SetMapMode(nMapMode);
    dc.LPtoDP(&pt);
    return CSize(pt.x, pt.y < 0 ? -pt.y : pt.y);
}

CPoint toLogical(int nMapMode, CPoint pt)
{
    CWindowDC dc(NULL);
    dc.SetMapMode(nMapMode);
    dc.DPtoLP(&pt);
    return pt;
}

} // namespace

const SIZE CScrollView::sizeDefault = {0, 0};

CScrollView::CScrollView()
    : m_nMapMode(0), m_totalLog(0, 0), m_totalDev(0, 0), m_pageDev(0, 0), m_lineDev(0, 0), m_bCenter(FALSE),
      m_bInsideUpdate(FALSE)
{
}

// A page is a tenth of the total and a line a tenth of a page unless given.
void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    int oldMapMode = m_nMapMode;
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = toDevice(nMapMode, sizeTotal);
    m_pageDev = toDevice(nMapMode, sizePage);
    m_lineDev = toDevice(nMapMode, sizeLine);
    if (m_totalDev.cx < 0) m_totalDev.cx = 0;
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd != NULL) {
        UpdateBars();
        if (oldMapMode != m_nMapMode) Invalidate(TRUE);
    }
}

// The whole total size maps onto the client area; the bars go.
void CScrollView::SetScaleToFitSize(SIZE sizeTotal)
{
    m_nMapMode = MM_SCALETOFIT;
    m_totalLog = sizeTotal;
    if (m_hWnd != NULL && (GetStyle() & (WS_HSCROLL | WS_VSCROLL)) != 0) {
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        EnableScrollBarCtrl(SB_BOTH, FALSE);
    }
    CRect client(0, 0, 0, 0);
    if (m_hWnd != NULL) GetClientRect(&client);
    m_totalDev = client.Size();
    if (m_hWnd != NULL) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_nMapMode == MM_SCALETOFIT) {
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(m_totalLog);
        pDC->SetViewportExt(m_totalDev);
    } else if (m_nMapMode > 0) {
        pDC->SetMapMode(m_nMapMode);
    }
    CPoint viewportOrg(0, 0);
    if (!pDC->IsPrinting()) {
        viewportOrg = -GetDeviceScrollPosition();
        if (m_bCenter) {
            CRect client;
            GetClientRect(&client);
            if (m_totalDev.cx < client.Width()) viewportOrg.x = (client.Width() - m_totalDev.cx) / 2;
            if (m_totalDev.cy < client.Height()) viewportOrg.y = (client.Height() - m_totalDev.cy) / 2;
        }
    }
    pDC->SetViewportOrg(viewportOrg);
    CView::OnPrepareDC(pDC, pInfo);
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    CScrollView* self = const_cast<CScrollView*>(this);
    CPoint pt(self->GetScrollPos(SB_HORZ), self->GetScrollPos(SB_VERT));
    if (m_bCenter) {
        CRect client;
        GetClientRect(&client);
        if (m_totalDev.cx < client.Width()) pt.x = 0;
        if (m_totalDev.cy < client.Height()) pt.y = 0;
    }
    return pt;
}

CPoint CScrollView::GetScrollPosition() const
{
    if (m_nMapMode == MM_SCALETOFIT) return CPoint(0, 0);
    CPoint pt = GetDeviceScrollPosition();
    return m_nMapMode > MM_TEXT ? toLogical(m_nMapMode, pt) : pt;
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

// pt in logical units; kept inside the scroll range.
void CScrollView::ScrollToPosition(POINT pt)
{
    if (m_nMapMode == MM_SCALETOFIT) return;
    CPoint dev = pt;
    if (m_nMapMode > MM_TEXT) {
        CWindowDC dc(NULL);
        dc.SetMapMode(m_nMapMode);
        dc.LPtoDP(&dev);
    }
    int xMax = GetScrollLimit(SB_HORZ);
    int yMax = GetScrollLimit(SB_VERT);
    dev.x = dev.x < 0 ? 0 : dev.x > xMax ? xMax : dev.x;
    dev.y = dev.y < 0 ? 0 : dev.y > yMax ? yMax : dev.y;
    scrollToDevicePosition(dev);
}

void CScrollView::scrollToDevicePosition(POINT ptDev)
{
    int xOrig = GetScrollPos(SB_HORZ);
    SetScrollPos(SB_HORZ, ptDev.x);
    int yOrig = GetScrollPos(SB_VERT);
    SetScrollPos(SB_VERT, ptDev.y);
    ScrollWindow(xOrig - ptDev.x, yOrig - ptDev.y);
}

void CScrollView::FillOutsideRect(CDC* pDC, CBrush* pBrush)
{
    CRect client;
    GetClientRect(&client);
    CRect inside(CPoint(0, 0), m_totalDev);
    pDC->DPtoLP(&client);
    pDC->DPtoLP(&inside);
    if (inside.right < client.right) pDC->FillRect(CRect(inside.right, client.top, client.right, client.bottom), pBrush);
    if (inside.bottom < client.bottom) pDC->FillRect(CRect(client.left, inside.bottom, inside.right, client.bottom), pBrush);
}

// The parent frame is sized so that the whole total size shows (or only made smaller).
void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL) return;
    CRect rectView;
    GetWindowRect(&rectView);
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    CRect client;
    GetClientRect(&client);
    int cx = m_totalDev.cx - client.Width();
    int cy = m_totalDev.cy - client.Height();
    if (bShrinkOnly) {
        if (cx > 0) cx = 0;
        if (cy > 0) cy = 0;
    }
    pFrame->SetWindowPos(NULL, 0, 0, rectFrame.Width() + cx, rectFrame.Height() + cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
