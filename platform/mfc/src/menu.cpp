// CMenu: the menu wrapper and its handle map.
#include "afxwin.h"
#include "handle_map.h"
#include "menu_lookup.h"
#include "safe_handles.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace mfc {

HandleMap& menuMap()
{
    static thread_local HandleMap map(
        [](HANDLE h) -> CObject* {
            CMenu* menu = new CMenu;
            menu->m_hMenu = static_cast<HMENU>(h);
            return menu;
        },
        [](CObject* o) { static_cast<CMenu*>(o)->m_hMenu = NULL; });
    return map;
}

CMenu* permanentPopupHolding(HMENU menu, UINT itemId)
{
    int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        HMENU popup = ::GetSubMenu(menu, i);
        if (popup == NULL) {
            if (::GetMenuItemID(menu, i) == itemId) return CMenu::FromHandlePermanent(menu);
        } else if (CMenu* found = permanentPopupHolding(popup, itemId)) {
            return found;
        }
    }
    return nullptr;
}

void deleteTemporaryObjects()
{
    windowMap().deleteTemporaries();
    dcMap().deleteTemporaries();
    gdiMap().deleteTemporaries();
    menuMap().deleteTemporaries();
    imageListMap().deleteTemporaries();
}

} // namespace mfc

using mfc::menuMap;

CMenu::~CMenu() { DestroyMenu(); }

HMENU CMenu::GetSafeHmenu() const { return reinterpret_cast<uintptr_t>(this) == 0 ? NULL : m_hMenu; }
CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) { return static_cast<CMenu*>(menuMap().fromHandle(hMenu)); }
CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu) { return static_cast<CMenu*>(menuMap().lookupPermanent(hMenu)); }
void PASCAL CMenu::DeleteTempMap() { menuMap().deleteTemporaries(); }

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == NULL || m_hMenu != NULL) return FALSE;
    m_hMenu = hMenu;
    menuMap().setPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != NULL && menuMap().lookupPermanent(hMenu) == this) menuMap().removePermanent(hMenu);
    m_hMenu = NULL;
    return hMenu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    return Attach(::LoadMenu(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName));
}
BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }
BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate) { return Attach(::LoadMenuIndirect(lpMenuTemplate)); }
BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == NULL) return FALSE;
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT f, UINT_PTR id, LPCTSTR item) { return ::AppendMenu(m_hMenu, f, id, item); }
BOOL CMenu::InsertMenu(UINT pos, UINT f, UINT_PTR id, LPCTSTR item) { return ::InsertMenu(m_hMenu, pos, f, id, item); }
BOOL CMenu::ModifyMenu(UINT pos, UINT f, UINT_PTR id, LPCTSTR item) { return ::ModifyMenu(m_hMenu, pos, f, id, item); }
BOOL CMenu::RemoveMenu(UINT pos, UINT f) { return ::RemoveMenu(m_hMenu, pos, f); }
BOOL CMenu::DeleteMenu(UINT pos, UINT f) { return ::DeleteMenu(m_hMenu, pos, f); }
UINT CMenu::EnableMenuItem(UINT id, UINT enable) { return ::EnableMenuItem(m_hMenu, id, enable); }
UINT CMenu::CheckMenuItem(UINT id, UINT check) { return UINT(::CheckMenuItem(m_hMenu, id, check)); }
BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags)
{
    return ::CheckMenuRadioItem(m_hMenu, first, last, item, flags);
}
BOOL CMenu::SetDefaultItem(UINT item, BOOL byPos) { return ::SetMenuDefaultItem(m_hMenu, item, byPos); }
UINT CMenu::GetDefaultItem(UINT flags, BOOL byPos) { return ::GetMenuDefaultItem(m_hMenu, byPos, flags); }
UINT CMenu::GetMenuItemCount() const { return UINT(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int pos) const { return ::GetMenuItemID(m_hMenu, pos); }
UINT CMenu::GetMenuState(UINT id, UINT flags) const { return ::GetMenuState(m_hMenu, id, flags); }
int CMenu::GetMenuString(UINT id, LPTSTR s, int n, UINT flags) const { return ::GetMenuString(m_hMenu, id, s, n, flags); }
int CMenu::GetMenuString(UINT id, CString& rString, UINT flags) const
{
    char text[256] = "";
    int length = ::GetMenuString(m_hMenu, id, text, int(sizeof text), flags);
    rString = text;
    return length;
}
BOOL CMenu::GetMenuItemInfo(UINT id, LPMENUITEMINFO info, BOOL byPos) { return ::GetMenuItemInfo(m_hMenu, id, byPos, info); }
CMenu* CMenu::GetSubMenu(int pos) const { return FromHandle(::GetSubMenu(m_hMenu, pos)); }
BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* pWnd, LPCRECT rect)
{
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, mfc::hwndOf(pWnd), rect);
}

// Owner-drawn items need a class of the program's that draws and measures them.
void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
