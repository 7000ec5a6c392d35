// The tracking bar: while a bar or split box is dragged, or moved by the keyboard, an
// inverted halftone bar across the panes shows where it would go.
#include <algorithm>

#include "afxwin.h"
#include "splitter_hits.h"

using namespace mfc::splitter;

// Row bars and the row box track across the panes' width, column ones down their height.
CRect CSplitterWnd::trackerRect(int ht, CPoint pt) const
{
    CRect client;
    GetClientRect(&client);
    CRect inside = insideRect();
    if (ht == rowBox || (ht >= rowBar && ht < colBar)) {
        int top = std::clamp(int(pt.y), int(client.top), int(client.bottom) - m_cySplitter);
        return CRect(inside.left, top, inside.right, top + m_cySplitter);
    }
    int left = std::clamp(int(pt.x), int(client.left), int(client.right) - m_cxSplitter);
    return CRect(left, inside.top, left + m_cxSplitter, inside.bottom);
}

void CSplitterWnd::moveTracker(CRect& tracker, const CRect& rect)
{
    if (tracker == rect) return;
    if (!tracker.IsRectEmpty()) OnInvertTracker(tracker);
    tracker = rect;
    if (!tracker.IsRectEmpty()) OnInvertTracker(tracker);
}

// The panes are not clipped away for the moment the bar is drawn.
void CSplitterWnd::OnInvertTracker(const CRect& rect)
{
    static const WORD halftone[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP pattern = ::CreateBitmap(8, 8, 1, 1, halftone);
    HBRUSH brush = ::CreatePatternBrush(pattern);
    BOOL clipped = (GetStyle() & WS_CLIPCHILDREN) != 0;
    if (clipped) ModifyStyle(WS_CLIPCHILDREN, 0);
    HDC dc = ::GetDC(m_hWnd);
    if (dc != NULL) {
        HGDIOBJ old = ::SelectObject(dc, brush);
        ::PatBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
    }
    if (clipped) ModifyStyle(0, WS_CLIPCHILDREN);
    ::DeleteObject(brush);
    ::DeleteObject(pattern);
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (m_htTrack <= 0 || ::GetCapture() != m_hWnd) return CWnd::OnMouseMove(nFlags, pt);
    moveTracker(m_rectTracker, trackerRect(m_htTrack, pt - m_ptTrackOffset));
}
