// The node grids' context menu and its commands.
#include "cnavi/node_grid.h"

#include "cnavi/configur.h"
#include "cnavi/hierarchy_panes.h"
#include "cnavi/mm_node.h"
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

BEGIN_MESSAGE_MAP(CNodeGrid, CGrilleConfig)
    ON_WM_PARENTNOTIFY()
    ON_COMMAND(CNodeGrid::kOpen, OnOpen)
    ON_COMMAND(CNodeGrid::kAddFavourite, OnAddFavourite)
    ON_COMMAND(CNodeGrid::kAdmin, OnAdmin)
    ON_COMMAND(CNodeGrid::kRenameFavourite, OnRenameFavourite)
    ON_COMMAND(CNodeGrid::kNewFavourite, OnNewFavourite)
    ON_COMMAND(CNodeGrid::kDeleteFavourite, OnDeleteFavourite)
END_MESSAGE_MAP()

void CNodeGrid::SetMenuSettings(CConfigur* settings, BOOL retryRightAligned)
{
    m_pMenuSettings = settings;
    m_bRetryRightAligned = retryRightAligned;
}

CMMNode* CNodeGrid::GetCurrentItem()
{
    const int index = CurrentNodeIndex();
    return index >= 0 ? NodeAt(index) : nullptr;
}

CPoint CNodeGrid::SelectCellAtClick(CPoint point)
{
    if (point == CPoint(-1, -1)) return point;
    CPoint screen = point;
    ClientToScreen(&screen);
    // The click comes in the grid window's coordinates, the cells in its view's.
    CPoint inView = screen;
    m_pView->ScreenToClient(&inView);
    const UINT rows = GetRowCount(), cols = GetColCount();
    for (UINT row = 1; row < rows; ++row)
        for (UINT col = 1; col < cols; ++col) {
            CRect cell;
            GetCellRect(row, col, &cell);
            if (!cell.PtInRect(inView)) continue;
            SetCurrentCell(row, col, FALSE);
            return screen;
        }
    return screen;
}

void CNodeGrid::TrackMenu(CPoint point)
{
    CRect client;
    m_pView->GetClientRect(&client);
    m_pView->ClientToScreen(&client);
    if (point == CPoint(-1, -1)) point = CPoint(client.left + 5, client.top + 5);
    const int width = MenuWidth(m_pMenuSettings);
    if (client.right - width < point.x) point.x = client.right - width;

    const HINSTANCE library = NavigatorResources();
    const HMENU menu = library != nullptr ? ::LoadMenu(library, MAKEINTRESOURCE(kMenu)) : nullptr;
    if (menu == nullptr) return;
    if (const HMENU popup = ::GetSubMenu(menu, 0)) {
        IHierarchyPanes* panes = PanesOf(this);
        const DWORD mode = panes != nullptr ? panes->GetNavigationMode() : 0;
        const bool admin = m_pMenuSettings != nullptr && m_pMenuSettings->IsAdmin() != 0;
        if (!admin || mode == DWORD(kModeSearch) || mode == DWORD(kModeFavorite))
            ::DeleteMenu(popup, kAdmin, MF_BYCOMMAND);
        if (mode == DWORD(kModeFavorite)) {
            ::EnableMenuItem(popup, kAddFavourite, MF_BYCOMMAND | MF_GRAYED);
            if (CurrentNodeIndex() < 0)
                for (UINT command : {kDeleteFavourite, kRenameFavourite, kOpen})
                    ::EnableMenuItem(popup, command, MF_BYCOMMAND | MF_GRAYED);
        } else {
            for (UINT command : {kDeleteFavourite, kRenameFavourite, kNewFavourite})
                ::DeleteMenu(popup, command, MF_BYCOMMAND);
        }
        if (!::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr) && m_bRetryRightAligned)
            ::TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RIGHTALIGN, point.x, point.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menu);
}

void CNodeGrid::OnParentNotify(UINT message, LPARAM lParam)
{
    if (LOWORD(message) != WM_RBUTTONDOWN || m_pView == nullptr) return;
    m_lastClick = CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
    TrackMenu(SelectCellAtClick(m_lastClick));
}

void CNodeGrid::OnOpen() { SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0); }

void CNodeGrid::OnAddFavourite()
{
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, kAddFavourite);
}

void CNodeGrid::OnAdmin()
{
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, kAdmin);
}

void CNodeGrid::OnRenameFavourite()
{
    const int index = CurrentNodeIndex();
    const CMMNode* node = index >= 0 ? NodeAt(index) : nullptr;
    if (node != nullptr) {
        const CString favourites = LoadNavigatorString(kFavouritesName);
        const CString lastChoices = LoadNavigatorString(kLastChoicesName);
        CString name;
        node->GetLabel(name);
        for (;;) {
            CTextDialog dialog(this);
            dialog.m_strText = name;
            if (dialog.DoModal() != IDOK) break;
            name = dialog.m_strText;
            // The two folders' names stay theirs.
            if (name == favourites || name == lastChoices) continue;
            if (IHierarchyPanes* panes = PanesOf(this)) panes->RenameFavourite(index, name);
            break;
        }
    }
    Invalidate(TRUE);
}

void CNodeGrid::OnNewFavourite()
{
    const int count = NodeCount();
    if (IHierarchyPanes* panes = PanesOf(this)) panes->AddNewFavourite();
    ShowNewNode(count + 1);
    OnRenameFavourite();
}

void CNodeGrid::OnDeleteFavourite()
{
    const int index = CurrentNodeIndex();
    IHierarchyPanes* panes = PanesOf(this);
    if (index >= 0 && panes != nullptr) panes->DeleteFavourite(index);
}

} // namespace cnavi
