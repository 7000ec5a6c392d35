// The splitter's bars: where they are, how they look, and dragging one with the mouse,
// which gives the pane before it its new ideal size (a pane dragged below its minimum
// goes away).
#include "afxwin.h"

namespace {
const int rowBar = 1;
const int colBar = 101;
} // namespace

CRect CSplitterWnd::barRect(int ht) const
{
    CRect client;
    GetClientRect(&client);
    if (ht >= colBar) {
        int x = m_cxBorder;
        for (int col = 0; col <= ht - colBar; ++col) x += m_pColInfo[col].nCurSize;
        x += (ht - colBar) * m_cxSplitterGap;
        return CRect(x, client.top, x + m_cxSplitterGap, client.bottom);
    }
    int y = m_cyBorder;
    for (int row = 0; row <= ht - rowBar; ++row) y += m_pRowInfo[row].nCurSize;
    y += (ht - rowBar) * m_cySplitterGap;
    return CRect(client.left, y, client.right, y + m_cySplitterGap);
}

int CSplitterWnd::HitTest(CPoint pt) const
{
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
        m_pColInfo[col].nIdealSize = size < m_pColInfo[col].nMinSize ? 0 : size;
    } else {
        int row = m_htTrack - rowBar;
        int top = barRect(m_htTrack).top - m_pRowInfo[row].nCurSize;
        int size = pt.y - m_ptTrackOffset.y - top;
        m_pRowInfo[row].nIdealSize = size < m_pRowInfo[row].nMinSize ? 0 : size;
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint pt)
{
    int ht = HitTest(pt);
    if (ht == 0) return;
    m_htTrack = ht;
    m_ptTrackOffset = pt - barRect(ht).TopLeft();
    SetCapture();
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint pt)
{
    if (m_htTrack == 0 || m_htTrack == -1) return;
    TrackTo(pt);
    m_htTrack = -1;
    ::ReleaseCapture();
}

void CSplitterWnd::OnCancelMode()
{
    if (m_htTrack != -1) {
        m_htTrack = -1;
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
            ::SetCursor(::LoadCursor(NULL, ht >= colBar ? IDC_SIZEWE : IDC_SIZENS));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// The bars and the border around the panes in the button face colour.
void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    CRect inside = client;
    inside.InflateRect(-m_cxBorder, -m_cyBorder);
    dc.FillRect(CRect(client.left, client.top, client.right, inside.top), &face);
    dc.FillRect(CRect(client.left, inside.bottom, client.right, client.bottom), &face);
    dc.FillRect(CRect(client.left, inside.top, inside.left, inside.bottom), &face);
    dc.FillRect(CRect(inside.right, inside.top, client.right, inside.bottom), &face);
    for (int row = 0; row < m_nRows - 1; ++row) dc.FillRect(barRect(rowBar + row), &face);
    for (int col = 0; col < m_nCols - 1; ++col) dc.FillRect(barRect(colBar + col), &face);
}
