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
    if (m_bDynamic && m_nRows < m_nMaxRows) inside.top += m_cySplitter;
    if (m_bDynamic && m_nCols < m_nMaxCols) inside.left += m_cxSplitter;
    return inside;
}

// The row box lies above the panes, the column box left of them.
CRect CSplitterWnd::splitBoxRect(int ht) const
{
    if (!m_bDynamic || m_hWnd == NULL) return CRect(0, 0, 0, 0);
    CRect inside = insideRect();
    if (ht == rowBox && m_nRows < m_nMaxRows)
        return CRect(inside.left, inside.top - m_cySplitter, inside.right, inside.top);
    if (ht == colBox && m_nCols < m_nMaxCols)
        return CRect(inside.left - m_cxSplitter, inside.top, inside.left, inside.bottom);
    return CRect(0, 0, 0, 0);
}

// The bar of the new split goes where the box was let go; the box's strip is given to
// the panes.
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
    int total = insideRect().Height() + m_cySplitter;  // the box's strip goes to the panes
    int cyAfter = total - cyBefore - m_cySplitterGap;
    if (cyBefore < m_pRowInfo[0].nMinSize || cyAfter < m_pRowInfo[0].nMinSize) return FALSE;
    int newRow = m_nRows++;
    m_pRowInfo[0].nIdealSize = cyBefore;
    for (int col = 0; col < m_nCols; ++col) {
        if (!CreateView(newRow, col, m_pDynamicViewClass, CSize(m_pColInfo[col].nCurSize, cyAfter), NULL)) {
            for (int made = 0; made < col; ++made) GetPane(newRow, made)->DestroyWindow();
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
    int total = insideRect().Width() + m_cxSplitter;
    int cxAfter = total - cxBefore - m_cxSplitterGap;
    if (cxBefore < m_pColInfo[0].nMinSize || cxAfter < m_pColInfo[0].nMinSize) return FALSE;
    int newCol = m_nCols++;
    m_pColInfo[0].nIdealSize = cxBefore;
    for (int row = 0; row < m_nRows; ++row) {
        if (!CreateView(row, newCol, m_pDynamicViewClass, CSize(cxAfter, m_pRowInfo[row].nCurSize), NULL)) {
            for (int made = 0; made < row; ++made) GetPane(made, newCol)->DestroyWindow();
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
    for (int row = rowDelete + 1; row < m_nRows; ++row) {
        for (int col = 0; col < m_nCols; ++col)
            if (CWnd* pPane = GetPane(row, col)) pPane->SetDlgCtrlID(IdFromRowCol(row - 1, col));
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
    for (int col = colDelete + 1; col < m_nCols; ++col) {
        for (int row = 0; row < m_nRows; ++row)
            if (CWnd* pPane = GetPane(row, col)) pPane->SetDlgCtrlID(IdFromRowCol(row, col - 1));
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
