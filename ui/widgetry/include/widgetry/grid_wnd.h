// The grid window that dialogs and views embed: a child window owning one grid view and,
// when editable, one cell editor (over the current cell, or a bar above the grid). Cell
// contents come from its parent through four registered messages, or from a derived
// class overriding the virtual operations.
#pragma once

#include "widgetry/grid_editors.h"
#include "widgetry/grid_view.h"

// The record of the registered messages: its address is their lParam. No address inside,
// so its layout is the same everywhere: 528 bytes.
#pragma pack(push, 1)
struct GRIDCELLMSG {
    WORD wRow;
    WORD wCol;
    DWORD dwParam1;
    DWORD dwParam2;
    DWORD dwParam3;
    char szText[512];
};
#pragma pack(pop)
static_assert(sizeof(GRIDCELLMSG) == 528, "GRIDCELLMSG is 528 bytes");

class CGridWnd;

// The grid engine as the grid window uses it: every content question goes to the window.
class BUSPLAN_EXPORT CMyGridView : public CGridView {
    DECLARE_DYNCREATE(CMyGridView)
public:
    CMyGridView();

    void SetCellStyle(UINT row, UINT col, UINT style) override;
    WORD GetCellStyle(UINT row, UINT col) override;
    void CreateCellEditor() override;
    void OnColumnWidthChanging(UINT col, int* pWidth) override;
    void OnCurrentCellChanged(UINT row, UINT col) override;
    void OnSelectionChanged(CWordArray& rows) override;
    void PrepareCellDraw(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText) override;
    void DrawCell(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText) override;
    void GetCellText(UINT row, UINT col, CString& rText) override;
    void OnCellTextChanged(UINT row, UINT col, CString text) override;
    void DrawCurrentCellFrame(CDC* pDC, RECT* pCell, DWORD flag) override;
    void DrawSelectedRow(CDC* pDC, RECT* pRow) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CGridControlEditor* m_pEditor;
    DWORD m_nCellFlags;

    CGridWnd* GridWnd() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};

class BUSPLAN_EXPORT CGridWnd : public CWnd {
    DECLARE_DYNAMIC(CGridWnd)
public:
    CGridWnd();
    ~CGridWnd() override;

    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, BOOL bEditable, BOOL bBorder,
                BOOL bEditBar);

    // Virtual operations, in slot order.
    virtual void SetCellStyle(UINT row, UINT col, UINT style);
    virtual WORD GetCellStyle(UINT row, UINT col);
    virtual int SetRowCount(UINT n);
    virtual int SetColCount(UINT n);
    virtual void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex);
    virtual void OnSelectionChanged(CWordArray& rows);
    virtual void GetCellText(UINT row, UINT col, CString& rText);
    virtual void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText);
    virtual BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index);
    virtual void GetEnumText(UINT row, UINT col, int index, CString& rText);
    virtual void DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos);
    virtual void DrawSelectedRow(CDC* pDC, UINT row, UINT col, RECT* pRow);
    virtual void OnColumnWidthChanging(UINT col, int* pWidth);

    int GetEditBarHeight();
    void GetTotalSize(SIZE* pSize);
    void ShowEditor(BOOL bShow);
    WORD SetGridStyle(WORD style, BOOL bRedraw);
    WORD GetGridStyle();
    void SetOutsideColor(COLORREF colour);
    void ShowGridLines(BOOL bShow);
    void SetRowNumbers(BOOL bOn);
    void SetColumnLetters(BOOL bOn);
    void ShowRow(UINT row, BOOL bShow);
    void ShowColumn(UINT col, BOOL bShow);
    void SetRowHeight(UINT row, int height);
    // flags 1: fixed width; 0: proportional with this minimum; 2: a percentage share; 16:
    // a border that cannot be dragged.
    void SetColumnWidth(UINT col, int width, UINT flags);
    void SetColumnShare(UINT col, float percent);
    float GetColumnShare(UINT col);
    void EnableResize(BOOL bEnable);
    void EnableColumnResize(BOOL bEnable);
    void EnableRowResize(BOOL bEnable);
    int GetRowHeight(UINT row);
    int GetColumnWidth(UINT col);
    void SetCurrentCell(UINT row, UINT col, BOOL bEdit);
    DWORD GetCurrentCell();
    void GetCellRect(UINT row, UINT col, RECT* pRect);
    void RedrawCell(UINT row, UINT col);
    WORD GetRowCount();
    WORD GetColCount();
    // The background a cell is painted with: the title colour in the title rows and
    // columns, the body colour elsewhere; white without a view.
    COLORREF GetCellColor(UINT row, UINT col);
    void SetFont(LOGFONT* pFont, BOOL bRedraw);
    void AdjustColumnWidths(int ignored, int fromColumn);
    BOOL CommitEdit();
    BOOL SetSelectedRows(CWordArray& rows, BOOL bRedraw);
    void SetEnterKeyMove(UINT nKey);
    UINT GetEndEditKey();

    CMyGridView* m_pView;
    CGridEditBar* m_pEditBar = nullptr;  // owned; an in-cell editor belongs to the view
    BOOL m_bBorder = FALSE;

    CGridControlEditor* Editor() const;

    // Handlers, exported so that derived classes can call the base ones.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnEditSetFocus();
    afx_msg void OnEditKillFocus();
    afx_msg void OnComboCloseUp();
    afx_msg void OnComboDropDown();
    afx_msg void OnCancelEdit();
    afx_msg void OnBarCommit();
    afx_msg void OnValidate();
    afx_msg void OnNextEnumValue();
    afx_msg void OnDialogButton();

    DECLARE_MESSAGE_MAP()

private:
    void SendGridMessage(UINT message, GRIDCELLMSG& msg);
    void LayoutView(BOOL bRepaint);
};
