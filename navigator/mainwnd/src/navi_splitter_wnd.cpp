// The navigator frame's splitter with bars that can be locked.
#include "cnavi/navi_splitter_wnd.h"

namespace cnavi {

BEGIN_MESSAGE_MAP(CNaviSplitterWnd, CSplitterWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CNaviSplitterWnd::CNaviSplitterWnd() : m_bDragEnabled(1) {}

CNaviSplitterWnd::~CNaviSplitterWnd() = default;

void CNaviSplitterWnd::OnLButtonDown(UINT nFlags, CPoint pt)
{
    // A locked splitter never starts a drag: its bars stay where the layout put them.
    if (m_bDragEnabled) CSplitterWnd::OnLButtonDown(nFlags, pt);
}

} // namespace cnavi
