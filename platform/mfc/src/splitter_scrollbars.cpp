// The splitter's shared scroll bars: a horizontal bar below each column and a vertical one
// right of each row, which every pane of that column (row) uses as its own; a message
// from one scrolls all those panes in step. The split boxes sit beside the first bars.
#include "afxwin.h"
#include "window_objects.h"

namespace {

const int idsPerPaneRow = 16;

// A bar of no size is hidden (its row or column is hidden); the others show.
void placeChild(CWnd* pWnd, int x, int y, int cx, int cy)
{
    if (pWnd == NULL) return;
    pWnd->MoveWindow(x, y, cx > 0 ? cx : 0, cy > 0 ? cy : 0, TRUE);
    pWnd->ShowWindow(cx > 0 && cy > 0 ? SW_SHOWNA : SW_HIDE);
}

} // namespace

CScrollBar* CView::GetScrollBarCtrl(int nBar) const
{
    if (nBar != SB_HORZ && nBar != SB_VERT) return NULL;
    // A bar of the view's own comes first.
    if ((GetStyle() & (nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0) return NULL;
    CSplitterWnd* pSplitter = GetParentSplitter(this, TRUE);
    if (pSplitter == NULL) return NULL;
    int id = GetDlgCtrlID();
    if (id < AFX_IDW_PANE_FIRST || id > AFX_IDW_PANE_LAST) return NULL;
    int pane = id - AFX_IDW_PANE_FIRST;
    int idBar = nBar == SB_HORZ ? AFX_IDW_HSCROLL_FIRST + pane % idsPerPaneRow
                                : AFX_IDW_VSCROLL_FIRST + pane / idsPerPaneRow;
    return mfc::scrollBarFromHandle(::GetDlgItem(pSplitter->m_hWnd, idBar));
}

DWORD CSplitterWnd::GetScrollStyle() const
{
    return (m_bHasHScroll ? WS_HSCROLL : 0) | (m_bHasVScroll ? WS_VSCROLL : 0);
}

// Bars are made for the rows and columns there are now (a split makes the new one's) and
// shown or hidden with the style; the size box is there only with both kinds.
void CSplitterWnd::SetScrollStyle(DWORD dwStyle)
{
    m_bHasHScroll = (dwStyle & WS_HSCROLL) != 0;
    m_bHasVScroll = (dwStyle & WS_VSCROLL) != 0;
    if (m_hWnd == NULL) return;
    for (int col = 0; col < m_nCols; ++col) {
        UINT id = AFX_IDW_HSCROLL_FIRST + UINT(col);
        if (GetDlgItem(int(id)) == NULL && m_bHasHScroll) CreateScrollBarCtrl(SBS_HORZ, id);
        if (CWnd* pBar = GetDlgItem(int(id))) pBar->ShowWindow(m_bHasHScroll ? SW_SHOWNA : SW_HIDE);
    }
    for (int row = 0; row < m_nRows; ++row) {
        UINT id = AFX_IDW_VSCROLL_FIRST + UINT(row);
        if (GetDlgItem(int(id)) == NULL && m_bHasVScroll) CreateScrollBarCtrl(SBS_VERT, id);
        if (CWnd* pBar = GetDlgItem(int(id))) pBar->ShowWindow(m_bHasVScroll ? SW_SHOWNA : SW_HIDE);
    }
    CWnd* pSizeBox = GetDlgItem(AFX_IDW_SIZE_BOX);
    if (m_bHasHScroll && m_bHasVScroll) {
        if (pSizeBox == NULL) CreateScrollBarCtrl(SBS_SIZEBOX | WS_DISABLED, AFX_IDW_SIZE_BOX);
    } else if (pSizeBox != NULL) {
        pSizeBox->DestroyWindow();
    }
}

BOOL CSplitterWnd::CreateScrollBarCtrl(DWORD dwStyle, UINT nID)
{
    HWND bar = ::CreateWindowEx(0, "SCROLLBAR", NULL, dwStyle | WS_VISIBLE | WS_CHILD, 0, 0, 1, 1, m_hWnd,
                                reinterpret_cast<HMENU>(UINT_PTR(nID)), ::GetModuleHandle(NULL), NULL);
    return bar != NULL;
}

// The vertical bars run down the right edge beside their rows, the first one below the
// row split box; the horizontal bars along the bottom below their columns, the first one
// right of the column split box; the size box fills the corner.
void CSplitterWnd::layoutScrollBars(const CRect& inside)
{
    CRect client;
    GetClientRect(&client);
    client.InflateRect(-m_cxBorder, -m_cyBorder);
    int cxBar = client.right - inside.right, cyBar = client.bottom - inside.bottom;
    if (m_bHasHScroll && m_bHasVScroll) placeChild(GetDlgItem(AFX_IDW_SIZE_BOX), inside.right, inside.bottom, cxBar, cyBar);
    if (m_bHasHScroll) {
        int x = inside.left;
        for (int col = 0; col < m_nCols; ++col) {
            int cx = m_pColInfo[col].nCurSize;
            int xBar = x;
            if (col == 0 && m_bDynamic && m_nCols < m_nMaxCols) {
                xBar += m_cxSplitter;
                cx -= m_cxSplitter;
            }
            placeChild(GetDlgItem(AFX_IDW_HSCROLL_FIRST + col), xBar, inside.bottom, cx, cyBar);
            x += m_pColInfo[col].nCurSize + m_cxSplitterGap;
        }
    }
    if (m_bHasVScroll) {
        int y = inside.top;
        for (int row = 0; row < m_nRows; ++row) {
            int cy = m_pRowInfo[row].nCurSize;
            int yBar = y;
            if (row == 0 && m_bDynamic && m_nRows < m_nMaxRows) {
                yBar += m_cySplitter;
                cy -= m_cySplitter;
            }
            placeChild(GetDlgItem(AFX_IDW_VSCROLL_FIRST + row), inside.right, yBar, cxBar, cy);
            y += m_pRowInfo[row].nCurSize + m_cySplitterGap;
        }
    }
}

// Each pane sees the bar where it was before the message, so that all of them move by
// the same amount; the last one leaves it at the new place.
void CSplitterWnd::scrollPanes(UINT message, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int first = message == WM_HSCROLL ? AFX_IDW_HSCROLL_FIRST : AFX_IDW_VSCROLL_FIRST;
    int index = pScrollBar != NULL ? pScrollBar->GetDlgCtrlID() - first : -1;
    int count = message == WM_HSCROLL ? m_nCols : m_nRows;
    if (index < 0 || index >= count || ::GetParent(pScrollBar->m_hWnd) != m_hWnd) return;
    HWND bar = pScrollBar->m_hWnd;
    int oldPos = ::GetScrollPos(bar, SB_CTL);
    int panes = message == WM_HSCROLL ? m_nRows : m_nCols;
    for (int i = 0; i < panes; ++i) {
        CWnd* pPane = message == WM_HSCROLL ? GetPane(i, index) : GetPane(index, i);
        if (pPane != NULL) pPane->SendMessage(message, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(bar));
        if (i < panes - 1 && ::IsWindow(bar)) ::SetScrollPos(bar, SB_CTL, oldPos, FALSE);
    }
}

void CSplitterWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    scrollPanes(WM_HSCROLL, nSBCode, nPos, pScrollBar);
}

void CSplitterWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    scrollPanes(WM_VSCROLL, nSBCode, nPos, pScrollBar);
}
