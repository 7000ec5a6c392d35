// The script player's eyes: finding its thread's windows by class, caption and control id,
// and the points and texts of its targets, through the ordinary window calls.
#include "script_windows.h"

#include "script_items.h"

#include "win32/user.h"
#include "win32/msgbox.h"
// After the window calls, which the list view's helpers use.
#include "win32/comctl_listview.h"
#include "win32/comctl_statusbar.h"

#include <cstring>
#include <strings.h>

namespace user32 {
namespace {

BOOL CALLBACK collect(HWND w, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(w);
    return TRUE;
}

std::vector<HWND> threadWindows() {
    std::vector<HWND> tops, all;
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&tops));
    for (HWND top : tops)
        if (IsWindowVisible(top)) all.push_back(top);
    for (HWND top : tops) {
        if (!IsWindowVisible(top)) continue;
        std::vector<HWND> children;
        EnumChildWindows(top, collect, reinterpret_cast<LPARAM>(&children));
        for (HWND c : children)
            if (IsWindowVisible(c)) all.push_back(c);
    }
    return all;
}

bool lineRect(HWND list, int line, RECT& r) {
    std::string cls = scriptClassOf(list);
    if (!strcasecmp(cls.c_str(), "ListBox") || !strcasecmp(cls.c_str(), "ComboLBox"))
        return int(SendMessage(list, LB_GETCOUNT, 0, 0)) > line &&
               SendMessage(list, LB_GETITEMRECT, WPARAM(line), reinterpret_cast<LPARAM>(&r)) != LB_ERR;
    if (!strcasecmp(cls.c_str(), WC_LISTVIEW)) {
        r.left = LVIR_BOUNDS;
        return ListView_GetItemCount(list) > line &&
               SendMessage(list, LVM_GETITEMRECT, WPARAM(line), reinterpret_cast<LPARAM>(&r)) != 0;
    }
    return false;
}

} // namespace

std::string scriptClassOf(HWND w) {
    char name[256] = {};
    GetClassName(w, name, sizeof name);
    return name;
}

HWND findScriptWindow(bool byClass, const std::string& pattern) {
    for (HWND w : threadWindows())
        if (scriptTextMatches(pattern, byClass ? scriptClassOf(w) : scriptWindowText(w), byClass)) return w;
    return nullptr;
}

std::vector<HWND> findScriptControls(HWND in, int id) {
    std::vector<HWND> children, found;
    EnumChildWindows(in, collect, reinterpret_cast<LPARAM>(&children));
    for (HWND c : children)
        if (GetDlgCtrlID(c) == id && IsWindowVisible(c) && IsWindowEnabled(c)) found.push_back(c);
    return found;
}

HWND findScriptControl(HWND in, int id) {
    std::vector<HWND> found = findScriptControls(in, id);
    return found.empty() ? nullptr : found.front();
}

HWND findScriptControlByText(HWND in, const std::string& pattern) {
    std::vector<HWND> children;
    EnumChildWindows(in, collect, reinterpret_cast<LPARAM>(&children));
    for (HWND c : children)
        if (IsWindowVisible(c) && IsWindowEnabled(c) && scriptTextMatches(pattern, scriptPlainLabel(scriptWindowText(c))))
            return c;
    return nullptr;
}

HWND scriptTargetWindow(HWND current, const ScriptTarget& target) {
    if (!current || !IsWindow(current)) return nullptr;
    if (!target.caption.empty()) return findScriptControlByText(current, target.caption);
    return target.controlId < 0 ? current : findScriptControl(current, target.controlId);
}

bool scriptTargetPoint(HWND current, const ScriptTarget& target, POINT& screen, std::string& why) {
    if (!target.barItem.empty() || !target.menuItem.empty()) {
        RECT item{};
        if (!scriptMenuItemRect(current, target, item, why)) return false;
        screen = POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        return true;
    }
    HWND w = scriptTargetWindow(current, target);
    if (!w) {
        why = !current || !IsWindow(current) ? std::string("no current window")
              : target.caption.empty()       ? "no visible, enabled control " + std::to_string(target.controlId)
                                             : "no visible, enabled control \"" + target.caption + "\"";
        return false;
    }
    RECT r{};
    GetClientRect(w, &r);
    if (target.line >= 0 && !lineRect(w, target.line, r)) {
        why = "no line " + std::to_string(target.line) + " in the list";
        return false;
    }
    if (!target.item.empty()) {
        // Controls nested with one id (a splitter and its first pane): the one with the item.
        std::vector<HWND> candidates =
            target.controlId < 0 || !target.caption.empty() ? std::vector<HWND>{w} : findScriptControls(current, target.controlId);
        bool found = false;
        for (HWND c : candidates)
            if ((found = scriptItemRect(c, target.item, r, why))) {
                w = c;
                break;
            }
        if (!found) {
            why = "\"" + target.item + "\": " + why;
            return false;
        }
    }
    POINT p = target.hasPoint ? POINT{r.left + target.point.x, r.top + target.point.y}
                              : POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(w, &p);
    screen = p;
    return true;
}

std::string scriptWindowText(HWND window) {
    int n = GetWindowTextLength(window);
    if (n <= 0) return {};
    std::string text(size_t(n) + 1, '\0');
    text.resize(size_t(std::max(0, GetWindowText(window, text.data(), n + 1))));
    return text;
}

bool scriptListHasNoTexts(HWND list) {
    std::string cls = scriptClassOf(list);
    if (strcasecmp(cls.c_str(), "ListBox") && strcasecmp(cls.c_str(), "ComboLBox")) return false;
    const LONG style = GetWindowLong(list, GWL_STYLE);
    return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) && !(style & LBS_HASSTRINGS);
}

std::vector<std::string> scriptListLines(HWND list) {
    std::vector<std::string> lines;
    std::string cls = scriptClassOf(list);
    if (scriptListHasNoTexts(list)) {
        lines.resize(size_t(std::max(0, int(SendMessage(list, LB_GETCOUNT, 0, 0)))));
    } else if (!strcasecmp(cls.c_str(), "ListBox") || !strcasecmp(cls.c_str(), "ComboLBox")) {
        int count = int(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            LRESULT n = SendMessage(list, LB_GETTEXTLEN, WPARAM(i), 0);
            std::string text(n > 0 ? size_t(n) + 1 : 1, '\0');
            if (n > 0) SendMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
            text.resize(text.find('\0'));
            lines.push_back(text);
        }
    } else if (!strcasecmp(cls.c_str(), WC_LISTVIEW)) {
        HWND header = ListView_GetHeader(list);
        int columns = header ? int(SendMessage(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
        for (int i = 0, count = ListView_GetItemCount(list); i < count; ++i) {
            std::string line;
            for (int c = 0; c < std::max(1, columns); ++c) {
                char cell[512] = {};
                ListView_GetItemText(list, i, c, cell, sizeof cell);
                line += (c ? "\t" : "") + std::string(cell);
            }
            lines.push_back(line);
        }
    } else if (!strcasecmp(cls.c_str(), STATUSCLASSNAME) || !strncmp(cls.c_str(), "Afx:", 4)) {
        // A status bar's parts, from the left: the message, then the indicators. The class
        // library's own status bar paints itself and answers the control's queries; its
        // other windows answer none (no parts).
        const int count = std::min(int(SendMessage(list, SB_GETPARTS, 0, 0)), 256);
        for (int i = 0; i < count; ++i) {
            const size_t n = LOWORD(SendMessage(list, SB_GETTEXTLENGTHA, WPARAM(i), 0));
            std::string text(n + 1, '\0');
            SendMessage(list, SB_GETTEXTA, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
            text.resize(text.find('\0'));
            lines.push_back(text);
        }
    }
    return lines;
}

std::string describeScriptScreen() {
    HWND active = GetActiveWindow();
    if (!active) return "no active window";
    std::string out = "active window " + scriptClassOf(active) + " \"" + scriptWindowText(active) + "\"";
    std::vector<HWND> children;
    EnumChildWindows(active, collect, reinterpret_cast<LPARAM>(&children));
    for (HWND c : children) {
        if (!IsWindowVisible(c)) continue;
        std::string text = scriptWindowText(c);
        if (text.empty()) continue;
        if (out.size() > 2000) {
            out += " ...";
            break;
        }
        out += "; " + std::to_string(GetDlgCtrlID(c)) + " \"" + text + "\"";
    }
    return out;
}

} // namespace user32
