// The navigator's read-only grid: cell texts from string lists its owner supplies (one list
// per column, titles in row 0), pictures in place of one-character keys in column 1, and
// texts split at character 178 into a bold and a normal part. The characteristics grid
// shows one result's characteristic values, a picture value as its picture.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <widgetry/data_grid_wnd.h>

class CConfigur;
class CResult;

namespace cnavi {

class CDib;

class CGrilleImage : public CDataGridWnd {
public:
    // Separates the bold part of a cell text from its normal part.
    static constexpr char kBoldSeparator = char(178);
    // WM_COMMAND sent to the parent on a double click.
    static constexpr UINT kDoubleClickCommand = 1026;

    CGrilleImage();
    ~CGrilleImage() override;

    using CDataGridWnd::Create;
    // The grid (no band, its own frame, no edit bar) in the navigator's grid font, without
    // row numbers or title column, rows fixed, columns resizable; 0 when it cannot be made.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSelectable(BOOL selectable);

    // The owner's lists, kept and not owned: the texts of column `column` (entry r - 1 of
    // row r), the titles (entry c - 1 of column c), the pictures by key.
    void SetColumnTexts(UINT column, CStringArray* texts);
    void SetTitles(CStringArray* titles) { m_pTitles = titles; }
    void SetPictures(CMapStringToPtr* pictures) { m_pPictures = pictures; }
    // When set, the last column is always drawn by the base grid.
    void SetLastColumnPlain(BOOL plain) { m_bLastColumnPlain = plain; }

    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;
    void GetCellText(UINT row, UINT col, CString& rText) override;
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) override;
    void DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos) override;
    void DrawSelectedRow(CDC* pDC, UINT row, UINT col, RECT* pRow) override;

    // The grid's cell font at a weight.
    static LOGFONT GridFont(LONG weight);

protected:
    // Draws `text` bold up to the separator at `separator` and normal after it.
    void DrawSplitText(CDC* dc, const RECT& rect, const CString& text, int separator);

    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bLastColumnPlain = FALSE;
    CObArray m_arrColumns;              // CStringArray pointers, not owned
    CStringArray* m_pTitles = nullptr;  // not owned
    CMapStringToPtr* m_pPictures = nullptr;
    BOOL m_bSelectable = FALSE;
};

class CGrilleCaract : public CGrilleImage {
public:
    // Rows with a picture are this high, the others 20.
    static constexpr int kPictureRowHeight = 100;
    static constexpr int kTextRowHeight = 20;
    static constexpr WORD kPictureKind = 2;

    CGrilleCaract();
    ~CGrilleCaract() override;

    using CGrilleImage::Create;
    BOOL Create(CConfigur* settings, const RECT& rect, UINT id, CWnd* parent, int firstSelector, int secondSelector);
    // Shows the characteristic of `result` (null empties the grid); the same result again
    // reloads nothing.
    void SetCaract(CResult* result);
    CResult* GetCaract() const { return m_pResult; }
    // The picture of a row, or null.
    CDib* GetRowPicture(UINT row) const;

    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;

protected:
    void DeletePictures();

    CStringArray m_arrNames;
    CStringArray m_arrValues;
    CStringArray m_arrTitles;
    CMapWordToPtr m_mapPictures;
    CConfigur* m_pSettings = nullptr;
    CResult* m_pResult = nullptr;
    int m_nFirstSelector = 0;
    int m_nSecondSelector = 0;
};

} // namespace cnavi
