// The grid engine: a document-less view of rows and columns with title rows and columns
// that never scroll, per-row and per-column sizes, hidden rows and columns, joined cells, a
// current cell with an in-place editor, selected rows and printing. It keeps no cell
// contents: texts and styles come through virtual operations, which derived views answer.
//
// A cell position is one 32-bit value: the row in the low 16 bits, the column in the high
// 16 bits. Operations taking the two separately take the row first.
#pragma once

#include <afxcoll.h>
#include <afxwin.h>

// Cursor zones of the hit test, which are also the library's cursor resources.
#define GRID_ZONE_COLUMN_BORDER 28001
#define GRID_ZONE_ROW_BORDER 28002
#define GRID_ZONE_ROW_TITLE 28003
#define GRID_ZONE_COLUMN_TITLE 28004
#define GRID_ZONE_CORNER 28005
#define GRID_ZONE_BODY 28006
// Control id of the engine's default editor.
#define GRID_DEFAULT_EDITOR_ID 28038

inline DWORD GridPos(UINT row, UINT col) { return DWORD(WORD(row)) | (DWORD(WORD(col)) << 16); }
inline WORD GridRow(DWORD pos) { return LOWORD(pos); }
inline WORD GridCol(DWORD pos) { return HIWORD(pos); }

// What a hit test found: the zone (0 or 28001-28006), the cell and its rectangle.
class BUSPLAN_EXPORT CGridHitInfo : public CObject {
public:
    CGridHitInfo();
    CGridHitInfo(UINT zone, WORD row, WORD col, const RECT& rect);
    void Set(UINT zone, WORD row, WORD col, const RECT& rect);

    UINT m_nZone;
    WORD m_nRow;
    WORD m_nCol;
    RECT m_rect;
};

// The in-place editor interface the engine drives.
class BUSPLAN_EXPORT CGridCellEditor : public CObject {
public:
    virtual BOOL Create(CWnd* pParent, UINT nID) = 0;
    virtual void SetFont(CFont* pFont, BOOL bRedraw) = 0;
    virtual CFont* GetFont() = 0;
    virtual void SetModify(BOOL bModified) = 0;
    virtual BOOL GetModify() = 0;
    virtual void SetWindowText(LPCTSTR lpszText) = 0;
    virtual void GetWindowText(CString& rText) = 0;
    virtual HWND GetEditorHwnd() = 0;
    virtual void GetWindowRect(LPRECT lpRect) = 0;
    virtual void MoveWindow(LPRECT lpRect, BOOL bRepaint) = 0;
    virtual BOOL ShowWindow(int nCmdShow) = 0;
    virtual BOOL DestroyWindow() = 0;
    virtual void SetFocus() = 0;
    virtual void SetSel(DWORD dwSelection, BOOL bNoScroll) = 0;
    virtual void Invalidate(BOOL bErase) = 0;
    virtual void UpdateWindow() = 0;
    virtual BOOL IsEditorWindow(CWnd* pWnd) = 0;
};

// The engine's default editor: one edit control.
class BUSPLAN_EXPORT CGridTextEditor : public CGridCellEditor {
public:
    ~CGridTextEditor() override;
    BOOL Create(CWnd* pParent, UINT nID) override;
    void SetFont(CFont* pFont, BOOL bRedraw) override;
    CFont* GetFont() override;
    void SetModify(BOOL bModified) override;
    BOOL GetModify() override;
    void SetWindowText(LPCTSTR lpszText) override;
    void GetWindowText(CString& rText) override;
    HWND GetEditorHwnd() override;
    void GetWindowRect(LPRECT lpRect) override;
    void MoveWindow(LPRECT lpRect, BOOL bRepaint) override;
    BOOL ShowWindow(int nCmdShow) override;
    BOOL DestroyWindow() override;
    void SetFocus() override;
    void SetSel(DWORD dwSelection, BOOL bNoScroll) override;
    void Invalidate(BOOL bErase) override;
    void UpdateWindow() override;
    BOOL IsEditorWindow(CWnd* pWnd) override;

    CEdit m_edit;
};

class CGridView;

// A client DC of a grid view, prepared by the view; its text and clipping calls go
// straight to the output DC. It selects the stock objects back before it is released.
class BUSPLAN_EXPORT CGridDC : public CClientDC {
public:
    explicit CGridDC(CGridView* pView);
    ~CGridDC() override;

    BOOL PtVisible(int x, int y) const override;
    BOOL RectVisible(LPCRECT lpRect) const override;
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount) override;
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                    LPINT lpDxWidths) override;
    CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions,
                        int nTabOrigin) override;
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override;
    BOOL GrayString(CBrush* pBrush, BOOL(CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData, int nCount, int x,
                    int y, int nWidth, int nHeight) override;
    int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData) override;

    // How many grid DCs were made in this process.
    static DWORD s_nCount;
};

class BUSPLAN_EXPORT CGridView : public CView {
    DECLARE_DYNCREATE(CGridView)
public:
    CGridView();
    ~CGridView() override;

    // Virtual operations, in slot order.
    virtual void SetCellStyle(UINT row, UINT col, UINT style);
    virtual WORD GetCellStyle(UINT row, UINT col);
    virtual void CreateCellEditor();
    virtual void OnColumnWidthChanging(UINT col, int* pWidth);
    virtual void OnRowHeightChanging(UINT row, int* pHeight);
    virtual void OnCurrentCellChanged(UINT row, UINT col);
    virtual void OnSelectionChanged(CWordArray& rows);
    virtual void PrepareCellDraw(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText);
    virtual void DrawCell(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText);
    virtual void FillOutsideArea(RECT* pRect, CDC* pDC);
    virtual void GetCellText(UINT row, UINT col, CString& rText);
    virtual void GetTitleText(UINT row, UINT col, CString& rText);
    virtual void OnCellTextChanged(UINT row, UINT col, CString text);
    virtual void DrawCurrentCellFrame(CDC* pDC, RECT* pCell, DWORD flag);
    virtual void DrawSelectedRow(CDC* pDC, RECT* pRow);

    // CView.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // Geometry.
    int GetColumnWidth(UINT col);
    int GetRowHeight(UINT row);
    BOOL IsColumnVisible(UINT col);
    BOOL IsRowVisible(UINT row);
    UINT ColumnFromOrdinal(UINT n);
    UINT RowFromOrdinal(UINT n);
    DWORD CellFromOrdinals(UINT rowOrdinal, UINT colOrdinal);
    CRect GetCellRect(DWORD pos, CDC* pDC);
    CRect GetRowRect(UINT row, CDC* pDC);
    CRect GetCellTextRect(DWORD pos, CDC* pDC);
    DWORD CellFromPoint(CPoint point, RECT* pCell, CDC* pDC);
    void HitTest(CPoint point, CGridHitInfo& info);
    UINT NextVisibleRow(UINT row, BOOL bForward);
    UINT NextVisibleColumn(UINT col, BOOL bForward);

    // Shape.
    void SetRowCount(UINT n);
    void SetColumnCount(UINT n);
    void SetFixedRows(UINT n);
    void SetFixedColumns(UINT n);
    void SetFirstScrollRow(UINT n);
    void SetFirstScrollColumn(UINT n);
    void SetRowHeight(UINT row, int height, BOOL bRelayout);
    void SetColumnWidth(UINT col, int width, BOOL bRelayout);
    void ShowRow(UINT row, BOOL bShow, BOOL bRedraw);
    void ShowColumn(UINT col, BOOL bShow, BOOL bRedraw);
    UINT GetRowHiddenState(UINT row);
    UINT GetColumnHiddenState(UINT col);
    void SetColumnMinWidth(UINT col, int width);
    int GetColumnMinWidth(UINT col);
    void SetColumnLock(UINT col, int flag);
    int GetColumnLock(UINT col);
    void SetColumnShare(UINT col, float percent);
    float GetColumnShare(UINT col);

    // Font and layout.
    void SetFont(const LOGFONT* pFont, BOOL bRedraw, int nPoints);
    void ApplyFont(CDC* pDC, LOGFONT* pFont, int nPoints);
    void RecalcDefaultSizes(CDC* pDC, BOOL bRecalcAreas);
    void RecalcLayout(BOOL bUpdateBars);
    void RecalcWidthsAndLayout();
    void RecalcAreas();
    int UpdateScrollRange(int nBar, CScrollBar* pScrollBar, BOOL bRedraw);
    void ShowBar(int nBar, BOOL bShow);
    void AdjustColumnWidths(int fromColumn);

    // Current cell and selection.
    void SetCurrentCell(UINT row, UINT col, UINT flags, int rowMode, int colMode);
    BOOL SetSelectedRows(CWordArray& rows, BOOL bRedraw);

    // Editor.
    void UpdateCellEditor(BOOL bShow);

    // Drawing helper (not virtual): letters, numbers and the raised look of title cells.
    void DrawTitleDecoration(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText);
    // The automatic letters of body column n (0 is "A").
    CString ColumnLetters(UINT n) const;

    // Fields, in declaration order.
    BOOL m_bPaintGridLines, m_bPaintLetters, m_bPaintNumbers;
    WORD m_nPaintFixedCols, m_nPaintFixedRows;
    COLORREF m_crPaintText, m_crPaintCell, m_crPaintTitle;
    LOGFONT m_lfWorking;
    CFont m_font;
    CPen m_gridPen;
    CBrush m_cellBrush, m_cellBrush2, m_titleBrush, m_brush4;
    CWordArray m_selectedRows;
    CMapWordToPtr m_hiddenRows;
    CMapWordToPtr m_hiddenCols;
    CMapWordToPtr m_rowHeights;
    CWordArray m_colMinWidths;
    CWordArray m_colLocks;
    CPtrArray m_colShares;
    CMapWordToPtr m_colWidths;
    UINT m_nCursorZone;
    HCURSOR m_hSavedClassCursor;
    WORD m_nStyle;
    BOOL m_bInitialised;
    BOOL m_bResize, m_bColumnResize, m_bRowResize;
    BOOL m_bRowDrag, m_bColDrag;
    int m_nDragLastX, m_nDragLastY, m_nDragStartX, m_nDragStartY;
    CRect m_rcRightOfTitles;
    CRect m_rcBelowTitles;
    CRect m_rcBody;
    int m_nDefRowHeight, m_nDefColWidth;
    int m_nSetRowHeight, m_nSetColWidth;
    BOOL m_bCurrentEnabled;
    BOOL m_bOwnFrame;
    BOOL m_bInLayout;
    WORD m_nTopRow, m_nLastVisibleRow;
    BOOL m_bLastRowCut;
    WORD m_nRowsOnLastPage;
    BOOL m_bVertBar;
    WORD m_nVertPos;
    WORD m_nLastTopRow;
    WORD m_nLeftCol, m_nLastVisibleCol;
    WORD m_nColsOnLastPage;
    BOOL m_bLastColCut;
    BOOL m_bHorzBar;
    WORD m_nHorzPos;
    WORD m_nLastLeftCol;
    BOOL m_bUpdateAfterScroll;
    CMapWordToPtr m_printPages;
    WORD m_nSavedVertPos;
    WORD m_nSavedTopRow = 0, m_nSavedLastRow = 0;  // the screen's rows while a job prints
    int m_nMarginX, m_nMarginY;
    BOOL m_bPrintCellTexts;
    CString m_strAlphabet;
    CString m_strSample;
    DWORD m_nEditedCell;
    COLORREF m_crGridLines, m_crText, m_crCell, m_crOutside, m_crCell2, m_crTitle, m_crColour4;
    int m_nPointSize;
    LOGFONT m_lfRequested;
    int m_nSign;
    BOOL m_bGridLines, m_bColumnLetters, m_bRowNumbers;
    WORD m_nFixedCols, m_nFixedRows;
    BOOL m_bThumbTrack;
    BOOL m_bInCellEditing;
    CGridCellEditor* m_pCellEditor;
    CFont* m_pEditorFont;
    DWORD m_nCurrentCell;
    CGridHitInfo m_hitInfo;
    WORD m_nColCount, m_nRowCount;
    WORD m_nFirstScrollCol, m_nFirstScrollRow;
    int m_nMapMode;
    CRect m_rcGrid;
    CMapPtrToPtr m_cellStyles;

    WORD CurrentRow() const { return GridRow(m_nCurrentCell); }
    WORD CurrentCol() const { return GridCol(m_nCurrentCell); }

    // Handlers.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnEditorChange();
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnEditPaste();
    afx_msg void OnEditClear();
    afx_msg void OnEditUndo();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditClear(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void ScrollBy(bool vertical, UINT code, UINT pos, CScrollBar* pBar);
    void InvertRowHighlight(CDC* pDC, UINT row);
    void MoveEditorIfCurrent(UINT row, UINT col, bool isColumn);
    bool IsJoinedLeft(UINT row, UINT col);
    void LayoutPass(int& height, int& width, bool updateBars);
};

// Identifiers of the grid window's registered messages, registered when the library loads.
BUSPLAN_EXPORT UINT GridCellInfoMessage();
BUSPLAN_EXPORT UINT GridSelChangeMessage();
BUSPLAN_EXPORT UINT GridCellChangeMessage();
BUSPLAN_EXPORT UINT GridGetEnumCellMessage();
