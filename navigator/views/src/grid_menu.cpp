// The node grids' context menu and favourite renaming.
#include "grid_menu.h"

#include "cnavi/configur.h"
#include "cnavi/hierarchy_panes.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/program_start.h"
#include "cnavi/small_dialogs.h"

namespace cnavi {

namespace {

// Widths of the menu in pixels: the two resource libraries of the home market make it
// narrower.
const int kNarrowMenu = 134;
const int kWideMenu = 138;
const UINT kFavouritesName = 1085;
const UINT kLastChoicesName = 32782;

int MenuWidth(CConfigur* settings)
{
    CString resource;
    IniGetString(settings != nullptr ? settings->GetIniFile() : CString(), resource, "PARAM", "RESOURCE", "QCRCFR");
    return resource == "QCRFR" || resource == "QCRCFR" ? kNarrowMenu : kWideMenu;
}

} // namespace

DWORD GridNavigationMode(CWnd* grid)
{
    IHierarchyPanes* panes = PanesOf(grid);
    return panes != nullptr ? panes->GetNavigationMode() : 0;
}

CPoint SelectCellAtClick(CGridWnd* grid, CPoint point)
{
    if (point == CPoint(-1, -1) || grid->m_pView == nullptr) return point;
    CPoint screen = point;
    grid->ClientToScreen(&screen);
    CPoint inView = screen;
    grid->m_pView->ScreenToClient(&inView);
    const UINT rows = grid->GetRowCount(), cols = grid->GetColCount();
    for (UINT row = 1; row < rows; ++row)
        for (UINT col = 1; col < cols; ++col) {
            CRect cell;
            grid->GetCellRect(row, col, &cell);
            if (!cell.PtInRect(inView)) continue;
            grid->SetCurrentCell(row, col, FALSE);
            return screen;
        }
    return screen;
}

void TrackGridMenu(CWnd* grid, CWnd* view, CConfigur* settings, CPoint point, BOOL hasNode, BOOL retryRightAligned)
{
    CRect client;
    view->GetClientRect(&client);
    view->ClientToScreen(&client);
    if (point.x == -1 && point.y == -1) point = CPoint(client.left + 5, client.top + 5);
    const int width = MenuWidth(settings);
    if (client.right - width < point.x) point.x = client.right - width;

    const HINSTANCE library = NavigatorResources();
    const HMENU menu = library != nullptr ? ::LoadMenu(library, MAKEINTRESOURCE(kGridMenu)) : nullptr;
    if (menu == nullptr) return;
    const HMENU popup = ::GetSubMenu(menu, 0);
    if (popup != nullptr) {
        const DWORD mode = GridNavigationMode(grid);
        const bool admin = settings != nullptr && settings->IsAdmin() != 0;
        if (!admin || mode == DWORD(kModeSearch) || mode == DWORD(kModeFavorite)) ::DeleteMenu(popup, kGridAdmin, MF_BYCOMMAND);
        if (mode == DWORD(kModeFavorite)) {
            ::EnableMenuItem(popup, kGridAddFavourite, MF_BYCOMMAND | MF_GRAYED);
            if (!hasNode)
                for (UINT command : {kGridDeleteFavourite, kGridRenameFavourite, kGridOpen})
                    ::EnableMenuItem(popup, command, MF_BYCOMMAND | MF_GRAYED);
        } else {
            for (UINT command : {kGridDeleteFavourite, kGridRenameFavourite, kGridNewFavourite})
                ::DeleteMenu(popup, command, MF_BYCOMMAND);
        }
        if (!::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, grid->GetSafeHwnd(), nullptr) &&
            retryRightAligned)
            ::TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RIGHTALIGN, point.x, point.y, 0, grid->GetSafeHwnd(), nullptr);
    }
    ::DestroyMenu(menu);
}

BOOL RenameGridFavourite(CWnd* grid, int index, const CString& label)
{
    const CString favourites = LoadNavigatorString(kFavouritesName);
    const CString lastChoices = LoadNavigatorString(kLastChoicesName);
    CString name = label;
    for (;;) {
        CTextDialog dialog(grid);
        dialog.m_strText = name;
        if (dialog.DoModal() != IDOK) return FALSE;
        name = dialog.m_strText;
        // The two folders' names stay theirs.
        if (name == favourites || name == lastChoices) continue;
        IHierarchyPanes* panes = PanesOf(grid);
        return panes != nullptr && panes->RenameFavourite(index, name);
    }
}

BOOL DeleteGridFavourite(CWnd* grid, int index)
{
    IHierarchyPanes* panes = PanesOf(grid);
    return panes != nullptr && panes->DeleteFavourite(index);
}

BOOL AddGridFavourite(CWnd* grid)
{
    IHierarchyPanes* panes = PanesOf(grid);
    return panes != nullptr && panes->AddNewFavourite();
}

} // namespace cnavi
