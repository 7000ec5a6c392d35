// What the icon grid and the list grid share: their context menu (menu 156 of the
// satellite library, its commands chosen by the view's navigation mode) and the renaming of
// a favourite, whose new name may be neither of the two reserved folder names.
#pragma once

#include <afxwin.h>

#include <widgetry/grid_wnd.h>

class CConfigur;

namespace cnavi {

enum : UINT {
    kGridMenu = 156,
    kGridOpen = 40254,
    kGridAddFavourite = 40255,
    kGridAdmin = 40275,
    kGridRenameFavourite = 40276,
    kGridNewFavourite = 40277,
    kGridDeleteFavourite = 40279,
};

// The navigation mode of the view around the grid (0 when it tells none).
DWORD GridNavigationMode(CWnd* grid);

// A right click at `point` (the grid window's client coordinates) makes the first cell
// containing it current, rows from 1, columns from 1 (a point beside every cell changes
// nothing); answers the point in screen coordinates ((-1, -1), the keyboard's, as it is).
CPoint SelectCellAtClick(CGridWnd* grid, CPoint point);

// Shows menu 156 for `grid` at `point` (screen coordinates; (-1, -1): 5 pixels inside the
// top-left corner of `view`, the grid's view), kept left of the view's right edge by the
// menu's width. `hasNode`: the current cell holds a node. With `retryRightAligned`, a
// tracking that fails is tried once more right-aligned.
void TrackGridMenu(CWnd* grid, CWnd* view, CConfigur* settings, CPoint point, BOOL hasNode, BOOL retryRightAligned);

// Asks a new name for favourite `index` (its label shown first) until the user gives one
// that is neither reserved name (strings 1085 and 32782) or cancels; hands it to the
// favourites of the view around the grid. TRUE when renamed.
BOOL RenameGridFavourite(CWnd* grid, int index, const CString& label);
// Deletes favourite `index` / adds a new one through the view around the grid.
BOOL DeleteGridFavourite(CWnd* grid, int index);
BOOL AddGridFavourite(CWnd* grid);

} // namespace cnavi
