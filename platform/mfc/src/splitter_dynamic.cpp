// The dynamic splitter: it starts with one view and is split into two rows or columns of
// views on the same document (by its split boxes or SplitRow/SplitColumn), joined again
// when a pane is dragged below its minimum (DeleteRow/DeleteColumn); the active pane
// moves round the panes with ActivateNext.
#include "afxwin.h"
#include "splitter_hits.h"

using namespace mfc::splitter;

BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                          DWORD dwStyle, UINT nID)
{
    if (m_hWnd != NULL || nMaxRows < 1 || nMaxRows > 2 || nMaxCols < 1 || nMaxCols > 2 || pContext == NULL ||
        pContext->m_pNewViewClass == NULL)
        return FALSE;
    m_bDynamic = TRUE;
    m_pDynamicViewClass = pContext->m_pNewViewClass;
    if (!CreateCommon(pParentWnd, 1, 1, nMaxRows, nMaxCols, sizeMin, dwStyle & ~DWORD(SPLS_DYNAMIC_SPLIT), nID))
        return FALSE;
    if (!CreateView(0, 0, m_pDynamicViewClass, CSize(0, 0), pContext)) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

CRect CSplitterWnd::insideRect() const
{
    CRect inside;
    GetClientRect(&inside);
    inside.InflateRect(-m_cxBorder, -m_cyBorder);
    if (m_bHasVScroll) inside.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    if (m_bHasHScroll) inside.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
    return inside;
}

// The row box lies above the first vertical bar, the column box left of the first
// horizontal one; without that bar there is no box (the keyboard still splits).
CRect CSplitterWnd::splitBoxRect(int ht) const
{
    if (!m_bDynamic || m_hWnd == NULL) return CRect(0, 0, 0, 0);
    CRect client;
    GetClientRect(&client);
    client.InflateRect(-m_cxBorder, -m_cyBorder);
    CRect inside = insideRect();
    if (ht == rowBox && m_bHasVScroll && m_nRows < m_nMaxRows)
        return CRect(inside.right, client.top, client.right, client.top + m_cySplitter);
    if (ht == colBox && m_bHasHScroll && m_nCols < m_nMaxCols)
        return CRect(client.left, inside.bottom, client.left + m_cxSplitter, client.bottom);
    return CRect(0, 0, 0, 0);
}

// The bar of the new split goes where the box was let go.
void CSplitterWnd::SplitAt(int ht, CPoint pt)
{
    CPoint at(pt.x - m_ptTrackOffset.x, pt.y - m_ptTrackOffset.y);
    if (ht == rowBox)
        SplitRow(at.y - m_cyBorder);
    else
        SplitColumn(at.x - m_cxBorder);
}

BOOL CSplitterWnd::SplitRow(int cyBefore)
{
    if (!m_bDynamic || m_nRows >= m_nMaxRows) return FALSE;
    int cyAfter = insideRect().Height() - cyBefore - m_cySplitterGap;
    if (cyBefore < m_pRowInfo[0].nMinSize || cyAfter < m_pRowInfo[0].nMinSize) return FALSE;
    // The new row's bar comes first, so that its views find it.
    UINT idBar = AFX_IDW_VSCROLL_FIRST + UINT(m_nRows);
    if (m_bHasVScroll && !CreateScrollBarCtrl(SBS_VERT, idBar)) return FALSE;
    int newRow = m_nRows++;
    m_pRowInfo[0].nIdealSize = cyBefore;
    for (int col = 0; col < m_nCols; ++col) {
        if (!CreateView(newRow, col, m_pDynamicViewClass, CSize(m_pColInfo[col].nCurSize, cyAfter), NULL)) {
            for (int made = 0; made < col; ++made) GetPane(newRow, made)->DestroyWindow();
            if (CWnd* pBar = GetDlgItem(int(idBar))) pBar->DestroyWindow();
            --m_nRows;
            RecalcLayout();
            return FALSE;
        }
    }
    RecalcLayout();
    return TRUE;
}

BOOL CSplitterWnd::SplitColumn(int cxBefore)
{
    if (!m_bDynamic || m_nCols >= m_nMaxCols) return FALSE;
    int cxAfter = insideRect().Width() - cxBefore - m_cxSplitterGap;
    if (cxBefore < m_pColInfo[0].nMinSize || cxAfter < m_pColInfo[0].nMinSize) return FALSE;
    UINT idBar = AFX_IDW_HSCROLL_FIRST + UINT(m_nCols);
    if (m_bHasHScroll && !CreateScrollBarCtrl(SBS_HORZ, idBar)) return FALSE;
    int newCol = m_nCols++;
    m_pColInfo[0].nIdealSize = cxBefore;
    for (int row = 0; row < m_nRows; ++row) {
        if (!CreateView(row, newCol, m_pDynamicViewClass, CSize(cxAfter, m_pRowInfo[row].nCurSize), NULL)) {
            for (int made = 0; made < row; ++made) GetPane(made, newCol)->DestroyWindow();
            if (CWnd* pBar = GetDlgItem(int(idBar))) pBar->DestroyWindow();
            --m_nCols;
            RecalcLayout();
            return FALSE;
        }
    }
    RecalcLayout();
    return TRUE;
}

// The active pane moves out of the row first; the panes after it take its place and ids.
void CSplitterWnd::DeleteRow(int rowDelete)
{
    if (rowDelete < 0 || rowDelete >= m_nRows || m_nRows <= 1) return;
    int activeRow = -1, activeCol = 0;
    if (GetActivePane(&activeRow, &activeCol) != NULL && activeRow == rowDelete)
        SetActivePane(rowDelete == 0 ? 1 : rowDelete - 1, activeCol);
    for (int col = 0; col < m_nCols; ++col)
        if (CWnd* pPane = GetPane(rowDelete, col)) pPane->DestroyWindow();
    // The rows after it keep their bars (and so their scroll positions).
    if (CWnd* pBar = GetDlgItem(AFX_IDW_VSCROLL_FIRST + rowDelete)) pBar->DestroyWindow();
    for (int row = rowDelete + 1; row < m_nRows; ++row) {
        for (int col = 0; col < m_nCols; ++col)
            if (CWnd* pPane = GetPane(row, col)) pPane->SetDlgCtrlID(IdFromRowCol(row - 1, col));
        if (CWnd* pBar = GetDlgItem(AFX_IDW_VSCROLL_FIRST + row)) pBar->SetDlgCtrlID(AFX_IDW_VSCROLL_FIRST + row - 1);
        m_pRowInfo[row - 1] = m_pRowInfo[row];
    }
    --m_nRows;
    RecalcLayout();
}

void CSplitterWnd::DeleteColumn(int colDelete)
{
    if (colDelete < 0 || colDelete >= m_nCols || m_nCols <= 1) return;
    int activeRow = 0, activeCol = -1;
    if (GetActivePane(&activeRow, &activeCol) != NULL && activeCol == colDelete)
        SetActivePane(activeRow, colDelete == 0 ? 1 : colDelete - 1);
    for (int row = 0; row < m_nRows; ++row)
        if (CWnd* pPane = GetPane(row, colDelete)) pPane->DestroyWindow();
    if (CWnd* pBar = GetDlgItem(AFX_IDW_HSCROLL_FIRST + colDelete)) pBar->DestroyWindow();
    for (int col = colDelete + 1; col < m_nCols; ++col) {
        for (int row = 0; row < m_nRows; ++row)
            if (CWnd* pPane = GetPane(row, col)) pPane->SetDlgCtrlID(IdFromRowCol(row, col - 1));
        if (CWnd* pBar = GetDlgItem(AFX_IDW_HSCROLL_FIRST + col)) pBar->SetDlgCtrlID(AFX_IDW_HSCROLL_FIRST + col - 1);
        m_pColInfo[col - 1] = m_pColInfo[col];
    }
    --m_nCols;
    RecalcLayout();
}

BOOL CSplitterWnd::CanActivateNext(BOOL) { return GetActivePane() != NULL && m_nRows * m_nCols > 1; }

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    int row = 0, col = 0;
    if (GetActivePane(&row, &col) == NULL) return;
    if (!bPrev) {
        if (++col >= m_nCols) {
            col = 0;
            if (++row >= m_nRows) row = 0;
        }
    } else if (--col < 0) {
        col = m_nCols - 1;
        if (--row < 0) row = m_nRows - 1;
    }
    SetActivePane(row, col);
}
