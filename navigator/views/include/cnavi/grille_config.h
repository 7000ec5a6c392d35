// The base of the navigator's result grids: a read-only grid window in the navigator's grid
// font that keeps the proportional width of each column in the settings file (section
// "GRID_<grid number>", keys "COL_1" to "COL_<n>"), so that a user's column layout survives
// from one session to the next. It is a data grid window, which keeps the title cells
// and appends rows.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <widgetry/data_grid_wnd.h>

class CConfigur;

namespace cnavi {

class CGrilleConfig : public CDataGridWnd {
public:
    // The kind every cell reports: read-only, Enter or a double click tell the parent.
    static constexpr DWORD kReadOnlyCellKind = 64;
    // Column 0 (hidden) keeps this fixed width.
    static constexpr int kTitleColumnWidth = 17;

    CGrilleConfig();
    ~CGrilleConfig() override;

    using CDataGridWnd::Create;
    // A child grid of `columns` item columns whose shares come from the settings file, or
    // from `defaultShares` (one per column, their whole parts) when it has none; `editable`
    // is handed to the grid window. 0 when the window cannot be created.
    virtual BOOL Create(CConfigur* settings, int columns, const float* defaultShares, CWnd* parent, UINT id,
                        BOOL editable);
    // Writes every column's share with four decimals; also run when the window goes.
    virtual void SaveColumnWidths();

    // Text i of the list into the title cell of column i + 1.
    void SetColumnTitles(const CStringArray& titles);
    // Scrolls so that the row can be seen.
    void EnsureRowVisible(UINT row);

    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;

    // The navigator's forms of the cell drawing and the cell change, which derived grids
    // override. The drawing form ends with a flags word (0 from the grid) and draws the text
    // the grid is drawing (an override that draws a text of its own calls the data grid's
    // form with it); the change form gets the edited text alone (an Enter on a read-only
    // cell gives none) and, unless overridden, stores it and tells the parent.
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    virtual void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, DWORD flags);
    BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) override;
    virtual BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText);

    int GetGridNumber() const { return m_nGridNumber; }
    CConfigur* GetSettings() const { return m_pSettings; }

    // The section of a grid's widths in the settings file.
    static CString SectionName(int gridNumber);

    // Keyboard handlers. Enter (which a double click sends too) on a read-only cell is
    // reported to the parent as a cell change without text; this grid binds WM_CHAR.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Tells the parent that the current cell was chosen, when it is a read-only one and
    // the grid has no editor (an editor reports it itself).
    void ReportCurrentCell();
    // The rectangle of a cell in screen coordinates.
    CRect CellRectOnScreen(UINT row, UINT col);

    CConfigur* m_pSettings = nullptr;
    int m_nGridNumber = 0;
    CFont m_font;

private:
    // The text of the cell being drawn, for the navigator's drawing form.
    LPCTSTR m_pDrawnText = nullptr;
    // The choice index of the change being made, for the navigator's change form.
    int m_nChangeIndex = -1;
};

} // namespace cnavi
