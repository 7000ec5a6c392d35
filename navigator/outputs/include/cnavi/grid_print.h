// The navigator's grid printing: a hidden print view that reads the cells of a data grid,
// turns them into text lines and prints them page by page under a header of layout
// elements. The framework has a print view of the same class name; the main program loads
// both libraries, so the navigator's lives in namespace cnavi.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <vector>

class CDataGridWnd;

namespace cnavi {

// What an element draws with beside its own fields: the page's numbers, the date and time
// of the print, the view's title, and the table's title row with its printed columns.
struct PageInfo {
    int page = 1;
    int pageCount = 1;
    CString date, time, title;
    CStringArray columnTitles;  // field 0: the row-number column
    std::vector<int> columnLefts;  // printed left edge of each column, one more for the right end
};

// One header item, owned by the print view once handed over.
class CElementImpression : public CObject {
public:
    enum : int {
        kText = 0,
        kBlank = 1,       // `m_nSize` tenths of a millimetre high, draws nothing
        kPageCount = 2,   // %P page number, %T page count
        kDateTime = 3,    // %D date, %H time
        kTitle = 4,       // "%s" the view's title
        kPage = 5,        // %P page number
        kRule = 16,       // `m_nValue` per cent of the width, centred
        kTitleRow = 256,  // the column titles; column `m_nValue` in the second font
    };

    explicit CElementImpression(int kind);
    ~CElementImpression() override;

    // Fonts (the element's LOGFONT face, else the body face, else Arial), brush and pen for
    // the printer DC.
    void CreateFonts(CDC* pDC, const LOGFONT* bodyFont);
    void FreeFonts();
    // The height of the sample "XM!fjp187" in the first font.
    int TextHeight(CDC* pDC);
    // The height the element takes in its band.
    int BandHeight(CDC* pDC);
    void Draw(CDC* pDC, const RECT& rect, const PageInfo& page);

    int m_nKind;
    int m_nValue = 0;
    int m_nBand = 0;
    int m_nAlignment = 4;
    int m_nSize = 10;
    int m_nWeight = 400;
    const LOGFONT* m_pLogFont = nullptr;
    int m_nItalic = 0;
    COLORREF m_crLine = 0;
    COLORREF m_crFill = 0xFFFFFF;
    BOOL m_bTransparent = TRUE;
    BOOL m_bUnderline = FALSE;
    BOOL m_bFontsMade = FALSE;
    CString m_strText;
    CFont m_font;
    CFont m_secondFont;
    CBrush m_brush;
    CPen m_pen;

private:
    CString textFor(const PageInfo& page) const;
    void drawRule(CDC* pDC, const RECT& rect);
    void drawTitleRow(CDC* pDC, const RECT& rect, const PageInfo& page);
};

// Every "%" followed by one of the letters of `letters` becomes the matching value; all
// places are found in the text as given, so a value is never searched again.
CString ReplacePlaceholders(const CString& text, const char* letters, const CString* values);

class CImpressionGrille : public CScrollView {
public:
    // The hidden 320 x 240 window "CImpressionGrille": a child of the application's main
    // window, or a hidden window without parent when the program has none.
    CImpressionGrille();
    ~CImpressionGrille() override;

    void SetSource(CDataGridWnd* grid) { m_pSource = grid; }
    // The view takes the elements (its old ones are deleted); the array keeps its pointers.
    void SetElements(const CObArray& elements);
    // The low two bits of each word: 0 left, 1 centred, 2 right. Answers the count.
    int SetFormatsColonnes(const CWordArray& formats);
    void SetTitle(LPCSTR title) { m_strTitle = title; }
    // Prints the source grid; the page count of the printed document, 0 when the user
    // cancelled or the document could not start.
    int Imprimer(int ignored, int callerValue, BOOL rowSeparators);

    // The preparation's results, for the print and for tests.
    const CStringArray& TextLines() const { return m_lines; }
    int RowsPerPage() const { return m_nRowsPerPage; }
    int PageCount() const { return m_nPageCount; }
    int HeaderHeight() const { return m_nHeaderHeight; }
    int RowHeight() const { return m_nRowHeight; }
    // Prepares the print on `pDC` as the printing does (fonts, lines, widths, header, rows).
    void Prepare(CDC* pDC, const CRect& page);
    // Draws page `page` (1-based) of a prepared print into `area`, the page's printable part.
    void PrintPage(CDC* pDC, int page, const CRect& pageRect);
    void EndPrint();

    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    LOGFONT m_bodyLogFont;
    int m_nCellMargin = 10;
    int m_nPageMargin = 100;

protected:
    // The view belongs to its owner: the end of its window does not delete it.
    void PostNcDestroy() override {}

private:
    void readLines();
    void fitColumns(int width);
    void layoutHeader(CDC* pDC);
    void drawTable(CDC* pDC, int first, int last, const CRect& area);

    CDataGridWnd* m_pSource = nullptr;
    CObArray m_elements;
    CWordArray m_formats;
    std::vector<int> m_columnLefts;   // from the table's left edge, one more for its right end
    CStringArray m_lines;
    std::vector<int> m_rowFirstLine;  // the line index where each grid row starts
    std::vector<int> m_bandTops;      // band number -> offset from the header's top
    std::vector<int> m_bandHeights;
    CString m_strTitle;
    CFont m_bodyFont;
    int m_nCallerValue = 0;
    BOOL m_bRowSeparators = FALSE;
    int m_nRowsPerPage = 1;
    int m_nPageCount = 0;
    int m_nHeaderHeight = 0;
    int m_nRowHeight = 0;
    int m_nPrinted = 0;
    PageInfo m_page;
};

} // namespace cnavi
