// Menus and their items: creation, the item calls by command or position, states, the
// system menu, and the menu bar of a window.
#include "menus.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "handle_table.h"
#include "win32/user_language.h"
#include "window_handles.h"

namespace user32 {
namespace {

std::mutex menuLock;
kernel32::HandleTable<Menu*>& menuTable() {
    static auto* table = new kernel32::HandleTable<Menu*>(kMenuHandleKind);
    return *table;
}

HMENU menuHandleOf(uint32_t value) { return reinterpret_cast<HMENU>(kernel32::pointerHandleOf(value)); }

bool isPopupFlag(UINT flags) { return (flags & MF_POPUP) != 0; }

// An item as the MF_ flags of AppendMenu, InsertMenu and ModifyMenu describe it.
bool itemFromFlags(UINT flags, UINT_PTR idOrPopup, LPCSTR text, MenuItem& item) {
    item.type = flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY);
    item.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
    if (isPopupFlag(flags)) {
        item.submenu = reinterpret_cast<HMENU>(idOrPopup);
        if (!findMenu(item.submenu)) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return false;
        }
        findMenu(item.submenu)->popup = true;
        item.id = UINT(idOrPopup);
    } else {
        item.id = UINT(idOrPopup);
        item.submenu = nullptr;
    }
    if (flags & MF_BITMAP) item.bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(text));
    else if (flags & MF_OWNERDRAW) item.data = reinterpret_cast<ULONG_PTR>(text);
    else if (!(flags & MF_SEPARATOR)) item.text = text ? text : "";
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && !text) item.type |= MF_SEPARATOR;
    return true;
}

// A changed bar is painted with the frame at the next paint, not at once: a program that
// greys its commands one by one would otherwise repaint the whole frame for each of them.
void redrawBar(HMENU menu) {
    Menu* m = findMenu(menu);
    if (!m || !m->window || m->system) return;
    if (Window* w = findWindow(m->window)) invalidateFrame(w);
}

void destroyTree(HMENU handle) {
    Menu* m = findMenu(handle);
    if (!m) return;
    for (MenuItem& item : m->items)
        if (item.submenu) destroyTree(item.submenu);
    {
        std::lock_guard<std::mutex> guard(menuLock);
        menuTable().remove(kernel32::tableHandleOf(handle));
    }
    delete m;
}

// The window menu's items in the user's language, worded as the English and French systems
// word them. An MDI child closes with Ctrl+F4 and offers the next child (Ctrl+F6), which its
// default procedure runs.
HMENU makeSystemMenu(HWND window, bool mdiChild) {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, SC_RESTORE, win32UserLanguageText("&Restore", "&Restauration"));
    AppendMenu(menu, MF_STRING, SC_MOVE, win32UserLanguageText("&Move", "&D\xE9placement"));
    AppendMenu(menu, MF_STRING, SC_SIZE, win32UserLanguageText("&Size", "&Taille"));
    AppendMenu(menu, MF_STRING, SC_MINIMIZE, win32UserLanguageText("Mi&nimize", "R\xE9" "d&uction"));
    AppendMenu(menu, MF_STRING, SC_MAXIMIZE, win32UserLanguageText("Ma&ximize", "A&grandissement"));
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_DEFAULT, SC_CLOSE,
               mdiChild ? win32UserLanguageText("&Close\tCtrl+F4", "&Fermer\tCtrl+F4")
                        : win32UserLanguageText("&Close\tAlt+F4", "&Fermer\tAlt+F4"));
    if (mdiChild) {
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING, SC_NEXTWINDOW, win32UserLanguageText("Ne&xt\tCtrl+F6", "Suiva&nt\tCtrl+F6"));
    }
    Menu* m = findMenu(menu);
    m->system = true;
    m->window = window;
    return menu;
}

} // namespace

Menu* findMenu(HMENU menu) {
    std::lock_guard<std::mutex> guard(menuLock);
    Menu** found = menuTable().find(kernel32::tableHandleOf(menu));
    return found ? *found : nullptr;
}

HMENU addMenu(Menu* menu) {
    std::lock_guard<std::mutex> guard(menuLock);
    return menuHandleOf(menuTable().add(menu));
}

MenuItem* menuItemOf(HMENU handle, UINT item, UINT flags, HMENU* owner, int* position) {
    Menu* m = findMenu(handle);
    if (!m) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return nullptr;
        if (owner) *owner = handle;
        if (position) *position = int(item);
        return &m->items[item];
    }
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        if (it.submenu) {
            if (MenuItem* inner = menuItemOf(it.submenu, item, flags, owner, position)) return inner;
            if (reinterpret_cast<UINT_PTR>(it.submenu) != item) continue;
        } else if (it.id != item || (it.type & MF_SEPARATOR)) {
            continue;
        }
        if (owner) *owner = handle;
        if (position) *position = int(i);
        return &it;
    }
    return nullptr;
}

char mnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return lowerLetter(text[i + 1]);
    }
    return 0;
}

char lowerLetter(char c) {
    // The code page's own case rule, so that an accented mnemonic ("&Ç") matches its key.
    char one[1] = {c};
    CharLowerBuff(one, 1);
    return one[0];
}

UINT menuSelectFlags(const MenuItem& item, bool system) {
    UINT flags = (item.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) | MF_HILITE;
    if (item.submenu) flags |= MF_POPUP;
    if (item.type & MF_SEPARATOR) flags |= MF_SEPARATOR;
    if (system) flags |= MF_SYSMENU;
    return flags;
}

void destroyWindowMenus(Window* w) {
    if (w->menu && !isChild(w)) destroyTree(w->menu);
    if (w->systemMenu) destroyTree(w->systemMenu);
    w->menu = w->systemMenu = nullptr;
}

void enableSystemMenuItems(HMENU menu) {
    Menu* m = findMenu(menu);
    Window* w = m && m->system ? findWindow(m->window) : nullptr;
    if (!w) return;
    const bool minimized = (w->style & WS_MINIMIZE) != 0, maximized = (w->style & WS_MAXIMIZE) != 0;
    const auto enable = [menu](UINT command, bool on) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    enable(SC_RESTORE, minimized || maximized);
    enable(SC_MOVE, !maximized);
    enable(SC_SIZE, !minimized && !maximized && (w->style & WS_THICKFRAME));
    enable(SC_MINIMIZE, !minimized && (w->style & WS_MINIMIZEBOX));
    enable(SC_MAXIMIZE, !maximized && (w->style & WS_MAXIMIZEBOX));
}

} // namespace user32

using namespace user32;

HMENU WINAPI CreateMenu(void) { return addMenu(new Menu); }

HMENU WINAPI CreatePopupMenu(void) {
    auto* m = new Menu;
    m->popup = true;
    return addMenu(m);
}

BOOL WINAPI DestroyMenu(HMENU menu) {
    if (!findMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    destroyTree(menu);
    return TRUE;
}

BOOL WINAPI IsMenu(HMENU menu) { return findMenu(menu) != nullptr; }

BOOL WINAPI InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    Menu* m = findMenu(menu);
    if (!m) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    MenuItem item;
    if (!itemFromFlags(flags, idOrPopup, text, item)) return FALSE;
    Menu* target = m;
    size_t at = m->items.size();
    if (flags & MF_BYPOSITION) {
        if (position < m->items.size()) at = position;
    } else {
        HMENU owner = nullptr;
        int index = -1;
        if (menuItemOf(menu, position, MF_BYCOMMAND, &owner, &index)) {
            target = findMenu(owner);
            at = size_t(index);
        }
    }
    target->items.insert(target->items.begin() + long(at), item);
    redrawBar(menu);
    return TRUE;
}

BOOL WINAPI AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    return InsertMenu(menu, UINT(-1), (flags & ~MF_BYCOMMAND) | MF_BYPOSITION, idOrPopup, text);
}

BOOL WINAPI ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    MenuItem* item = menuItemOf(menu, position, flags);
    if (!item) return FALSE;
    MenuItem changed;
    if (!itemFromFlags(flags, idOrPopup, text, changed)) return FALSE;
    // Replacing a popup item: the old submenu is destroyed, as Windows does.
    if (item->submenu && item->submenu != changed.submenu) DestroyMenu(item->submenu);
    *item = changed;
    redrawBar(menu);
    return TRUE;
}

BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) {
    HMENU owner = nullptr;
    int index = -1;
    if (!menuItemOf(menu, position, flags, &owner, &index)) return FALSE;
    Menu* m = findMenu(owner);
    m->items.erase(m->items.begin() + index);
    redrawBar(menu);
    return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) {
    MenuItem* item = menuItemOf(menu, position, flags);
    if (!item) return FALSE;
    HMENU submenu = item->submenu;
    if (!RemoveMenu(menu, position, flags)) return FALSE;
    if (submenu) DestroyMenu(submenu);
    return TRUE;
}

UINT WINAPI EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    MenuItem* it = menuItemOf(menu, item, enable);
    if (!it) return UINT(-1);
    // One of the three documented answers: an item with both bits (MFS_GRAYED) was greyed.
    UINT old = (it->state & MF_GRAYED) ? MF_GRAYED : (it->state & MF_DISABLED) ? MF_DISABLED : MF_ENABLED;
    it->state = (it->state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    redrawBar(menu);
    return old;
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT item, UINT check) {
    MenuItem* it = menuItemOf(menu, item, check);
    if (!it) return DWORD(-1);
    DWORD old = it->state & MF_CHECKED;
    it->state = (it->state & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    HMENU owner = nullptr;
    int from = -1, to = -1, on = -1;
    if (!menuItemOf(menu, first, flags, &owner, &from) || !menuItemOf(menu, last, flags, nullptr, &to) ||
        !menuItemOf(menu, check, flags, nullptr, &on))
        return FALSE;
    Menu* m = findMenu(owner);
    for (int i = std::min(from, to); i <= std::max(from, to) && i < int(m->items.size()); ++i) {
        MenuItem& it = m->items[size_t(i)];
        it.state &= ~MF_CHECKED;
        if (i == on) {
            it.state |= MF_CHECKED;
            it.type |= MFT_RADIOCHECK;
        }
    }
    return TRUE;
}

BOOL WINAPI HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT hilite) {
    MenuItem* it = menuItemOf(menu, item, hilite);
    if (!it) return FALSE;
    it->state = (it->state & ~MF_HILITE) | (hilite & MF_HILITE);
    if (window) DrawMenuBar(window);
    return TRUE;
}

UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = menuItemOf(menu, item, flags);
    if (!it) return UINT(-1);
    UINT state = it->state | (it->type & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK));
    if (it->submenu) {
        Menu* sub = findMenu(it->submenu);
        return (sub ? UINT(sub->items.size()) << 8 : 0) | (state & 0xFF) | MF_POPUP;
    }
    return state;
}

int WINAPI GetMenuString(HMENU menu, UINT item, LPSTR text, int size, UINT flags) {
    MenuItem* it = menuItemOf(menu, item, flags);
    if (!it) return 0;
    if (!text || size <= 0) return int(it->text.size());
    int n = 0;
    copyText(it->text, text, size, &n);
    return n;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
    MenuItem* it = menuItemOf(menu, UINT(position), MF_BYPOSITION);
    if (!it || it->submenu) return UINT(-1);
    return it->id;
}

int WINAPI GetMenuItemCount(HMENU menu) {
    Menu* m = findMenu(menu);
    if (!m) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return -1;
    }
    return int(m->items.size());
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
    MenuItem* it = menuItemOf(menu, UINT(position), MF_BYPOSITION);
    return it ? it->submenu : nullptr;
}

UINT WINAPI GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT) {
    Menu* m = findMenu(menu);
    if (!m) return UINT(-1);
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].state & MF_DEFAULT) return byPosition ? UINT(i) : m->items[i].id;
    return UINT(-1);
}

BOOL WINAPI SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition) {
    Menu* m = findMenu(menu);
    if (!m) return FALSE;
    for (MenuItem& it : m->items) it.state &= ~MF_DEFAULT;
    if (item == UINT(-1)) return TRUE;
    MenuItem* it = menuItemOf(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it) return FALSE;
    it->state |= MF_DEFAULT;
    return TRUE;
}

BOOL WINAPI InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info) {
    if (!info) return FALSE;
    UINT flags = (byPosition ? MF_BYPOSITION : MF_BYCOMMAND) | ((info->fMask & MIIM_SUBMENU) && info->hSubMenu ? MF_POPUP : 0);
    if (info->fMask & MIIM_TYPE) flags |= info->fType & ~MFT_STRING;
    if (info->fMask & MIIM_STATE) flags |= info->fState;
    UINT_PTR id = (flags & MF_POPUP) ? reinterpret_cast<UINT_PTR>(info->hSubMenu) : info->wID;
    LPCSTR text = (info->fMask & MIIM_TYPE) ? info->dwTypeData : "";
    if (!InsertMenu(menu, item, flags, id, text)) return FALSE;
    // The item id and data, which InsertMenu has no room for.
    Menu* m = findMenu(menu);
    size_t at = byPosition ? std::min<size_t>(item, m->items.size() - 1) : 0;
    MenuItem* added = byPosition ? &m->items[at] : menuItemOf(menu, UINT(id), MF_BYCOMMAND);
    if (added) {
        if (info->fMask & MIIM_ID) added->id = info->wID;
        if (info->fMask & MIIM_DATA) added->data = info->dwItemData;
    }
    return TRUE;
}

BOOL WINAPI GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFO info) {
    MenuItem* it = menuItemOf(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it || !info) return FALSE;
    if (info->fMask & MIIM_STATE) info->fState = it->state;
    if (info->fMask & MIIM_ID) info->wID = it->id;
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = it->submenu;
    if (info->fMask & MIIM_DATA) info->dwItemData = it->data;
    if (info->fMask & MIIM_TYPE) {
        info->fType = it->type;
        if (info->dwTypeData && info->cch > 0) {
            int n = 0;
            copyText(it->text, info->dwTypeData, int(info->cch), &n);
            info->cch = UINT(n);
        } else {
            info->cch = UINT(it->text.size());
        }
    }
    return TRUE;
}

BOOL WINAPI SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info) {
    MenuItem* it = menuItemOf(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it || !info) return FALSE;
    if (info->fMask & MIIM_STATE) it->state = info->fState;
    if (info->fMask & MIIM_ID) it->id = info->wID;
    if (info->fMask & MIIM_SUBMENU) it->submenu = info->hSubMenu;
    if (info->fMask & MIIM_DATA) it->data = info->dwItemData;
    if (info->fMask & MIIM_TYPE) {
        it->type = info->fType;
        if (!(info->fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)))
            it->text = info->dwTypeData ? info->dwTypeData : "";
    }
    redrawBar(menu);
    return TRUE;
}

HMENU WINAPI GetSystemMenu(HWND window, BOOL revert) {
    Window* w = findWindow(window);
    if (!w) return nullptr;
    if (revert) {
        if (w->systemMenu) DestroyMenu(w->systemMenu);
        w->systemMenu = nullptr;
        return nullptr;
    }
    if (!(w->style & WS_SYSMENU) && !w->systemMenu) return nullptr;
    if (!w->systemMenu) w->systemMenu = makeSystemMenu(window, (w->exStyle & WS_EX_MDICHILD) != 0);
    return w->systemMenu;
}

HMENU WINAPI GetMenu(HWND window) {
    Window* w = findWindow(window);
    return w && !isChild(w) ? w->menu : nullptr;
}

BOOL WINAPI SetMenu(HWND window, HMENU menu) {
    Window* w = findWindow(window);
    if (!w || isChild(w)) return FALSE;
    Menu* m = menu ? findMenu(menu) : nullptr;
    if (menu && !m) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (Menu* old = findMenu(w->menu); old && old->window == window) old->window = nullptr;
    w->menu = menu;
    if (m) m->window = window;
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL WINAPI DrawMenuBar(HWND window) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    if (isVisibleOnScreen(w)) paintFrame(w);
    return TRUE;
}
