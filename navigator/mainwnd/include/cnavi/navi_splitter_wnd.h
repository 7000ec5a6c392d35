// The navigator frame's splitter: a class-library splitter whose bars can be locked, so the
// part-number and reduced layouts keep the panes where the frame put them.
#pragma once

#include <afxwin.h>

namespace cnavi {

class CNaviSplitterWnd : public CSplitterWnd {
public:
    CNaviSplitterWnd();
    ~CNaviSplitterWnd() override;

    // 1 while the user may drag the bars; with 0 left-button presses are ignored.
    int m_bDragEnabled;

    void EnableDragging(BOOL enable) { m_bDragEnabled = enable ? 1 : 0; }
    BOOL IsDraggingEnabled() const { return m_bDragEnabled != 0; }

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint pt);
    DECLARE_MESSAGE_MAP()
};

} // namespace cnavi
