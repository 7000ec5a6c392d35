// The column choice of a list import: the first lines of a delimited text file in a grid,
// one field a column; a click chooses a column (drawn red) and OK answers its number.
#pragma once

#include <afxwin.h>

#include <widgetry/data_grid_wnd.h>

namespace cnavi {

class CColumnGrid : public CDataGridWnd {
public:
    CColumnGrid();
    ~CColumnGrid() override;

    using CDataGridWnd::Create;
    // The grid (child, visible, one row) in the navigator's grid font, grid lines shown, no
    // row numbers, column 0 hidden, nothing resizable.
    BOOL Create(const RECT& rect, UINT id, CWnd* parent);

    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    void OnSelectionChanged(CWordArray& rows) override;

    WORD m_nChosen = 1;
    COLORREF m_crMark = RGB(255, 0, 0);
};

class CColumnChoiceDialog : public CDialog {
public:
    static constexpr UINT kGridId = 1009;
    // The grid shows at most this many lines of the file.
    static constexpr int kLinesShown = 19;

    CColumnChoiceDialog(LPCSTR path, CWnd* parent);
    ~CColumnChoiceDialog() override;

    // The fields of the file's first non-blank line; 0 when the file does not open. Fills
    // the grid with up to 19 non-blank lines, one empty row after them.
    int ReadFile();

    CString m_strPath;
    WORD m_nColumn = 0;
    CColumnGrid m_grid;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

} // namespace cnavi
