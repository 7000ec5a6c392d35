// What the navigator's trees and node grids ask of the panes around them. The trees live
// in the hierarchy view and the grids in the main view, both built above this folder: the
// view that is a tree's or a grid's parent window implements this interface, and the
// tree or grid finds it through `PanesOf`. Without it every question has its "none"
// answer and nothing is handed on.
#pragma once

#include <afxwin.h>

class CListFavoris;

namespace cnavi {

class IHierarchyPanes {
public:
    virtual ~IHierarchyPanes();

    // The navigation mode the view shows (1 FUNCTION, 2 PRODUCT, 4 RANGE, 8 GUIDE, 32 PARTNB,
    // 128 SEARCH, 256 FAVORITE, 1024 RESULT).
    virtual DWORD GetNavigationMode() = 0;
    // The index, in the settings' bases, of the base of the hierarchy view's selected
    // node; -1 when none.
    virtual int GetCurrentBaseIndex() = 0;
    // The result view, which lists the nodes of the selected tree line (message 1041 goes
    // to it); null when there is none.
    virtual CWnd* GetResultView() = 0;
    // The result view's current row (from 0); -1 when none.
    virtual int GetResultRow() = 0;
    // The favourites tree of the hierarchy view; null when it has none.
    virtual CListFavoris* GetFavourites() = 0;
    // Adds the node of that access key (labels included) to the favourites.
    virtual void AddFavourite(const CString& accessKey) = 0;
};

// The panes that `window`'s parent offers; null when there is no parent or it offers none.
IHierarchyPanes* PanesOf(const CWnd* window);

} // namespace cnavi
