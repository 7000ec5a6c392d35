// The "ListBox" class's input: choosing items by mouse and keys in each selection mode,
// the keyboard search by typed prefix, WM_VKEYTOITEM and WM_CHARTOITEM for lists that
// want the keys, focus, the scroll bars, and the painting messages.
#include "control_listbox.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace user32 {
namespace {

constexpr DWORD kSearchPause = 1000; // typed letters within this time extend the prefix

void notifySelChange(HWND list, const ListBoxState& s) { listNotify(list, s, LBN_SELCHANGE); }

void selectRange(ListBoxState& s, int from, int to, bool keepOthers) {
    if (from > to) std::swap(from, to);
    for (int i = 0; i < int(s.items.size()); ++i) {
        bool inside = i >= from && i <= to;
        if (inside) s.items[size_t(i)].selected = true;
        else if (!keepOthers) s.items[size_t(i)].selected = false;
    }
}

// The user chose item `index` (by mouse or key); `toggle` is a click or space in a list
// of multiple selection, `extend` the shift key, `add` the control key.
void chooseItem(HWND list, ListBoxState& s, int index, bool toggle, bool extend, bool add) {
    if (index < 0 || index >= int(s.items.size()) || (listStyle(list) & LBS_NOSEL)) return;
    LONG style = listStyle(list);
    if (style & LBS_EXTENDEDSEL) {
        if (extend && s.anchor >= 0) {
            selectRange(s, s.anchor, index, add);
        } else if (add) {
            if (toggle) s.items[size_t(index)].selected = !s.items[size_t(index)].selected;
            s.anchor = index;
        } else {
            selectRange(s, index, index, false);
            s.anchor = index;
        }
        s.caret = index;
    } else if (style & LBS_MULTIPLESEL) {
        if (toggle) s.items[size_t(index)].selected = !s.items[size_t(index)].selected;
        s.caret = index;
    } else {
        if (s.caret == index && s.items[size_t(index)].selected) return;
        listSelectOnly(list, s, index);
        notifySelChange(list, s);
        return;
    }
    listEnsureVisible(list, s, index);
    InvalidateRect(list, nullptr, TRUE);
    notifySelChange(list, s);
}

void mouseAt(HWND list, ListBoxState& s, LPARAM lParam, bool down, WPARAM keys) {
    POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
    int index = listItemFromPoint(list, s, p);
    if (index < 0) return;
    bool multiple = (listStyle(list) & LBS_MULTIPLESEL) != 0;
    if (!down && multiple) { // dragging in a multiple-selection list only moves the focus
        s.caret = index;
        InvalidateRect(list, nullptr, TRUE);
        return;
    }
    if (!down && index == s.caret) return;
    chooseItem(list, s, index, down, (keys & MK_SHIFT) != 0 && !multiple, (keys & MK_CONTROL) != 0 && down);
}

int pageStep(HWND list, const ListBoxState& s) { return std::max(1, listVisibleCount(list, s) - 1); }

void listKeyDown(HWND list, ListBoxState& s, WPARAM key) {
    if (listStyle(list) & LBS_WANTKEYBOARDINPUT) {
        LRESULT answer = SendMessage(GetParent(list), WM_VKEYTOITEM, MAKEWPARAM(WORD(key), WORD(s.caret)),
                                     reinterpret_cast<LPARAM>(list));
        if (answer == -2) return;
        if (answer >= 0) {
            chooseItem(list, s, int(answer), false, false, false);
            return;
        }
    }
    int count = int(s.items.size());
    if (count == 0) return;
    int at = std::max(0, s.caret);
    int to = at;
    switch (key) {
    case VK_UP: case VK_LEFT: to = s.caret < 0 ? 0 : at - 1; break;
    case VK_DOWN: case VK_RIGHT: to = s.caret < 0 ? 0 : at + 1; break;
    case VK_PRIOR: to = at - pageStep(list, s); break;
    case VK_NEXT: to = at + pageStep(list, s); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count - 1; break;
    case VK_SPACE:
        if (listIsMultiple(list)) chooseItem(list, s, at, true, false, (listStyle(list) & LBS_EXTENDEDSEL) != 0);
        return;
    default: return;
    }
    to = std::clamp(to, 0, count - 1);
    bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    if (listStyle(list) & LBS_MULTIPLESEL) {
        s.caret = to;
        listEnsureVisible(list, s, to);
        InvalidateRect(list, nullptr, TRUE);
        return;
    }
    chooseItem(list, s, to, false, shift, false);
}

// Typed letters find the next item whose text starts with them.
void charTyped(HWND list, ListBoxState& s, char c) {
    if (s.combo && !listHasStrings(list)) return; // a combo box's list has no keyboard owner
    if (listStyle(list) & LBS_WANTKEYBOARDINPUT || !listHasStrings(list)) {
        LRESULT answer = SendMessage(GetParent(list), WM_CHARTOITEM, MAKEWPARAM(WORD(static_cast<unsigned char>(c)),
                                                                                 WORD(s.caret)),
                                     reinterpret_cast<LPARAM>(list));
        if (answer >= 0) chooseItem(list, s, int(answer), false, false, false);
        return;
    }
    if (static_cast<unsigned char>(c) < ' ') return;
    DWORD now = DWORD(GetMessageTime());
    if (now - s.searchTime > kSearchPause) s.search.clear();
    s.searchTime = now;
    s.search += c;
    int count = int(s.items.size());
    // A repeated first letter steps through the items that start with it.
    bool sameLetter = s.search.size() > 1 && std::all_of(s.search.begin(), s.search.end(), [&](char x) {
                          return tolower(static_cast<unsigned char>(x)) == tolower(static_cast<unsigned char>(c));
                      });
    std::string prefix = sameLetter ? std::string(1, c) : s.search;
    int start = sameLetter || s.search.size() == 1 ? s.caret : s.caret - 1;
    for (int step = 1; step <= count; ++step) {
        int i = ((start + step) % count + count) % count;
        if (strncasecmp(s.items[size_t(i)].text.c_str(), prefix.c_str(), prefix.size()) == 0) {
            chooseItem(list, s, i, false, false, false);
            return;
        }
    }
}

void scroll(HWND list, ListBoxState& s, int bar, WPARAM wParam) {
    if (bar == SB_HORZ) {
        RECT client;
        GetClientRect(list, &client);
        int x = s.scrollX;
        switch (LOWORD(wParam)) {
        case SB_LINELEFT: x -= 8; break;
        case SB_LINERIGHT: x += 8; break;
        case SB_PAGELEFT: x -= client.right; break;
        case SB_PAGERIGHT: x += client.right; break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: x = HIWORD(wParam); break;
        }
        s.scrollX = x;
        listUpdateScroll(list, s);
        InvalidateRect(list, nullptr, TRUE);
        return;
    }
    int top = s.top;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= pageStep(list, s); break;
    case SB_PAGEDOWN: top += pageStep(list, s); break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = int(s.items.size()); break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: top = HIWORD(wParam); break;
    }
    listScrollTo(list, s, std::max(0, top));
}

} // namespace

LRESULT listBoxInput(HWND list, ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(list, &ps);
        listPaint(list, dc, s);
        if (!wParam) EndPaint(list, &ps);
        return 0;
    }
    case WM_SIZE: listUpdateScroll(list, s); return DefWindowProc(list, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(list, nullptr, TRUE);
        if (message == WM_KILLFOCUS && s.tracking && GetCapture() == list) ReleaseCapture();
        listNotify(list, s, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_ENABLE: InvalidateRect(list, nullptr, TRUE); return 0;
    case WM_LBUTTONDOWN:
        SetFocus(s.combo ? s.combo : list); // a combo box keeps the focus for its list
        SetCapture(list);
        s.tracking = true;
        mouseAt(list, s, lParam, true, wParam);
        return 0;
    case WM_MOUSEMOVE:
        if (s.tracking && GetCapture() == list) mouseAt(list, s, lParam, false, wParam);
        return 0;
    case WM_LBUTTONUP:
        if (s.tracking && GetCapture() == list) ReleaseCapture();
        s.tracking = false;
        return 0;
    case WM_CAPTURECHANGED: s.tracking = false; return 0;
    case WM_LBUTTONDBLCLK:
        listNotify(list, s, LBN_DBLCLK);
        return 0;
    case WM_KEYDOWN: listKeyDown(list, s, wParam); return 0;
    case WM_CHAR: charTyped(list, s, char(wParam)); return 0;
    case WM_VSCROLL: scroll(list, s, SB_VERT, wParam); return 0;
    case WM_MOUSEWHEEL: {
        // Three lines a notch, towards the top when the wheel turns away from the user.
        const int lines = -GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA;
        if (lines != 0) listScrollTo(list, s, std::max(0, s.top + lines));
        return 0;
    }
    case WM_HSCROLL: scroll(list, s, SB_HORZ, wParam); return 0;
    }
    return DefWindowProc(list, message, wParam, lParam);
}

} // namespace user32
