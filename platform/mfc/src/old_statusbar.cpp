// COldStatusBar: the classic status bar that paints its panes itself (sunken or popped
// out edges, texts with tab alignment, no text when disabled) in the button colours.
#include <vector>

#include "afxext.h"

IMPLEMENT_DYNAMIC(COldStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(COldStatusBar, CStatusBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

COldStatusBar::COldStatusBar() = default;

BOOL COldStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    m_dwStyle = dwStyle & CBRS_ALL;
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
        CRect text = rect;
        text.DeflateRect(3, 1);
        ::DrawStatusText(pDC->m_hDC, &text, pane->strText, SBT_NOBORDERS);
    }
    pDC->SetTextColor(oldColour);
    pDC->SetBkMode(oldMode);
    ::SelectObject(pDC->m_hDC, oldFont);
}
