// The favourites tree towards the user: clicks (a slow second click on the selected line
// renames it), double clicks, the context menu and its commands.
#include "cnavi/list_favoris.h"

#include "cnavi/hier_lines.h"
#include "cnavi/program_start.h"
#include "navres_favourites_ids.h"
#include "navres_hierarchy_ids.h"

BEGIN_MESSAGE_MAP(CListFavoris, CListHier)
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_COMMAND(ID_NAV_TREE_EXPAND, OnExpandSelected)
    ON_COMMAND(ID_NAV_TREE_EXPAND_ALL, OnExpandAll)
    ON_COMMAND(ID_NAV_TREE_COLLAPSE, OnCollapseSelected)
    ON_COMMAND(ID_NAV_DELETE, OnDeleteSelected)
    ON_COMMAND(ID_NAV_RENAME, OnRenameSelected)
    ON_COMMAND(ID_NAV_NEW_FOLDER, OnNewFolder)
END_MESSAGE_MAP()

namespace {
// The double-click time of WIN.INI when it names none.
constexpr int kDefaultDoubleClickTime = 550;
} // namespace

void CListFavoris::OnLButtonDown(UINT flags, CPoint point)
{
    const int before = cnavi::SelectedKey(*this);
    if (before >= 0) m_nCurrentFolder = GetEntry(before) != nullptr ? GetItemInfo(LHQ_PARENT, before) : before;
    const int expanded = before >= 0 ? GetItemInfo(LHQ_EXPANDED, before) : -1;
    CListHier::OnLButtonDown(flags, point);
    const int after = cnavi::SelectedKey(*this);
    m_bClickOnSelection = before >= 0 && after == before && GetItemInfo(LHQ_EXPANDED, after) == expanded;
    UpdateCommandState(GetCurSel());
}

void CListFavoris::OnLButtonUp(UINT flags, CPoint point)
{
    CListHier::OnLButtonUp(flags, point);
    if (m_bClickOnSelection) {
        m_bDoubleClick = FALSE;
        SetTimer(kRenameTimer, ::GetProfileInt("windows", "DoubleClickSpeed", kDefaultDoubleClickTime), nullptr);
    }
    NotifySelection(FALSE);
}

void CListFavoris::OnLButtonDblClk(UINT flags, CPoint point)
{
    m_bClickOnSelection = FALSE;
    m_bDoubleClick = TRUE;
    CListHier::OnLButtonDblClk(flags, point);
    NotifySelection(TRUE);
}

// A click on the selected line that no second click follows within the double-click time
// renames it.
void CListFavoris::OnTimer(UINT id)
{
    if (id != kRenameTimer) return;
    KillTimer(kRenameTimer);
    const BOOL rename = !m_bDoubleClick && m_bClickOnSelection;
    m_bClickOnSelection = m_bDoubleClick = FALSE;
    if (rename) RenameSelected();
}

void CListFavoris::OnRButtonDown(UINT flags, CPoint point)
{
    CListHier::OnRButtonDown(flags, point);
    const int line = LineFromPoint(point.x, point.y);
    if (line >= 0) SetCurLine(line);
    else SetCurSel(-1);
    UpdateCommandState(line);
    NotifySelection(FALSE);
    HINSTANCE resources = cnavi::NavigatorResources();
    HMENU menu = resources != nullptr ? ::LoadMenu(resources, MAKEINTRESOURCE(IDM_NAV_FAVOURITES)) : nullptr;
    if (menu == nullptr) return;
    HMENU popup = ::GetSubMenu(menu, 0);
    ::EnableMenuItem(popup, ID_NAV_DELETE, MF_BYCOMMAND | (m_bCanDelete ? MF_ENABLED : MF_GRAYED));
    ::EnableMenuItem(popup, ID_NAV_TREE_EXPAND, MF_BYCOMMAND | (m_bIsFolder ? MF_ENABLED : MF_GRAYED));
    ::EnableMenuItem(popup, ID_NAV_TREE_COLLAPSE, MF_BYCOMMAND | (m_bIsFolder ? MF_GRAYED : MF_ENABLED));
    // A menu asked for from the keyboard opens just inside the list's corner.
    CPoint at = point.x == -1 && point.y == -1 ? CPoint(5, 5) : point;
    ClientToScreen(&at);
    ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, at.x, at.y, 0, GetSafeHwnd(), nullptr);
    ::DestroyMenu(menu);
}
