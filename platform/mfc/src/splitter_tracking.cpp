// The splitter's bars and split boxes: where they are, how they look, and dragging one
// with the mouse, which gives the pane before it its new ideal size (a pane dragged below
// its minimum goes away) or splits a dynamic splitter where the box is let go.
#include "afxwin.h"
#include "splitter_hits.h"

using namespace mfc::splitter;

CRect CSplitterWnd::barRect(int ht) const
{
    CRect client;
    GetClientRect(&client);
    CRect inside = insideRect();
    if (ht >= colBar) {
        int x = inside.left;
        for (int col = 0; col <= ht - colBar; ++col) x += m_pColInfo[col].nCurSize;
        x += (ht - colBar) * m_cxSplitterGap;
        return CRect(x, client.top, x + m_cxSplitterGap, client.bottom);
    }
    int y = inside.top;
    for (int row = 0; row <= ht - rowBar; ++row) y += m_pRowInfo[row].nCurSize;
    y += (ht - rowBar) * m_cySplitterGap;
    return CRect(client.left, y, client.right, y + m_cySplitterGap);
}

int CSplitterWnd::HitTest(CPoint pt) const
{
    if (splitBoxRect(rowBox).PtInRect(pt)) return rowBox;
    if (splitBoxRect(colBox).PtInRect(pt)) return colBox;
    for (int row = 0; row < m_nRows - 1; ++row)
        if (barRect(rowBar + row).PtInRect(pt)) return rowBar + row;
    for (int col = 0; col < m_nCols - 1; ++col)
        if (barRect(colBar + col).PtInRect(pt)) return colBar + col;
    return 0;
}

void CSplitterWnd::TrackTo(CPoint pt)
{
    if (m_htTrack >= colBar) {
        int col = m_htTrack - colBar;
        int left = barRect(m_htTrack).left - m_pColInfo[col].nCurSize;
        int size = pt.x - m_ptTrackOffset.x - left;
        // A dynamic splitter drops a pane dragged below its minimum.
        if (m_bDynamic && size < m_pColInfo[col].nMinSize) return DeleteColumn(col);
        if (m_bDynamic && m_pColInfo[col].nCurSize + m_pColInfo[col + 1].nCurSize - size < m_pColInfo[col + 1].nMinSize)
            return DeleteColumn(col + 1);
        m_pColInfo[col].nIdealSize = size < m_pColInfo[col].nMinSize ? 0 : size;
    } else {
        int row = m_htTrack - rowBar;
        int top = barRect(m_htTrack).top - m_pRowInfo[row].nCurSize;
        int size = pt.y - m_ptTrackOffset.y - top;
        if (m_bDynamic && size < m_pRowInfo[row].nMinSize) return DeleteRow(row);
        if (m_bDynamic && m_pRowInfo[row].nCurSize + m_pRowInfo[row + 1].nCurSize - size < m_pRowInfo[row + 1].nMinSize)
            return DeleteRow(row + 1);
        m_pRowInfo[row].nIdealSize = size < m_pRowInfo[row].nMinSize ? 0 : size;
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint pt)
{
    if (m_bKeyTracking) return StopKeyboardTracking(TRUE); // a click ends keyboard tracking as Enter does
    int ht = HitTest(pt);
    if (ht == 0) return;
    m_htTrack = ht;
    m_ptTrackOffset = pt - (ht >= rowBox ? splitBoxRect(ht) : barRect(ht)).TopLeft();
    SetCapture();
    // Paints still due would wipe the tracking bar out.
    RedrawWindow(NULL, NULL, RDW_ALLCHILDREN | RDW_UPDATENOW);
    moveTracker(m_rectTracker, trackerRect(ht, pt - m_ptTrackOffset));
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint pt)
{
    if (m_htTrack == 0 || m_htTrack == -1) return;
    int ht = m_htTrack;
    m_htTrack = -1;
    moveTracker(m_rectTracker, CRect(0, 0, 0, 0));
    ::ReleaseCapture();
    if (ht >= rowBox)
        SplitAt(ht, pt);
    else {
        m_htTrack = ht;
        TrackTo(pt);
        m_htTrack = -1;
    }
}

void CSplitterWnd::OnCancelMode()
{
    StopKeyboardTracking(FALSE);
    if (m_htTrack != -1) {
        m_htTrack = -1;
        moveTracker(m_rectTracker, CRect(0, 0, 0, 0));
        ::ReleaseCapture();
    }
    CWnd::OnCancelMode();
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT && pWnd == this) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        int ht = m_htTrack != -1 ? m_htTrack : HitTest(pt);
        if (ht != 0) {
            bool columns = ht == colBox || (ht >= colBar && ht < rowBox);
            ::SetCursor(::LoadCursor(NULL, columns ? IDC_SIZEWE : IDC_SIZENS));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// The bars and the border around the panes in the button face colour, each shown pane
// sunken into it by its border.
void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    CRect inside = client;
    inside.InflateRect(-m_cxBorder, -m_cyBorder);
    for (int box : {rowBox, colBox}) {
        CRect r = splitBoxRect(box);
        if (r.IsRectEmpty()) continue;
        dc.FillRect(r, &face);
        ::DrawEdge(dc.m_hDC, &r, EDGE_RAISED, BF_RECT);
    }
    dc.FillRect(CRect(client.left, client.top, client.right, inside.top), &face);
    dc.FillRect(CRect(client.left, inside.bottom, client.right, client.bottom), &face);
    dc.FillRect(CRect(client.left, inside.top, inside.left, inside.bottom), &face);
    dc.FillRect(CRect(inside.right, inside.top, client.right, inside.bottom), &face);
    for (int row = 0; row < m_nRows - 1; ++row) dc.FillRect(barRect(rowBar + row), &face);
    for (int col = 0; col < m_nCols - 1; ++col) dc.FillRect(barRect(colBar + col), &face);
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            CWnd* pane = GetPane(row, col);
            if (pane == NULL || !pane->IsWindowVisible()) continue;
            CRect r;
            pane->GetWindowRect(&r);
            ScreenToClient(&r);
            r.InflateRect(m_cxBorder, m_cyBorder);
            ::DrawEdge(dc.m_hDC, &r, EDGE_SUNKEN, BF_RECT);
        }
}
