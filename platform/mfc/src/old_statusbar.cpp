// COldStatusBar: the classic status bar that paints its panes itself (sunken or popped
// out edges, texts with tab alignment, no text when disabled) in the button colours, and
// in a frame that can be sized the size grip at its right end, which sizes the frame.
#include <algorithm>
#include <cstring>
#include <vector>

#include "afxext.h"

IMPLEMENT_DYNAMIC(COldStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(COldStatusBar, CStatusBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    ON_MESSAGE(SB_GETPARTS, OnGetParts)
    ON_MESSAGE(SB_GETTEXTA, OnGetPaneText)
    ON_MESSAGE(SB_GETTEXTLENGTHA, OnGetPaneTextLength)
END_MESSAGE_MAP()

COldStatusBar::COldStatusBar() = default;

BOOL COldStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    m_dwStyle = dwStyle & CBRS_ALL;
    keepRoomForGrip(pParentWnd);
    return CWnd::Create(cls, NULL, dwStyle & ~CBRS_ALL, CRect(0, 0, 0, 0), pParentWnd, nID);
}

void COldStatusBar::showPanes()
{
    if (m_hWnd != NULL) Invalidate();
}

void COldStatusBar::showPaneText(int nIndex)
{
    if (m_hWnd == NULL) return;
    CRect rect;
    GetItemRect(nIndex, &rect);
    InvalidateRect(&rect, FALSE);
}

void COldStatusBar::OnPaint() { CControlBar::OnPaint(); }

// The status bar control's queries, answered from the panes as they show: a disabled pane
// (an indicator whose key is off) shows no text, so it reads empty.
LRESULT COldStatusBar::OnGetParts(WPARAM nEdges, LPARAM pEdges)
{
    if (pEdges != 0 && nEdges > 0) {
        std::vector<CRect> rects(m_nCount);
        calcPaneRects(rects.data());
        for (int i = 0; i < std::min(int(nEdges), m_nCount); ++i) reinterpret_cast<int*>(pEdges)[i] = rects[i].right;
    }
    return m_nCount;
}

const CString* COldStatusBar::shownText(WPARAM nIndex) const
{
    if (nIndex >= WPARAM(m_nCount)) return nullptr;
    const AFX_STATUSPANE* pane = _GetPanePtr(int(nIndex));
    return (pane->nStyle & SBPS_DISABLED) != 0 ? nullptr : &pane->strText;
}

LRESULT COldStatusBar::OnGetPaneTextLength(WPARAM nIndex, LPARAM)
{
    const CString* text = shownText(nIndex);
    return text ? std::min(text->GetLength(), 0xFFFF) : 0;
}

LRESULT COldStatusBar::OnGetPaneText(WPARAM nIndex, LPARAM pText)
{
    if (pText == 0) return 0;
    const CString* text = shownText(nIndex);
    const int n = text ? std::min(text->GetLength(), 0xFFFF) : 0;
    if (n > 0) memcpy(reinterpret_cast<LPTSTR>(pText), LPCTSTR(*text), size_t(n));
    reinterpret_cast<LPTSTR>(pText)[n] = '\0';
    return n;
}

BOOL COldStatusBar::OnEraseBkgnd(CDC* pDC) { return CWnd::OnEraseBkgnd(pDC); }

void COldStatusBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    std::vector<CRect> rects(m_nCount);
    calcPaneRects(rects.data());
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    HGDIOBJ oldFont = ::SelectObject(pDC->m_hDC, barFont());
    int oldMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF oldColour = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    CRect clip;
    pDC->GetClipBox(&clip);
    for (int i = 0; i < m_nCount; ++i) {
        CRect visible;
        if (!visible.IntersectRect(&rects[i], &clip)) continue;
        const AFX_STATUSPANE* pane = _GetPanePtr(i);
        CRect rect = rects[i];
        pDC->FillSolidRect(&rect, face);
        if ((pane->nStyle & SBPS_NOBORDERS) == 0) {
            if ((pane->nStyle & SBPS_POPOUT) != 0)
                pDC->Draw3dRect(&rect, light, shadow);
            else
                pDC->Draw3dRect(&rect, shadow, light);
        }
        if ((pane->nStyle & SBPS_DISABLED) != 0 || pane->strText.IsEmpty()) continue;
        // DrawStatusText keeps the pane's margins itself: the pane is as wide as its text
        // and those margins, so the whole text shows ("CAP", not "CA").
        ::DrawStatusText(pDC->m_hDC, &rect, pane->strText, SBT_NOBORDERS);
    }
    CRect grip = gripRect();
    if (!grip.IsRectEmpty()) ::DrawFrameControl(pDC->m_hDC, &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    pDC->SetTextColor(oldColour);
    pDC->SetBkMode(oldMode);
    ::SelectObject(pDC->m_hDC, oldFont);
}

CRect COldStatusBar::gripRect() const
{
    CRect client;
    if (m_cxSizeBox == 0 || m_hWnd == NULL) return CRect(0, 0, 0, 0);
    GetClientRect(&client);
    return CRect(client.right - m_cxSizeBox, client.top, client.right, client.bottom);
}

// The grip answers as the frame's bottom right corner, unless the frame is maximised.
LRESULT COldStatusBar::OnNcHitTest(WPARAM, LPARAM lParam)
{
    CPoint at(short(LOWORD(lParam)), short(HIWORD(lParam)));
    ScreenToClient(&at);
    HWND top = ::GetAncestor(m_hWnd, GA_ROOT);
    if (gripRect().PtInRect(at) && top != NULL && !::IsZoomed(top)) return HTBOTTOMRIGHT;
    return HTCLIENT;
}

// A press on the grip sizes the frame, as its corner would.
LRESULT COldStatusBar::OnNcLButtonDown(WPARAM wParam, LPARAM lParam)
{
    if (wParam != HTBOTTOMRIGHT) return Default();
    ::SendMessage(::GetAncestor(m_hWnd, GA_ROOT), WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, lParam);
    return 0;
}
