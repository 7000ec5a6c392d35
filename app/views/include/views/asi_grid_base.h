// The base of the program's data grids, and what they share of the component library's
// data grid: the background of the body cells, redrawing switched off around bulk changes,
// the configuration's screen font "Refs", the hit test of the title row, and the header
// elements of a printout.
#pragma once

#include "widgetry/data_grid_wnd.h"

#include <functional>

class CImpressionElement;
class CLibellesImpression;

class CAsiGrilleBase : public CDataGridWnd {
public:
    CAsiGrilleBase() = default;
    ~CAsiGrilleBase() override = default;

    // The background of a data cell; white here. A grid that paints its own backgrounds
    // asks it.
    virtual COLORREF GetCouleurFond(UINT row, UINT col);

    // The colour of the body cells (the grid view keeps it with its brush).
    void SetCellBackColor(COLORREF colour);
    // WM_SETREDRAW; switching on invalidates the window when it is visible.
    void SetRedessin(BOOL on);
    // The configuration's screen font "Refs" becomes the grid font when there is one.
    void AppliquerPoliceRefs();
    // The grid row and column under a point of the title row: TRUE when the point lies in
    // the title row (strictly between its top and bottom); the column is the first whose
    // left < x < right - 5 (the last 5 pixels belong to the border), -1 when none.
    BOOL TesterTitre(int x, int y, int& column);
    // The grid row and column of a point for a context menu: the first row r with
    // top < y - 1 <= bottom of cell (r, 0), the first column c with left < x <= right of
    // cell (0, c); -1 when none.
    void CelluleMenu(int x, int y, int& row, int& column);
    // The text of rows: the row number, then a TAB and the text of each column
    // 1 ... `columns`, then CR LF, row after row in the order given.
    CString TexteLignes(const CWordArray& rows, int columns);
    // Writes the data rows as lines of their cells from column 1 on, separated by TABs and
    // ended by CR LF, aside and put in place: the rows written, -1 when the file could not
    // be written (the old file then stays).
    int EcrireTexte(LPCTSTR path);
    // The answer to "#SelectionInterroge": the selection holder (lParam) holds no object,
    // its second flag word 0, its first 2 (copy) when rows are selected, else 0.
    static LRESULT RepondreInterrogation(LPARAM selection, BOOL selected);
    // A context menu built by `build`, tracked at the point with the grid as owner when it
    // has items.
    void SuivreMenu(const POINT& at, const std::function<void(CMenu&)>& build);
};

// The grid printouts' header: the grid's name and the print captions 0 to 3, as elements
// of the grid print view. With the variant (a printout laid out by the caller) caption 0 is
// left out and caption 3 carries the page number instead of caption 2's pages.
void AjouterEnteteImpression(CObArray& elements, LPCTSTR name, const CLibellesImpression& captions, BOOL variant);
// The rest of the references grids' header: the rule (line 3), two bands (lines 4 and 15)
// and the column titles (line 16) with the highlighted grid column (-1: none).
void AjouterFinEnteteImpression(CObArray& elements, int highlighted);
// The same layout for elements already made: their role is 0 the name, 1 caption 0, 2
// caption 1, 3 the caption with the pages.
void FormerElementEntete(CImpressionElement& element, int role, BOOL variant);
