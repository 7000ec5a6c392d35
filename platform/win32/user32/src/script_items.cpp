// The script player's items by text, asked through each control's own messages (the list
// box's, list view's, tree view's and tab control's) and the layer's menus.
#include "script_items.h"

#include "menu_window.h"
#include "menus.h"
#include "script_windows.h"

#include "win32/user.h"
// After the window calls, which the common controls' helpers use.
#include "win32/comctl_listview.h"
#include "win32/comctl_tab.h"
#include "win32/comctl_treeview.h"

#include <cctype>
#include <strings.h>

namespace user32 {
namespace {

// Bounds of the walks: far more than any window a script looks at holds.
constexpr int kMostItems = 100000;
constexpr int kTextMax = 512;

bool isClass(const std::string& cls, const char* name) { return !strcasecmp(cls.c_str(), name); }

// Whether the item's rectangle shows in the control's client area.
bool shown(HWND control, const RECT& r) {
    RECT client{}, inside{};
    GetClientRect(control, &client);
    return IntersectRect(&inside, &client, &r) != 0;
}

bool listLineRect(HWND list, const std::string& pattern, RECT& r, std::string& why) {
    if (scriptListHasNoTexts(list)) {
        why = "the list draws its lines and keeps no texts: name its line by number";
        return false;
    }
    const std::vector<std::string> lines = scriptListLines(list);
    const bool listView = isClass(scriptClassOf(list), WC_LISTVIEW);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string first = listView ? lines[i].substr(0, lines[i].find('\t')) : lines[i];
        if (!scriptTextMatches(pattern, first)) continue;
        if (listView) {
            r.left = LVIR_BOUNDS;
            if (!SendMessage(list, LVM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r))) continue;
        } else if (SendMessage(list, LB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r)) == LB_ERR) {
            continue;
        }
        if (shown(list, r)) return true;
        why = "the line is not shown (scrolled away)";
        return false;
    }
    why = "no line with that text";
    return false;
}

bool treeItemRect(HWND tree, const std::string& pattern, RECT& r, std::string& why) {
    HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
    std::string seen; // the items shown, for the reason
    for (int n = 0; item && n < kMostItems; ++n) {
        char text[kTextMax] = {};
        TVITEM record{};
        record.mask = TVIF_TEXT;
        record.hItem = item;
        record.pszText = text;
        record.cchTextMax = kTextMax;
        if (SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&record)) &&
            scriptTextMatches(pattern, text)) {
            *reinterpret_cast<HTREEITEM*>(&r) = item;
            if (SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)) && shown(tree, r)) return true;
            why = "the item is not shown (scrolled away)";
            return false;
        }
        if (seen.size() < 2000) seen += std::string(" | ") + text;
        item = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE,
                                                       reinterpret_cast<LPARAM>(item)));
    }
    why = "no item with that text among those shown (a collapsed branch hides its items)" + seen;
    return false;
}

bool tabRect(HWND tabs, const std::string& pattern, RECT& r, std::string& why) {
    const int count = int(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < std::min(count, kMostItems); ++i) {
        char text[kTextMax] = {};
        TCITEMA record{};
        record.mask = TCIF_TEXT;
        record.pszText = text;
        record.cchTextMax = kTextMax;
        if (!SendMessage(tabs, TCM_GETITEMA, WPARAM(i), reinterpret_cast<LPARAM>(&record)) ||
            !scriptTextMatches(pattern, scriptPlainLabel(text)))
            continue;
        if (SendMessage(tabs, TCM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r))) return true;
    }
    why = count > 0 ? "no tab with that text" : "the control has no items that a script can read";
    return false;
}

// The item of a menu matching the pattern: its position, -1 for none; `greyed` tells why.
int menuItemOf(HMENU menu, const std::string& pattern, bool& greyed) {
    Menu* m = findMenu(menu);
    for (size_t i = 0; m && i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        if ((item.type & MF_SEPARATOR) || !scriptTextMatches(pattern, scriptPlainLabel(item.text))) continue;
        greyed = (item.state & MFS_GRAYED) != 0;
        return int(i);
    }
    return -1;
}

} // namespace

bool scriptTextMatches(const std::string& pattern, const std::string& text, bool ignoreCase) {
    auto same = [ignoreCase](char a, char b) {
        return ignoreCase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                          : a == b;
    };
    // The classic walk with one point to come back to: the last '*' and where its run ends;
    // each character of the text is passed at most once per '*', so the walk is bounded.
    size_t p = 0, t = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && same(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string scriptPlainLabel(const std::string& label) {
    std::string plain;
    for (size_t i = 0; i < label.size() && label[i] != '\t'; ++i) {
        if (label[i] == '&' && i + 1 < label.size()) ++i;
        plain += label[i];
    }
    return plain;
}

bool scriptItemRect(HWND control, const std::string& pattern, RECT& client, std::string& why) {
    const std::string cls = scriptClassOf(control);
    if (isClass(cls, "ListBox") || isClass(cls, "ComboLBox") || isClass(cls, WC_LISTVIEW))
        return listLineRect(control, pattern, client, why);
    if (isClass(cls, WC_TREEVIEW)) return treeItemRect(control, pattern, client, why);
    // A tab control, or a window that draws its tabs and answers the tab control's queries.
    return tabRect(control, pattern, client, why);
}

bool scriptMenuItemRect(HWND current, const ScriptTarget& target, RECT& screen, std::string& why) {
    bool greyed = false;
    if (!target.barItem.empty()) {
        HWND top = current ? GetAncestor(current, GA_ROOT) : nullptr;
        Window* w = top ? findWindowQuiet(top) : nullptr;
        int index = w && w->menu ? menuItemOf(w->menu, target.barItem, greyed) : -1;
        std::vector<RECT> items = w ? menuBarItems(w) : std::vector<RECT>{};
        if (index < 0 || index >= int(items.size())) {
            why = w ? "no such item in the menu bar" : "no current window";
            return false;
        }
        RECT frame{};
        GetWindowRect(top, &frame);
        screen = items[size_t(index)];
        OffsetRect(&screen, frame.left, frame.top);
    } else {
        // The menu windows open, the last opened (the innermost) first.
        std::vector<HWND> all, menus;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND w, LPARAM list) -> BOOL {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(w);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&all));
        for (HWND m : all)
            if (IsWindowVisible(m) && isClass(scriptClassOf(m), "#32768")) menus.insert(menus.begin(), m);
        int index = -1;
        for (HWND m : menus)
            if ((index = menuItemOf(menuWindowMenu(m), target.menuItem, greyed)) >= 0) {
                screen = menuWindowItemRect(m, index);
                break;
            }
        if (index < 0) {
            why = menus.empty() ? "no menu is open" : "no such item in the open menus";
            for (HWND m : menus)
                if (Menu* shown = findMenu(menuWindowMenu(m)))
                    for (const MenuItem& item : shown->items) why += " | " + scriptPlainLabel(item.text);
            return false;
        }
    }
    if (greyed) why = "the menu item is greyed";
    return !greyed;
}

} // namespace user32
