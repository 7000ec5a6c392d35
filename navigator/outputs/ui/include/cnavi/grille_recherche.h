// The part-number list of the navigator's main view: part numbers found by a search (a
// prefix, or an EAN code, through the brand catalogues) or handed over by the hierarchy
// view, with their designation and, by two settings, their price and delay text. A marker
// picture leads each row (another one for part numbers the delay text marks as new), and
// part numbers the delay text marks for emphasis are drawn in a colour of the settings.
// The highlight always sits in column 1.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <widgetry/img_list.h>

#include "cnavi/grille_config.h"

class CConfigur;

namespace cnavi {

class ResultGridHost;

class CGrilleRecherche : public CGrilleConfig {
public:
    static constexpr UINT kControlId = 1045;
    // At most this many rows come from one search.
    static constexpr int kMaxRows = 200;
    // Row flags.
    enum : WORD { kPartNumberRow = 1, kHeadingRow = 2, kNewRow = 4, kEmphasisedRow = 8 };

    CGrilleRecherche();
    ~CGrilleRecherche() override;

    using CGrilleConfig::Create;
    // Reads the settings, makes the window and loads the marker pictures; 0 when the window
    // cannot be made.
    BOOL Create(CConfigur* settings, BOOL priceColumn, BOOL delayColumn, CWnd* parent, UINT id);
    // The window the status text of a search goes to; none: it is not shown.
    void SetHost(ResultGridHost* host) { m_pHost = host; }

    // Searches and shows the part numbers; the number of rows (at most 200), 0 for none.
    int Search(LPCSTR text, BOOL ean, BOOL available);
    // Shows the given texts with their flags, looked up in the brand of `brandIndex`; with
    // both arrays null, rebuilds the rows from what is kept. (row, 1) becomes current (row
    // 1 for 0).
    void Fill(const CStringArray* texts, const CWordArray* flags, int brandIndex, int row);
    // The part number of the current row when it is a plain part-number row, else empty.
    CString GetCurrentCode();
    WORD GetCurrentFlags();
    void Clear();
    void ShowCodeOnly();
    void ShowAllColumns();
    void SaveColumnWidths() override;

    // What a row (1-based) holds, for the window and tests.
    int GetCount() const { return int(m_codes.GetSize()); }
    CString GetCode(int row) const { return row >= 1 && row <= GetCount() ? m_codes[row - 1] : CString(); }
    WORD GetFlags(int row) const { return row >= 1 && row <= GetCount() ? m_rowFlags[row - 1] : 0; }
    int GetBrandIndex() const { return m_nBrandIndex; }
    BOOL IsShowingAllColumns() const { return m_bAllColumns; }
    int PriceColumn() const { return m_bPriceColumn ? m_nColPrice + 1 : 0; }
    int DelayColumn() const { return m_bDelayColumn ? m_nColDelay + 1 : 0; }
    COLORREF GetBoldColour() const { return m_crBold; }
    // The marker picture of a row (an index of the marker list), -1 for none.
    int MarkerOfRow(int row) const;

    using CGrilleConfig::DrawCellText;
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, DWORD flags) override;
    void DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos) override;

private:
    struct Found;
    void loadMarkers();
    void setAlignments();
    // The catalogue's rows of a search, before they are shown.
    int searchCatalogue(const CString& pattern, BOOL ean, Found& found);
    // Whether a multi-brand base of the settings knows the part number of brand `brand`.
    bool isAvailable(const CString& brand, const CString& partNumber);
    // Price and delay text of a part number, read when a column or a marker needs them.
    void readTradeData(const CString& brand, const CString& partNumber, CString& price, CString& delay);
    void rebuildRows(int row);
    void markerFlags(const CString& delay, WORD& flags) const;

    CStringArray m_codes;
    CStringArray m_designations;
    CStringArray m_prices;
    CStringArray m_delays;
    CWordArray m_rowFlags;
    COLORREF m_crHighlight;
    COLORREF m_crHighlightText;
    COLORREF m_crButtonText;
    CString m_strPriceOnApplication;
    RECT m_textRect = {};
    CString m_strNew;
    CString m_strBold;
    COLORREF m_crBold = 0;
    CBrush m_highlightBrush;
    CMapWordToPtr m_markerOfFlag;
    CImgList m_markers;
    CWordArray m_savedWidths;
    int m_nBrandIndex = -1;
    BOOL m_bPriceColumn = FALSE;
    BOOL m_bDelayColumn = FALSE;
    BOOL m_bAllColumns = TRUE;
    int m_nColCode = 0;
    int m_nColDesignation = 1;
    int m_nColPrice = 2;
    int m_nColDelay = 3;
    // Beyond the members of the layout: the status host and the move back to column 1.
    ResultGridHost* m_pHost = nullptr;
    BOOL m_bMovingToColumnOne = FALSE;
};

} // namespace cnavi
