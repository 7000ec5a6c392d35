// Menu tracking: the modal loop of an open menu. It sends WM_ENTERMENULOOP, WM_INITMENU,
// WM_INITMENUPOPUP for each popup that opens, WM_MENUSELECT as the selection moves (and
// with 0xFFFF when the menu closes), WM_MENUCHAR for a key that is no mnemonic, and
// WM_EXITMENULOOP; the chosen command is posted as WM_COMMAND (WM_SYSCOMMAND from the
// system menu) unless TrackPopupMenu was asked to return it.
//
// Each open popup is a window of its own (menu_window.cpp). The loop takes keys (arrows,
// Enter, Escape, mnemonics) and the mouse (pointing selects and opens submenus, a release
// on an item chooses it, a press outside the menus closes them). With a display it waits
// for a person; without one a test hook answers each opened popup with a command, or the
// loop closes when nothing more comes.
#include "menu_tracking.h"

#include <algorithm>

#include "display_port.h"
#include "menu_window.h"
#include "menus.h"
#include "timers.h"

namespace user32 {

bool runIdleHook();

namespace {

struct TrackHook {
    Win32MenuTrackHook hook = nullptr;
    void* context = nullptr;
};
thread_local TrackHook trackHook;

struct MenuTracking {
    Window* owner = nullptr;
    HMENU bar = nullptr;  // the menu bar, when tracking started there
    bool system = false;  // the system menu
    bool notify = true;   // TPM_NONOTIFY clears it
    std::vector<HMENU> open;
    std::vector<int> selected; // per open popup; selected[0] is the bar's when there is one
    std::vector<HWND> windows; // per open popup, its window
    POINT at{0, 0};            // where TrackPopupMenu opens its popup
    bool rightAligned = false; // TPM_RIGHTALIGN: `at` is the popup's right edge
    int barSelected = -1;
    int pressedButton = -1; // a bar item without a popup held down by the mouse
    bool done = false;
    UINT chosen = 0;
    bool haveChoice = false;
};
thread_local MenuTracking* active = nullptr;

LRESULT notify(MenuTracking& t, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!t.notify || t.owner->destroyed) return 0;
    return sendTo(t.owner, message, wParam, lParam);
}

HMENU currentMenu(MenuTracking& t) { return t.open.empty() ? t.bar : t.open.back(); }
int& currentSelection(MenuTracking& t) { return t.open.empty() ? t.barSelected : t.selected.back(); }

void selectMenuItem(MenuTracking& t, int index) {
    HMENU menu = currentMenu(t);
    Menu* m = findMenu(menu);
    if (!m) return;
    int& sel = currentSelection(t);
    if (sel >= 0 && sel < int(m->items.size())) m->items[size_t(sel)].state &= ~MF_HILITE;
    if (!t.windows.empty() && menu == t.open.back()) InvalidateRect(t.windows.back(), nullptr, FALSE);
    sel = index;
    if (index < 0 || index >= int(m->items.size())) return;
    MenuItem& item = m->items[size_t(index)];
    item.state |= MF_HILITE;
    if (!t.windows.empty() && menu == t.open.back()) InvalidateRect(t.windows.back(), nullptr, FALSE);
    UINT id = item.submenu ? UINT(index) : item.id;
    notify(t, WM_MENUSELECT, MAKEWPARAM(id, menuSelectFlags(item, t.system)), reinterpret_cast<LPARAM>(menu));
    if (menu == t.bar && t.owner && !t.owner->destroyed) DrawMenuBar(t.owner->handle);
}

void openPopup(MenuTracking& t, HMENU popup, int indexInParent) {
    if (!findMenu(popup)) return;
    enableSystemMenuItems(popup); // before the owner's own say about it
    notify(t, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(indexInParent, t.system));
    POINT at = t.at;
    bool rightAligned = t.rightAligned;
    if (!t.windows.empty()) {
        rightAligned = false;
        RECT item = menuWindowItemRect(t.windows.back(), indexInParent);
        at = POINT{item.right, item.top - 3};
    } else if (t.bar && t.barSelected >= 0) {
        rightAligned = false;
        std::vector<RECT> items = menuBarItems(t.owner);
        RECT window = screenWindowRect(t.owner);
        if (size_t(t.barSelected) < items.size())
            at = POINT{window.left + items[size_t(t.barSelected)].left, window.top + items[size_t(t.barSelected)].bottom};
    }
    t.open.push_back(popup);
    t.selected.push_back(-1);
    t.windows.push_back(openMenuWindow(popup, at, rightAligned));
}

void closePopup(MenuTracking& t) {
    if (t.open.empty()) return;
    if (Menu* m = findMenu(t.open.back()))
        for (MenuItem& item : m->items) item.state &= ~MF_HILITE;
    t.open.pop_back();
    t.selected.pop_back();
    if (!t.windows.empty()) {
        if (t.windows.back()) DestroyWindow(t.windows.back());
        t.windows.pop_back();
    }
}

void chooseMenuItem(MenuTracking& t, const MenuItem& item) {
    t.done = true;
    if (item.state & (MF_GRAYED | MF_DISABLED)) return; // a disabled item chooses nothing
    t.chosen = item.id;
    t.haveChoice = true;
}

// Moves through the current menu, skipping separators.
void step(MenuTracking& t, int direction) {
    Menu* m = findMenu(currentMenu(t));
    if (!m || m->items.empty()) return;
    int n = int(m->items.size()), i = currentSelection(t);
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (!(m->items[size_t(i)].type & MF_SEPARATOR)) break;
    }
    selectMenuItem(t, i);
}

// How a menu was reached: from the keyboard a popup opens with its first item selected;
// opened by the mouse it opens with none, as the pointer has not yet pointed at one.
enum class Reach { Keyboard, Mouse };

// Opens or chooses the item at `index` of the current menu.
void activate(MenuTracking& t, int index, Reach reach = Reach::Keyboard) {
    Menu* m = findMenu(currentMenu(t));
    if (!m || index < 0 || index >= int(m->items.size())) return;
    selectMenuItem(t, index);
    MenuItem item = m->items[size_t(index)];
    if (item.submenu) {
        openPopup(t, item.submenu, index);
        if (reach == Reach::Keyboard) step(t, 1);
    } else if (!(item.type & MF_SEPARATOR)) {
        chooseMenuItem(t, item);
    }
}

void barNeighbour(MenuTracking& t, int direction) {
    bool hadPopup = !t.open.empty();
    while (!t.open.empty()) closePopup(t);
    Menu* bar = findMenu(t.bar);
    if (!bar || bar->items.empty()) return;
    int n = int(bar->items.size());
    selectMenuItem(t, t.barSelected < 0 ? 0 : (t.barSelected + direction + n) % n);
    if (hadPopup) activate(t, t.barSelected);
}

// A letter typed in an open menu: the item whose underlined letter (the one after '&') it
// is opens or is chosen. When several items of the menu share the letter, each press only
// selects the next of them after the selection, round the menu, so that a person reaches
// each; Enter then chooses.
void menuMnemonic(MenuTracking& t, char key) {
    Menu* m = findMenu(currentMenu(t));
    if (!m) return;
    const char wanted = lowerLetter(key);
    // Looked for from the item after the selection, so the first found is the next one.
    const int n = int(m->items.size()), from = std::max(currentSelection(t), -1);
    int first = -1, count = 0;
    for (int k = 1; k <= n && wanted; ++k) {
        const int i = (from + k) % n;
        if (mnemonicOf(m->items[size_t(i)].text) != wanted) continue;
        if (first < 0) first = i;
        ++count;
    }
    if (count == 1) {
        activate(t, first);
        return;
    }
    if (count > 1) {
        selectMenuItem(t, first);
        return;
    }
    UINT kind = (t.open.empty() ? 0 : MF_POPUP) | (t.system ? MF_SYSMENU : 0);
    LRESULT answer = notify(t, WM_MENUCHAR, MAKEWPARAM(BYTE(key), kind), reinterpret_cast<LPARAM>(currentMenu(t)));
    switch (HIWORD(answer)) {
    case MNC_EXECUTE: activate(t, LOWORD(answer)); break;
    case MNC_SELECT: selectMenuItem(t, LOWORD(answer)); break;
    case MNC_CLOSE: t.done = true; break;
    default: MessageBeep(0); break;
    }
}

void key(MenuTracking& t, WPARAM vk) {
    switch (vk) {
    case VK_ESCAPE:
        if (!t.open.empty() && (t.bar || t.open.size() > 1)) closePopup(t);
        else t.done = true;
        break;
    case VK_MENU: case VK_F10: t.done = true; break;
    case VK_DOWN:
        if (t.open.empty()) activate(t, t.barSelected);
        else step(t, 1);
        break;
    case VK_UP:
        if (!t.open.empty()) step(t, -1);
        break;
    case VK_RIGHT: {
        Menu* m = findMenu(currentMenu(t));
        int sel = currentSelection(t);
        if (!t.open.empty() && m && sel >= 0 && m->items[size_t(sel)].submenu) activate(t, sel);
        else if (t.bar) barNeighbour(t, 1);
        break;
    }
    case VK_LEFT:
        if (t.open.size() > 1) closePopup(t);
        else if (t.bar) barNeighbour(t, -1);
        break;
    case VK_RETURN: activate(t, currentSelection(t)); break;
    }
}

// The mouse at `p`: the deepest open popup under it selects its item there (opening a
// submenu as the pointer rests on it), a release chooses; the menu bar switches menus.
// A press outside every menu closes them.
// Which bar item is at screen point `p`; -1 for none.
int barItemAt(MenuTracking& t, POINT p) {
    if (!t.bar || t.owner->destroyed) return -1;
    RECT window = screenWindowRect(t.owner);
    std::vector<RECT> items = menuBarItems(t.owner);
    for (size_t i = 0; i < items.size(); ++i) {
        RECT r = items[i];
        OffsetRect(&r, window.left, window.top);
        if (PtInRect(&r, p)) return int(i);
    }
    return -1;
}

// A bar item without a popup (the buttons of a maximised MDI child) is a button: pushed
// while the mouse is held over it, chosen when the mouse is released over it.
void pressedButtonMouse(MenuTracking& t, bool release, POINT p) {
    bool over = barItemAt(t, p) == t.pressedButton;
    if (release) {
        if (over) activate(t, t.pressedButton, Reach::Mouse);
        t.done = true;
        return;
    }
    if (over != (t.barSelected == t.pressedButton)) selectMenuItem(t, over ? t.pressedButton : -1);
}

void mouse(MenuTracking& t, UINT message, POINT p) {
    bool press = message == WM_LBUTTONDOWN || message == WM_NCLBUTTONDOWN || message == WM_RBUTTONDOWN ||
                 message == WM_NCRBUTTONDOWN;
    bool release = message == WM_LBUTTONUP || message == WM_NCLBUTTONUP || message == WM_RBUTTONUP ||
                   message == WM_NCRBUTTONUP;
    if (t.pressedButton >= 0) {
        pressedButtonMouse(t, release, p);
        return;
    }
    for (size_t level = t.windows.size(); level-- > 0;) {
        RECT bounds;
        if (!t.windows[level] || !GetWindowRect(t.windows[level], &bounds) || !PtInRect(&bounds, p)) continue;
        int index = menuWindowItemAt(t.windows[level], p);
        // Over the item whose submenu is open (the release of the press that opened it, the
        // mouse back from the submenu): the submenu stays.
        Menu* here = findMenu(menuWindowMenu(t.windows[level]));
        if (here && index >= 0 && t.windows.size() > level + 1 && t.windows[level + 1] &&
            here->items[size_t(index)].submenu == menuWindowMenu(t.windows[level + 1]))
            return;
        while (t.windows.size() > level + 1) closePopup(t);
        if (index != currentSelection(t)) selectMenuItem(t, index);
        Menu* m = findMenu(currentMenu(t));
        if (index < 0 || !m) return;
        const MenuItem& item = m->items[size_t(index)];
        if (item.submenu && !release) openPopup(t, item.submenu, index);
        else if (release && !item.submenu) activate(t, index, Reach::Mouse);
        return;
    }
    int i = barItemAt(t, p);
    if (i >= 0) {
        if (i != t.barSelected && !(press && t.open.empty())) {
            while (!t.open.empty()) closePopup(t);
            activate(t, i, Reach::Mouse);
        } else if (press && !t.open.empty() && i == t.barSelected) {
            t.done = true; // a second press on the open item closes the menu
        }
        return;
    }
    if (press) t.done = true;
}

// Runs the loop until a choice, a cancel or (without a display) an empty queue.
void keyboardLoop(MenuTracking& t) {
    while (!t.done && !t.owner->destroyed) {
        MSG m;
        if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            notify(t, WM_ENTERIDLE, 2 /* MSGF_MENU */, reinterpret_cast<LPARAM>(t.owner->handle));
            if (displayAttached()) {
                WaitMessage();
                continue;
            }
            if (!runIdleHook() || !PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) break;
        }
        switch (m.message) {
        case WM_KEYDOWN: case WM_SYSKEYDOWN: key(t, m.wParam); TranslateMessage(&m); break;
        case WM_CHAR: case WM_SYSCHAR:
            if (m.wParam != VK_ESCAPE && m.wParam != '\r') menuMnemonic(t, char(m.wParam));
            break;
        case WM_KEYUP: case WM_SYSKEYUP: break;
        case WM_MOUSEMOVE: case WM_NCMOUSEMOVE: case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_NCLBUTTONUP: case WM_NCRBUTTONUP:
            mouse(t, m.message, m.pt);
            break;
        case WM_QUIT: PostQuitMessage(int(m.wParam)); t.done = true; break;
        default: DispatchMessage(&m);
        }
    }
}

// The hook's answer for the popup open now: the command, if the popup tree holds it.
void askHook(MenuTracking& t) {
    HMENU popup = t.open.empty() ? nullptr : t.open.back();
    UINT command = trackHook.hook(popup, t.owner->handle, trackHook.context);
    t.done = true;
    if (!command || !popup) return;
    // Open the chain of submenus down to the item, as a person would.
    std::vector<std::pair<HMENU, int>> chain;
    HMENU owner = nullptr;
    int index = -1;
    MenuItem* item = menuItemOf(popup, command, MF_BYCOMMAND, &owner, &index);
    if (!item) return;
    for (HMENU at = popup; at != owner;) {
        Menu* m = findMenu(at);
        bool found = false;
        for (size_t i = 0; m && i < m->items.size(); ++i) {
            HMENU sub = m->items[i].submenu;
            HMENU inner = nullptr;
            if (sub && (sub == owner || menuItemOf(sub, command, MF_BYCOMMAND, &inner))) {
                selectMenuItem(t, int(i));
                openPopup(t, sub, int(i));
                at = sub;
                found = true;
                break;
            }
        }
        if (!found) return;
    }
    selectMenuItem(t, index);
    item = menuItemOf(owner, UINT(index), MF_BYPOSITION);
    if (item) {
        t.done = false;
        chooseMenuItem(t, *item);
    }
}

void run(MenuTracking& t, bool popupTrack) {
    active = &t;
    // The menu takes the mouse: a window that held it (a list opening its menu at a press)
    // hears WM_CAPTURECHANGED and stops waiting for a release the menu will read.
    if (GetCapture()) ReleaseCapture();
    notify(t, WM_ENTERMENULOOP, popupTrack, 0);
    notify(t, WM_INITMENU, reinterpret_cast<WPARAM>(t.bar ? t.bar : t.open.empty() ? nullptr : t.open.front()), 0);
}

void finish(MenuTracking& t, bool popupTrack) {
    while (!t.open.empty()) closePopup(t);
    if (Menu* bar = findMenu(t.bar))
        for (MenuItem& item : bar->items) item.state &= ~MF_HILITE;
    if (!t.owner->destroyed) {
        notify(t, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        notify(t, WM_EXITMENULOOP, popupTrack, 0);
        if (t.bar) DrawMenuBar(t.owner->handle);
    }
    active = nullptr;
}

void postChoice(MenuTracking& t) {
    if (!t.haveChoice || t.owner->destroyed) return;
    if (t.system) PostMessage(t.owner->handle, WM_SYSCOMMAND, t.chosen, 0);
    else PostMessage(t.owner->handle, WM_COMMAND, MAKEWPARAM(t.chosen, 0), 0);
}

void trackBar(Window* w, char key, int barIndex) {
    if (active) return;
    MenuTracking t;
    t.owner = w;
    t.bar = w->menu;
    WindowHold hold(w);
    run(t, false);
    Menu* bar = findMenu(t.bar);
    if (bar && !bar->items.empty()) {
        bool button = barIndex >= 0 && size_t(barIndex) < bar->items.size() && !bar->items[size_t(barIndex)].submenu &&
                      !(bar->items[size_t(barIndex)].type & MF_SEPARATOR);
        if (button) {
            t.pressedButton = barIndex;
            selectMenuItem(t, barIndex);
        } else if (barIndex >= 0) activate(t, barIndex, Reach::Mouse);
        else if (key) menuMnemonic(t, key);
        else if (trackHook.hook) activate(t, 0);
        else selectMenuItem(t, 0);
        if (!t.done) {
            if (trackHook.hook && !t.open.empty()) askHook(t);
            else keyboardLoop(t);
        }
    }
    finish(t, false);
    postChoice(t);
}

void trackSystemMenu(Window* w) {
    HMENU popup = GetSystemMenu(w->handle, FALSE);
    if (!popup || active) return;
    MenuTracking t;
    t.owner = w;
    t.system = true;
    RECT frame = screenWindowRect(w);
    t.at = POINT{frame.left + 4, frame.top + GetSystemMetrics(SM_CYCAPTION) + 4};
    WindowHold hold(w);
    t.open.push_back(popup); // for WM_INITMENU
    t.selected.push_back(-1);
    run(t, false);
    t.open.clear();
    t.selected.clear();
    openPopup(t, popup, 0);
    if (trackHook.hook) askHook(t);
    else keyboardLoop(t);
    finish(t, false);
    postChoice(t);
}

} // namespace

void trackMenuBarFromKeyboard(Window* w, char key) {
    if (key == ' ' || (!key && !w->menu)) {
        if (w->style & WS_SYSMENU) trackSystemMenu(w);
        return;
    }
    if (w->menu) {
        trackBar(w, key, -1);
        return;
    }
    if (!(w->style & WS_SYSMENU)) return;
    // A key that no menu bar takes: the window may use it (MNC_CLOSE closes quietly);
    // an answer of 0 beeps.
    LRESULT answer = sendTo(w, WM_MENUCHAR, MAKEWPARAM(BYTE(key), MF_SYSMENU), reinterpret_cast<LPARAM>(GetSystemMenu(w->handle, FALSE)));
    if (HIWORD(answer) == MNC_IGNORE) MessageBeep(0);
}

void trackMenuBarFromMouse(Window* w, int hit, POINT screen) {
    if (hit == HTSYSMENU) {
        trackSystemMenu(w);
        return;
    }
    RECT window = screenWindowRect(w);
    POINT p{screen.x - window.left, screen.y - window.top};
    std::vector<RECT> items = menuBarItems(w);
    for (size_t i = 0; i < items.size(); ++i)
        if (PtInRect(&items[i], p)) {
            trackBar(w, 0, int(i));
            return;
        }
}

} // namespace user32

using namespace user32;

Win32MenuTrackHook win32SetMenuTrackHook(Win32MenuTrackHook hook, void* context) {
    Win32MenuTrackHook old = trackHook.hook;
    trackHook = TrackHook{hook, context};
    return old;
}

BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS) {
    Window* w = findWindow(owner);
    if (!w || !findMenu(menu)) {
        if (w) SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (active) return FALSE; // one menu at a time
    MenuTracking t;
    t.owner = w;
    t.notify = !(flags & TPM_NONOTIFY);
    t.at = POINT{x, y};
    t.rightAligned = (flags & TPM_RIGHTALIGN) != 0;
    WindowHold hold(w);
    t.open.push_back(menu);
    t.selected.push_back(-1);
    run(t, true);
    t.open.clear();
    t.selected.clear();
    openPopup(t, menu, 0);
    if (trackHook.hook) askHook(t);
    else keyboardLoop(t);
    finish(t, true);
    if (flags & TPM_RETURNCMD) return t.haveChoice ? BOOL(t.chosen) : 0;
    if (!(flags & TPM_NONOTIFY)) postChoice(t);
    return TRUE;
}

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL WINAPI EndMenu(void) {
    if (active) active->done = true;
    return TRUE;
}
