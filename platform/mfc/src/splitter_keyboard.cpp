// Splitting by keyboard (ID_WINDOW_SPLIT): the view asks its splitter, which takes the
// capture and the focus and lets the arrow keys move its first row bar and first column
// bar (or, not yet split, its split boxes from the middle of the panes); Enter puts them
// there as a mouse drag let go there would, Escape cancels.
#include <algorithm>

#include "afxwin.h"
#include "splitter_hits.h"

using namespace mfc::splitter;

namespace {
const int keyStep = 16; // pixels a press; 1 with Ctrl
} // namespace

CSplitterWnd* CView::GetParentSplitter(const CWnd* pWnd, BOOL bAnyState)
{
    if (pWnd == NULL || pWnd->m_hWnd == NULL) return NULL;
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(pWnd->m_hWnd));
    if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CSplitterWnd))) return NULL;
    if (!bAnyState)
        for (HWND w = pParent->m_hWnd; w != NULL; w = ::GetParent(w))
            if (::IsIconic(w)) return NULL;
    return static_cast<CSplitterWnd*>(pParent);
}

BOOL CView::OnSplitCmd(UINT)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, FALSE);
    if (pSplitter == NULL) return FALSE;
    pSplitter->DoKeyboardSplit();
    return TRUE;
}

void CView::OnUpdateSplitCmd(CCmdUI* pCmdUI)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, FALSE);
    pCmdUI->Enable(pSplitter != NULL && !pSplitter->IsTracking());
}

BOOL CSplitterWnd::DoKeyboardSplit()
{
    if (m_hWnd == NULL || IsTracking()) return FALSE;
    CRect inside = insideRect();
    CPoint middle = inside.CenterPoint();
    m_htKeyRow = m_nRows > 1 ? rowBar : m_bDynamic && m_nRows < m_nMaxRows ? rowBox : 0;
    m_htKeyCol = m_nCols > 1 ? colBar : m_bDynamic && m_nCols < m_nMaxCols ? colBox : 0;
    if (m_htKeyRow == 0 && m_htKeyCol == 0) return FALSE;
    m_ptKeyTrack = middle;
    if (m_htKeyRow == rowBar) m_ptKeyTrack.y = barRect(rowBar).top;
    if (m_htKeyCol == colBar) m_ptKeyTrack.x = barRect(colBar).left;
    m_bKeyTracking = TRUE;
    SetCapture();
    SetFocus();
    RedrawWindow(NULL, NULL, RDW_ALLCHILDREN | RDW_UPDATENOW);
    showKeyTrackers();
    return TRUE;
}

void CSplitterWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bKeyTracking) return CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    int step = ::GetKeyState(VK_CONTROL) < 0 ? 1 : keyStep;
    CRect client;
    GetClientRect(&client);
    switch (nChar) {
    case VK_RETURN: StopKeyboardTracking(TRUE); return;
    case VK_ESCAPE: StopKeyboardTracking(FALSE); return;
    case VK_LEFT: case VK_RIGHT:
        if (m_htKeyCol != 0) m_ptKeyTrack.x += nChar == VK_LEFT ? -step : step;
        break;
    case VK_UP: case VK_DOWN:
        if (m_htKeyRow != 0) m_ptKeyTrack.y += nChar == VK_UP ? -step : step;
        break;
    default: return;
    }
    m_ptKeyTrack.x = std::clamp(int(m_ptKeyTrack.x), int(client.left), int(client.right));
    m_ptKeyTrack.y = std::clamp(int(m_ptKeyTrack.y), int(client.top), int(client.bottom));
    showKeyTrackers();
}

void CSplitterWnd::showKeyTrackers()
{
    CRect none(0, 0, 0, 0);
    moveTracker(m_rectTracker, m_bKeyTracking && m_htKeyRow != 0 ? trackerRect(m_htKeyRow, m_ptKeyTrack) : none);
    moveTracker(m_rectTracker2, m_bKeyTracking && m_htKeyCol != 0 ? trackerRect(m_htKeyCol, m_ptKeyTrack) : none);
}

void CSplitterWnd::StopKeyboardTracking(BOOL bAccept)
{
    if (!m_bKeyTracking) return;
    m_bKeyTracking = FALSE;
    showKeyTrackers();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    int rowTrack = m_htKeyRow, colTrack = m_htKeyCol;
    CPoint at = m_ptKeyTrack;
    if (bAccept) {
        // The rows first: a column split then makes its views in every row.
        for (int ht : {rowTrack, colTrack}) {
            if (ht == 0) continue;
            m_ptTrackOffset = CPoint(0, 0);
            if (ht >= rowBox) {
                SplitAt(ht, at);
            } else {
                m_htTrack = ht;
                TrackTo(at);
                m_htTrack = -1;
            }
        }
    }
    // The focus goes back to the active pane, or the first one.
    CWnd* pPane = GetActivePane();
    if (pPane == NULL) pPane = GetPane(0, 0);
    if (pPane == NULL) return;
    SetActivePane(-1, -1, pPane);
    pPane->SetFocus();
}
