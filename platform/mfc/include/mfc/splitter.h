// CSplitterWnd: a static grid of panes (rows and columns of views or nested splitters)
// separated by bars that the user drags to resize them.
#pragma once

#include "mfc/frame.h"

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // nRows x nCols panes (each 1 to 16), made by CreateView afterwards.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    // The pane's window: its id is AFX_IDW_PANE_FIRST + row * 16 + col.
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    virtual CWnd* GetActivePane(int* pRow = NULL, int* pCol = NULL);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = NULL);

    // Places the panes: each row and column gets its ideal size in order until the
    // window is full; one below its minimum gets nothing (the last takes what is left).
    virtual void RecalcLayout();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The bars' geometry.
    int m_cxSplitter, m_cySplitter;        // bar between panes
    int m_cxBorderShare, m_cyBorderShare;  // pane border drawn on the bar
    int m_cxSplitterGap, m_cySplitterGap;  // distance from one pane to the next
    int m_cxBorder, m_cyBorder;            // border around the panes

    struct CRowColInfo {
        int nMinSize;
        int nIdealSize;
        int nCurSize;
    };

protected:
    int m_nRows, m_nCols;
    CRowColInfo* m_pRowInfo;
    CRowColInfo* m_pColInfo;
    BOOL m_bHasHScroll, m_bHasVScroll;
    // Tracking of a bar being dragged: its index (rows first, then columns) or -1.
    int m_htTrack;
    CPoint m_ptTrackOffset;

    // Which bar is under the point (client coordinates): row bar i as 1 + i, column
    // bar j as 101 + j; 0 none.
    int HitTest(CPoint pt) const;
    // Where bar `ht` (as HitTest answers) is, in client coordinates.
    CRect barRect(int ht) const;
    // The bar being dragged ends at pt: the pane before it gets the new size.
    void TrackTo(CPoint pt);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint pt);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCancelMode();

    DECLARE_MESSAGE_MAP()
};
