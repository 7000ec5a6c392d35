// CSplitterWnd: a grid of panes (rows and columns of views or nested splitters) separated
// by bars that the user drags to resize them. A static splitter has its panes for good; a
// dynamic one starts with one view and is split and joined again by the user.
#pragma once

#include "mfc/frame.h"

// The style of a dynamic splitter.
#define SPLS_DYNAMIC_SPLIT 0x0001

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // nRows x nCols panes (each 1 to 16), made by CreateView afterwards.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);
    // A dynamic splitter of up to nMaxRows x nMaxCols (1 or 2) panes of the context's view
    // class, none smaller than sizeMin; it starts with one pane. With WS_VSCROLL (WS_HSCROLL)
    // the rows (columns) share scroll bars, and a split box above the first vertical bar
    // (left of the first horizontal one) is dragged into the window to split it.
    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT,
                UINT nID = AFX_IDW_PANE_FIRST);
    // A new row (column) of views on the active pane's document below (right of) the first
    // cyBefore (cxBefore) pixels; FALSE when there is no room or the views fail.
    virtual BOOL SplitRow(int cyBefore);
    virtual BOOL SplitColumn(int cxBefore);
    // Destroys the row's (column's) panes; the ones after it move up (left).
    virtual void DeleteRow(int rowDelete);
    virtual void DeleteColumn(int colDelete);
    // ID_WINDOW_SPLIT: the bars (or, before a split, the split boxes) follow the arrow keys
    // from where they are (the boxes from the middle), 16 pixels a press, 1 with Ctrl;
    // Enter moves or splits there, Escape leaves everything as it was. FALSE when the
    // splitter has nothing to move.
    virtual BOOL DoKeyboardSplit();
    BOOL IsTracking() const { return m_htTrack != -1 || m_bKeyTracking; }
    // Whether there is another pane to go to, and going there (rows after columns, round).
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE);
    virtual void ActivateNext(BOOL bPrev = FALSE);
    int GetMaxRowCount() const { return m_nMaxRows; }
    int GetMaxColumnCount() const { return m_nMaxCols; }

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

    // Shared scroll bars: WS_HSCROLL makes a horizontal bar below each column (id
    // AFX_IDW_HSCROLL_FIRST + column), WS_VSCROLL a vertical one right of each row
    // (AFX_IDW_VSCROLL_FIRST + row); with both, a size box in the corner. RecalcLayout
    // places them after a change.
    DWORD GetScrollStyle() const;
    virtual void SetScrollStyle(DWORD dwStyle);
    // One shared bar (or the size box) as a child of the splitter; FALSE when it fails.
    virtual BOOL CreateScrollBarCtrl(DWORD dwStyle, UINT nID);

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
    int m_nMaxRows, m_nMaxCols;
    BOOL m_bDynamic;
    CRuntimeClass* m_pDynamicViewClass;
    CRowColInfo* m_pRowInfo;
    CRowColInfo* m_pColInfo;
    BOOL m_bHasHScroll, m_bHasVScroll;
    // Tracking of a bar being dragged: its index (rows first, then columns) or -1.
    int m_htTrack;
    CPoint m_ptTrackOffset;
    // Keyboard tracking: the row and the column bar or box followed (0 for none) and the
    // point their top left corner has reached.
    BOOL m_bKeyTracking;
    int m_htKeyRow, m_htKeyCol;
    CPoint m_ptKeyTrack;

    // The tracking bars drawn now (empty when none): the one the mouse drags, and with the
    // keyboard the row's and the column's.
    CRect m_rectTracker, m_rectTracker2;

    // Draws the tracking bar at rect, the splitter's pixels (over the panes too) inverted
    // through a halftone pattern; drawn again at the same place it goes.
    virtual void OnInvertTracker(const CRect& rect);
    // The tracking bar of bar or box `ht` whose top left corner is at pt, across the panes.
    CRect trackerRect(int ht, CPoint pt) const;
    // Moves a drawn tracking bar (empty: none) to rect.
    void moveTracker(CRect& tracker, const CRect& rect);
    // The keyboard's tracking bars where the keys have put them (none when not tracking).
    void showKeyTrackers();

    // Which bar is under the point (client coordinates): row bar i as 1 + i, column
    // bar j as 101 + j, the split boxes as 201 (rows) and 202 (columns); 0 none.
    int HitTest(CPoint pt) const;
    BOOL CreateCommon(CWnd* pParentWnd, int nRows, int nCols, int nMaxRows, int nMaxCols, SIZE sizeMin,
                      DWORD dwStyle, UINT nID);
    // Where the panes go: the client less the border and the shared scroll bars.
    CRect insideRect() const;
    // The split box of rows (201) or columns (202), empty when it cannot split.
    CRect splitBoxRect(int ht) const;
    // A split box released at pt splits there.
    void SplitAt(int ht, CPoint pt);
    // Where bar `ht` (as HitTest answers) is, in client coordinates.
    CRect barRect(int ht) const;
    // The bar being dragged ends at pt: the pane before it gets the new size.
    void TrackTo(CPoint pt);
    // Ends keyboard tracking; with bAccept the bars go (or the splits are made) there.
    void StopKeyboardTracking(BOOL bAccept);
    // The shared scroll bars and the size box placed beside the panes' rows and columns.
    void layoutScrollBars(const CRect& inside);
    // A shared bar's message goes to every pane of its column (row), each from the same
    // position.
    void scrollPanes(UINT message, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint pt);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()
};
