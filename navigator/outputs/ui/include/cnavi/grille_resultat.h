// The result grid of the navigator's main view: one row per result of the session's result
// list (quantity, references, designations and, by the settings, user references, unit and
// total prices and a delay text or picture), and below them one entry row where a quantity
// and a part number are typed to add a result. The grid holds no results: every operation
// reads and changes the session's list. It also deletes, copies, cuts and pastes results
// (private clipboard format "VANTRIXRESULT" beside plain text), imports a text file of part
// numbers, exports the list as tab-separated text and as bill-of-materials XML, and prints
// itself. What the window around it must do (re-open a result, totals, tools, recording,
// status text) goes through the result-grid host of the outputs' services.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <vector>

#include "cnavi/grid_print.h"
#include "cnavi/grille_config.h"

class CConfigur;
class CListResult;
class CRefUtl;
class CResult;
class CTaskCATX;

namespace cnavi {

class CDib;
class CGestResult;
class ResultGridHost;

class CGrilleResultat : public CGrilleConfig {
public:
    // The grid number the main view gives it, which names its column widths.
    static constexpr UINT kControlId = 513;
    // The text a reference line without part number shows: no prices for it.
    static constexpr const char* kPlaceholderReference = "                 ";

    CGrilleResultat();
    ~CGrilleResultat() override;

    using CGrilleConfig::Create;
    // Lays the columns out from the settings and makes the window; 0 when it cannot be made.
    BOOL Create(CConfigur* settings, CWnd* parent, UINT id, BOOL userReferences, BOOL delays);

    void SetGestResult(CGestResult* builder) { m_pGestResult = builder; }
    void SetRefUtl(CRefUtl* table) { m_pRefUtl = table; }
    void SetExpanded(BOOL expanded) { m_bExpanded = expanded ? TRUE : FALSE; }
    BOOL IsExpanded() const { return m_bExpanded; }
    // EAN codes in place of part numbers (the caller refills).
    void SetShowEan(BOOL ean);
    BOOL IsShowEan() const { return m_bEan; }
    // The window the grid's upward calls go to; none: they are not made.
    void SetHost(ResultGridHost* host) { m_pHost = host; }

    // Rebuilds every row from the result list.
    void Remplir();
    // Title, one row per result and the entry row, shown as `expanded` asks.
    BOOL IsUpToDate(BOOL expanded);
    void AddEntryRow();
    void SetRefCellsReadOnly(int row);
    void DeleteRows();
    void EditCurrentResult();
    int Print();

    // Clipboard.
    void Copy() { CopyRows(TRUE); }
    void Cut() { CopyRows(FALSE); }
    void CopyRows(BOOL keep);
    void Paste();
    // Text files.
    int ImportText(const char* path);
    CResult* CreateResultFromReference(int quantity, const char* partNumber);
    int ExportText(const char* path);
    // Bill of materials.
    int ExportXml(const char* path);
    int TransformXml(const char* xmlPath, const char* styleSheetPath, const char* outputPath);

    // Layout, for the clipboard, the printing and tests: 0 when the column does not exist.
    int QuantityColumn() const { return m_nColQuantity; }
    int ReferenceColumn() const { return m_nColReference; }
    int DesignationColumn() const { return m_nColDesignation; }
    int UserReferenceColumn() const { return m_bUserReferences ? m_nColUserReference : 0; }
    int PictureColumn() const { return m_bDelayPictureColumn ? m_nColPicture : 0; }
    int DelayTextColumn() const { return m_bDelayTextColumn ? m_nColDelayText : 0; }
    int UnitPriceColumn() const { return m_bPrices ? m_nColUnitPrice : 0; }
    int TotalPriceColumn() const { return m_bPrices ? m_nColUnitPrice + 1 : 0; }
    const CWordArray& SelectedRows() const { return m_selectedRows; }
    int PictureCount() const { return m_nDelayPictures; }
    CImpressionGrille& PrintView() { return m_printView; }
    // The clipboard format of whole results.
    static UINT ResultClipboardFormat();

    // Data grid overrides.
    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;
    void OnSelectionChanged(CWordArray& rows) override;
    using CGrilleConfig::DrawCellText;
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, DWORD flags) override;
    using CGrilleConfig::OnCellChange;
    BOOL OnCellChange(UINT row, UINT col, LPCTSTR text) override;

protected:
    // The field of an imported file that holds the part numbers (1-based), chosen by the
    // user in the column-choice dialog; 0 when the user cancels or chooses none.
    virtual int ChooseImportField(const char* path);

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct RowTexts;
    CListResult* results() const;
    int resultCount() const;
    // Fills the cells of result row `row` from the result; `texts` is the refill's room
    // for a row's texts, kept from row to row.
    void fillRow(UINT row, CResult& result, int lineHeight, RowTexts& texts);
    void setRowCells(UINT row, const RowTexts& texts, int lines);
    // The unit and total texts of reference line `line` for `quantity` pieces.
    void priceTexts(CResult& result, int line, long quantity, CString& unit, CString& total) const;
    void layoutColumns(CStringArray& titles, std::vector<float>& shares) const;
    void loadDelayPictures();
    void freeDelayPictures();
    void configurePrintView();
    // The measured height of one text line, for the row heights.
    int textLineHeight();
    // Typed quantity and reference.
    void changeQuantity(UINT row, LPCTSTR text);
    void changeReference(UINT row, const CString& typed);
    // Looks a typed reference up: the catalogue's part number and brand, or false.
    bool findTypedReference(const CString& typed, CString& partNumber, CString& brand);
    void fillTypedRow(UINT row, const CString& typed, CResult& result, long quantity, bool quantityWasEmpty);
    void warn(UINT message);
    // Group question of a delete, copy or cut: IDCANCEL, IDYES (the selection grows by the
    // groups' other members in `rows`) or IDNO (the groups are dissolved); IDOK: no question.
    int askAboutGroups(CWordArray& rows, UINT question);
    // 0-based result indexes of the rows, each once, rows beyond the results left out.
    void resultIndexes(const CWordArray& rows, std::vector<int>& indexes) const;
    void deleteIndexesFromTop(std::vector<int>& indexes);
    CString clipboardText(const CWordArray& rows);
    bool putOnClipboard(const CWordArray& rows, const CString& text);
    bool pasteResults(const std::vector<BYTE>& block);
    void pasteText(const char* text);
    void loadReferenceData();
    void openTask(CTaskCATX& task);

    CImpressionGrille m_printView;
    CWordArray m_selectedRows;
    CStringArray* m_pBrandCodes = nullptr;
    CString m_strIniFile;
    CString m_strPriceOnApplication;
    CGestResult* m_pGestResult = nullptr;
    BOOL m_bEan = FALSE;
    BOOL m_bUserReferences = FALSE;
    BOOL m_bDelayTextColumn = FALSE;
    int m_nDelayPictures = 0;
    BOOL m_bExpanded = FALSE;
    CRefUtl* m_pRefUtl = nullptr;
    CMapStringToPtr m_pictures;
    short m_nColQuantity = 1;
    short m_nColReference = 2;
    short m_nColDesignation = 3;
    short m_nColUserReference = 3;
    short m_nColPicture = 1;
    short m_nColDelayText = 4;
    short m_nColUnitPrice = 0;
    // Beyond the members the layout needs: the price columns and the picture column exist.
    BOOL m_bPrices = FALSE;
    BOOL m_bDelayPictureColumn = FALSE;
    ResultGridHost* m_pHost = nullptr;
    int m_nLineHeight = 0;
};

} // namespace cnavi
