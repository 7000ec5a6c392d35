// The main frame's status bar: the classic status bar with one more pane at its right end
// that shows a bitmap. Its first pane shows the status-line texts up to their first line
// feed (the palettes' tooltips show the rest).
#pragma once

#include "afxext.h"

class CBaoStatusBar : public COldStatusBar {
    DECLARE_DYNAMIC(CBaoStatusBar)
public:
    CBaoStatusBar();
    ~CBaoStatusBar() override;

    // The panes of the ids, then the bitmap pane.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    // The bitmap resource in the current button colours; FALSE (the previous bitmap kept)
    // when it is not found or cannot be loaded.
    BOOL SetBitmap(UINT nIDResource) { return SetBitmap(MAKEINTRESOURCE(nIDResource)); }
    BOOL SetBitmap(LPCTSTR lpszResourceName);
    // Gives the bitmap pane the bitmap's width and repaints it.
    void UpdateBitmapPane();
    void DoPaint(CDC* pDC) override;

    CBitmap m_bmpPane;
    int m_nBitmapPane;  // 0: no bitmap pane

protected:
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
