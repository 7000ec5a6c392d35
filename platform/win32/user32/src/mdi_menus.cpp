// The menus of an MDI frame: the list of children at the end of the window menu ("&1 Plan1",
// the active one checked), the maximised child's system menu first on the frame's bar and
// its minimise, restore and close buttons last, the switch to another frame menu, and the
// frame's caption with the maximised child's title.
#include "mdi_client.h"
#include "win32/user_language.h"

#include "frame_buttons.h"

namespace user32 {
namespace {

std::string childTitle(HWND window) {
    char text[512] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

} // namespace

void removeWindowList(MdiClientState& s) {
    if (s.listedIn && IsMenu(s.listedIn)) {
        for (UINT id : s.listedIds) DeleteMenu(s.listedIn, id, MF_BYCOMMAND);
        if (s.listedSeparator >= 0 && s.listedSeparator < GetMenuItemCount(s.listedIn) &&
            (GetMenuState(s.listedIn, UINT(s.listedSeparator), MF_BYPOSITION) & MF_SEPARATOR))
            DeleteMenu(s.listedIn, UINT(s.listedSeparator), MF_BYPOSITION);
    }
    s.listedIn = nullptr;
    s.listedIds.clear();
    s.listedSeparator = -1;
}

void refreshWindowMenu(MdiClientState& s) {
    removeWindowList(s);
    if (!s.windowMenu || !IsMenu(s.windowMenu)) return;
    s.listedIn = s.windowMenu;
    size_t shown = 0;
    for (HWND child : s.children) {
        if (!IsWindowVisible(child) || ++shown > kListedChildren) continue;
        if (s.listedIds.empty() && GetMenuItemCount(s.windowMenu) > 0) {
            s.listedSeparator = GetMenuItemCount(s.windowMenu);
            AppendMenu(s.windowMenu, MF_SEPARATOR, 0, nullptr);
        }
        UINT id = UINT(GetDlgCtrlID(child));
        std::string text = "&" + std::to_string(s.listedIds.size() + 1) + " " + childTitle(child);
        AppendMenu(s.windowMenu, MF_STRING | (child == s.active ? MF_CHECKED : MF_UNCHECKED), id, text.c_str());
        s.listedIds.push_back(id);
    }
    if (shown > kListedChildren) {
        UINT id = s.firstChildId + UINT(kListedChildren);
        AppendMenu(s.windowMenu, MF_STRING, id, win32UserLanguageText("&More Windows...", "&Autres fen\xEAtres..."));
        s.listedIds.push_back(id);
    }
}

// The system menu item shows the child's icon (the window in its data); the minimise
// button is greyed for a child without a minimise box, the close button while the child's
// system menu has its close command greyed.
void showMaximizedItems(MdiClientState& s, HWND child) {
    HMENU bar = GetMenu(s.frame);
    HMENU systemMenu = GetSystemMenu(child, FALSE);
    if (!bar || !systemMenu) return;
    InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP, reinterpret_cast<UINT_PTR>(systemMenu),
               reinterpret_cast<LPCSTR>(HBMMENU_SYSTEM));
    MENUITEMINFO data{};
    data.cbSize = sizeof data;
    data.fMask = MIIM_DATA;
    data.dwItemData = reinterpret_cast<ULONG_PTR>(child);
    SetMenuItemInfo(bar, 0, TRUE, &data);
    bool canMinimize = (GetWindowLong(child, GWL_STYLE) & WS_MINIMIZEBOX) != 0;
    UINT closeState = GetMenuState(systemMenu, SC_CLOSE, MF_BYCOMMAND);
    bool canClose = closeState == UINT(-1) || !(closeState & MF_GRAYED);
    AppendMenu(bar, MF_BITMAP | MF_RIGHTJUSTIFY | (canMinimize ? 0 : MF_GRAYED), SC_MINIMIZE,
               reinterpret_cast<LPCSTR>(canMinimize ? HBMMENU_MBAR_MINIMIZE : HBMMENU_MBAR_MINIMIZE_D));
    AppendMenu(bar, MF_BITMAP | MF_RIGHTJUSTIFY, SC_RESTORE, reinterpret_cast<LPCSTR>(HBMMENU_MBAR_RESTORE));
    AppendMenu(bar, MF_BITMAP | MF_RIGHTJUSTIFY | (canClose ? 0 : MF_GRAYED), SC_CLOSE,
               reinterpret_cast<LPCSTR>(canClose ? HBMMENU_MBAR_CLOSE : HBMMENU_MBAR_CLOSE_D));
    s.barWithItems = bar;
    DrawMenuBar(s.frame);
}

// The system menu is taken off the bar without being destroyed: it stays the child's.
void removeMaximizedItems(MdiClientState& s) {
    HMENU bar = s.barWithItems;
    s.barWithItems = nullptr;
    if (!bar || !IsMenu(bar)) return;
    HMENU systemMenu = s.maximized ? GetSystemMenu(s.maximized, FALSE) : nullptr;
    if (GetMenuItemCount(bar) > 0 && GetSubMenu(bar, 0) && GetSubMenu(bar, 0) == systemMenu)
        RemoveMenu(bar, 0, MF_BYPOSITION);
    for (int i = GetMenuItemCount(bar) - 1; i >= 0; --i) {
        UINT id = GetMenuItemID(bar, i);
        if ((id == SC_MINIMIZE || id == SC_RESTORE || id == SC_CLOSE) &&
            (GetMenuState(bar, UINT(i), MF_BYPOSITION) & MF_BITMAP))
            DeleteMenu(bar, UINT(i), MF_BYPOSITION);
    }
    if (GetMenu(s.frame) == bar) DrawMenuBar(s.frame);
}

HMENU setMdiMenus(MdiClientState& s, HMENU frameMenu, HMENU windowMenu) {
    HMENU before = GetMenu(s.frame);
    if ((frameMenu && !IsMenu(frameMenu)) || (windowMenu && !IsMenu(windowMenu))) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    bool newBar = frameMenu && frameMenu != before;
    if (newBar) removeMaximizedItems(s);
    removeWindowList(s);
    if (windowMenu) s.windowMenu = windowMenu;
    if (newBar) {
        SetMenu(s.frame, frameMenu);
        if (s.maximized) showMaximizedItems(s, s.maximized);
    }
    refreshWindowMenu(s);
    return before;
}

void updateFrameCaption(MdiClientState& s) {
    std::string text = s.frameText;
    if (s.maximized) {
        std::string child = childTitle(s.maximized);
        if (!child.empty()) text += " - [" + child + "]";
    }
    if (childTitle(s.frame) != text) DefWindowProc(s.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace user32
