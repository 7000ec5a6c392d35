// CDocFolioDl: the sheet document laid out as a grid of identical pages, each the unit
// cell of its title-block symbol ("URIGHT" - "ULEFT" wide, "UTOP" - "UBOTTOM" high). The
// grid starts at the origin and runs right and down (y up). The screen shows the inner
// page borders; printing draws one page at a time with its title block and page number.
// With the check flag, a symbol may not straddle a page border.
#pragma once

#include "drawdocs/doc_folio.h"

class CDocFolioDl : public CDocFolio {
public:
    explicit CDocFolioDl(BOOL checkPages);

    // The page word is the address of a 32-bit word: null or 0 on screen; else bits 0 to 7
    // the page's position counted from 1 row by row, bits 8 to 15 the number written into
    // the title block's "NUMFOL".
    BOOL Paint(HDC hdc, RECT* area, LPARAM pageWord) override;
    BOOL New(RECT* work, char* title) override;
    BOOL SerializeFile(HFILE file, int mode, RECT* work) override;
    LONG DoSelection(int* selectState, const RECT* gesture, CPointArray* area) override;
    // The title block is set by SetPageFormat only.
    BOOL SetFdp(const char* libraryFile, const DWORD* symbol) override;
    LONG ValidateSymbol(DWORD folio, DWORD sketch, DWORD library, DWORD entity, DWORD metType,
                        DWORD metEntity) override;

    // TRUE when the rectangle touches no page border (the outer ones included).
    virtual BOOL FitsInOnePage(LONG left, LONG top, LONG right, LONG bottom);
    virtual BOOL SetPageFormat(const char* libraryFile, const char* symbolName, const int* rows, const int* columns);
    virtual BOOL GetPageFormat(int* rows, int* columns, char* name, int* height, int* width);

    UINT GetRows() const { return m_nRows; }
    UINT GetColumns() const { return m_nCols; }
    LONG GetPageWidth() const { return m_nPageWidth; }
    LONG GetPageHeight() const { return m_nPageHeight; }
    BOOL GetCheckPages() const { return m_bCheckPages; }

    // Grids this document accepts: at least one page, at most 65,535 rows and columns, pages
    // of a positive size, the whole grid within the 32-bit coordinates.
    static bool IsValidGrid(LONG rows, LONG columns, LONG width, LONG height);

protected:
    struct Grid {
        UINT rows;
        UINT columns;
        LONG width;
        LONG height;
    };
    Grid GetGridValues() const { return Grid{m_nRows, m_nCols, m_nPageWidth, m_nPageHeight}; }
    void SetGridValues(const Grid& grid);
    RECT GridArea() const;
    BOOL PaintScreen(HDC hdc, RECT* area);
    BOOL PrintPage(HDC hdc, RECT* area, LPARAM pageWord, DWORD word);
    // Takes the title block's attributes out of the sheet selection.
    void DeselectTitleBlockAttributes();

    UINT m_nRows;
    UINT m_nCols;
    LONG m_nPageWidth;
    LONG m_nPageHeight;
    BOOL m_bCheckPages;
};
