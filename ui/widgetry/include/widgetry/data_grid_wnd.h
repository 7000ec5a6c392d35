// The grid window that keeps its cells itself: one record per cell with its text, kind,
// drawing format, number pattern, enumeration entries and a caller's value. It still
// sends the registered messages to its parent, but its own records decide.
#pragma once

#include "widgetry/grid_wnd.h"

#include <vector>

struct BUSPLAN_EXPORT GridCell {
    GridCell();
    ~GridCell();
    GridCell(const GridCell&) = delete;
    GridCell& operator=(const GridCell&) = delete;
    // Back to the state of a new cell; the text keeps its room for the next one.
    void Renew();

    DWORD nFlags;            // cell edit flags (kind in bits 0-3, GCF_ENUM, GCF_LISTONLY, GCF_DIALOG)
    DWORD nFormat;           // DrawText format, 0 to 0xFFFF
    WORD wStyle;             // bits 0-1: the text spills into the next column
    CString strText;
    CString* pPattern;       // number pattern such as "x.xxx", owned
    const char* pszPrintf;   // format of real cells: null, the shared "%.2f" or an owned copy
    CStringArray* pEntries;  // enumeration entries, owned
    SHORT nEnumIndex;        // selected entry, -1 for none
    DWORD dwData;            // the caller's value
};

class BUSPLAN_EXPORT CDataGridWnd : public CGridWnd {
    DECLARE_DYNAMIC(CDataGridWnd)
public:
    CDataGridWnd();
    ~CDataGridWnd() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, BOOL bEditable, BOOL bBorder,
                BOOL bEditBar);
    void SetFont(LOGFONT* pFont, BOOL bRedraw);
    BOOL GetCellBool(UINT row, UINT col);
    long GetCellLong(UINT row, UINT col);
    double GetCellDouble(UINT row, UINT col);
    void SizeToContent(BOOL bRedraw);
    BOOL SetCellText(UINT row, UINT col, LPCTSTR lpszText, BOOL bRedraw);
    BOOL SetCellValue(UINT row, UINT col, const void* pValue, BOOL bRedraw);
    BOOL SetCellEnum(UINT row, UINT col, const CStringArray* pEntries, int index, BOOL bRedraw);
    BOOL SetCellEnumValues(UINT row, UINT col, const CPtrArray* pValues, int index, BOOL bRedraw);
    BOOL SetCellEnumIndex(UINT row, UINT col, int index, BOOL bRedraw);
    int SetTitleRowHeight(int height);
    int SetTitleColumnWidth(int width);
    BOOL SetRowTitle(UINT row, LPCTSTR lpszText, BOOL bRedraw);
    BOOL SetColumnTitle(UINT col, LPCTSTR lpszText, BOOL bRedraw);
    BOOL SetDefaultCellFormat(UINT format, UINT ignored, BOOL bRedraw);
    BOOL SetCellType(UINT row, UINT col, UINT kind, UINT format, LPCTSTR lpszPattern, BOOL bRedraw);
    BOOL SetColumnType(UINT col, UINT kind, UINT format, LPCTSTR lpszPattern, BOOL bRedraw);
    BOOL SetRowType(UINT row, UINT kind, UINT format, LPCTSTR lpszPattern, BOOL bRedraw);
    BOOL SetColumnTitleType(UINT col, UINT kind, UINT format, LPCTSTR lpszPattern, BOOL bRedraw);
    BOOL SetRowTitleType(UINT row, UINT kind, UINT format, LPCTSTR lpszPattern, BOOL bRedraw);
    BOOL SetStatusText(LPCTSTR lpszText);
    BOOL SetCellEnumFlag(UINT row, UINT col, BOOL bSet, BOOL bRedraw);
    BOOL SetCellDialogFlag(UINT row, UINT col, BOOL bSet, BOOL bRedraw);
    BOOL ClearRowDialogFlags(UINT row, UINT ignored, BOOL bRedraw);
    BOOL ClearColumnDialogFlags(UINT col, UINT ignored, BOOL bRedraw);
    BOOL SetCellData(UINT row, UINT col, DWORD dwData);
    DWORD GetCellData(UINT row, UINT col);

    // CGridWnd.
    void SetCellStyle(UINT row, UINT col, UINT style) override;
    WORD GetCellStyle(UINT row, UINT col) override;
    int SetRowCount(UINT n) override;
    int SetColCount(UINT n) override;
    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;
    void OnSelectionChanged(CWordArray& rows) override;
    void GetCellText(UINT row, UINT col, CString& rText) override;
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) override;
    void GetEnumText(UINT row, UINT col, int index, CString& rText) override;
    // The count becomes n and every row below the titles' is as new, as SetRowCount(1)
    // then SetRowCount(n) make them; the records of the rows kept between the two counts
    // are renewed in place instead of freed and made again, their texts keeping their room.
    // A grid refilled whole takes its rows this way.
    int RenewRows(UINT n);
    // Appended operations.
    virtual int AddRows(UINT count, int height);
    virtual int AddColumns(UINT count, int width);
    virtual int InsertRow(UINT row, int height);
    virtual int InsertColumn(UINT col, int width);
    virtual int DeleteRow(UINT row);
    virtual int DeleteColumn(UINT col);

    // The record of a cell inside the counts, or null.
    GridCell* Cell(UINT row, UINT col) const;

    CPtrArray m_cells;
    CFont* m_pTitleFont;
    WORD m_nRowHeight;
    BOOL m_bBoldTitles;

private:
    GridCell* NewCell() const;
    // AddRows, the new rows' records taken from `reuse` (in order) before new ones are made.
    int addRows(UINT count, int height, const std::vector<GridCell*>& reuse);
    void Redraw(UINT row, UINT col, BOOL bRedraw);
    void RedrawIfCurrent(UINT row, UINT col, BOOL bRedraw);
};
