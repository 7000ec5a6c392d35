// A parent window for the grids: records the registered cell changes its grids report and
// the commands they send, and answers their other registered questions with nothing.
#pragma once

#include <afxwin.h>

#include <widgetry/grid_view.h>
#include <widgetry/grid_wnd.h>

#include <string>
#include <vector>

class GridParent : public CWnd {
public:
    struct CellChange {
        UINT row, col;
        std::string text;
    };
    std::vector<CellChange> changes;
    std::vector<UINT> commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == GridCellChangeMessage()) {
            const GRIDCELLMSG* cell = reinterpret_cast<const GRIDCELLMSG*>(lParam);
            changes.push_back(CellChange{cell->wRow, cell->wCol, cell->szText});
            return 0;
        }
        if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
