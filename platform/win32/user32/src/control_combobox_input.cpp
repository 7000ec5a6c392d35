// The "ComboBox" class's input: dropping and closing the list (CBN_DROPDOWN, CBN_SELENDOK or
// CBN_SELENDCANCEL, CBN_CLOSEUP), the keys (F4, Alt+Up/Down, arrows through the list,
// typed letters in a drop-down list, Enter and Escape while dropped, the extended user
// interface), the mouse on the field and in the dropped list, and the focus shared with
// the field's edit (CBN_SETFOCUS and CBN_KILLFOCUS once for both).
#include "control_combobox.h"

#include "control_listbox.h"

#include <algorithm>
#include <string>

namespace user32 {
namespace {

LRESULT listCallAsList(const ComboState& s, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return s.list ? SendMessage(s.list, message, wParam, lParam) : LB_ERR;
}

void redrawButton(HWND combo, ComboState& s, bool pushed) {
    if (s.buttonPushed == pushed) return;
    s.buttonPushed = pushed;
    RECT r = comboButtonRect(combo, s);
    InvalidateRect(combo, &r, FALSE);
}

// Where the dropped list goes: below the field (above when the screen ends first), as
// wide as the combo or its dropped width, as high as the dropped height allows and, unless
// CBS_NOINTEGRALHEIGHT, a whole number of items and no more than there are.
RECT dropRect(HWND combo, const ComboState& s) {
    RECT frame;
    GetWindowRect(combo, &frame);
    int width = std::max<int>(s.droppedWidth, frame.right - frame.left);
    int item = std::max(1, int(listCallAsList(s, LB_GETITEMHEIGHT, 0, 0)));
    int count = int(listCallAsList(s, LB_GETCOUNT));
    int room = std::max(item, s.droppedHeight - comboFieldHeight(s) - 2);
    int inner = room;
    if (!(GetWindowLong(combo, GWL_STYLE) & CBS_NOINTEGRALHEIGHT)) {
        int rows = std::clamp(room / item, 1, std::max(1, count));
        inner = rows * item;
    }
    int height = inner + 2;
    int top = frame.bottom;
    if (top + height > GetSystemMetrics(SM_CYSCREEN) && frame.top - height >= 0) top = frame.top - height;
    return RECT{frame.left, top, frame.left + width, top + height};
}

void toggle(HWND combo, ComboState& s) {
    if (s.dropped) comboClose(combo, s, true);
    else comboDrop(combo, s);
}

void gainFocus(HWND combo, ComboState& s) {
    if (s.focused) return;
    s.focused = true;
    if (s.edit) SendMessage(s.edit, EM_SETSEL, 0, -1);
    InvalidateRect(combo, nullptr, TRUE);
    notifyParent(combo, CBN_SETFOCUS);
}

// The focus went to `to`: the combo loses it unless it stays with the combo or its edit.
void loseFocus(HWND combo, ComboState& s, HWND to) {
    if (to == combo || (s.edit && to == s.edit)) return;
    comboClose(combo, s, false);
    if (!s.focused) return;
    s.focused = false;
    if (s.edit) SendMessage(s.edit, EM_SETSEL, WPARAM(-1), 0);
    InvalidateRect(combo, nullptr, TRUE);
    notifyParent(combo, CBN_KILLFOCUS);
}

void comboKeyDown(HWND combo, ComboState& s, WPARAM key, bool alt) {
    LONG kind = comboKind(combo);
    if (kind != CBS_SIMPLE) {
        if ((alt && (key == VK_UP || key == VK_DOWN)) || (key == VK_F4 && !alt && !s.extendedUI)) {
            toggle(combo, s);
            return;
        }
        if (key == VK_DOWN && s.extendedUI && !s.dropped) {
            comboDrop(combo, s);
            return;
        }
        if (key == VK_RETURN || key == VK_ESCAPE) {
            comboClose(combo, s, key == VK_RETURN);
            return;
        }
    }
    if (alt) return;
    switch (key) {
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT:
        listCallAsList(s, WM_KEYDOWN, key, 0);
        break;
    case VK_HOME: case VK_END: case VK_LEFT: case VK_RIGHT:
        if (!s.edit) listCallAsList(s, WM_KEYDOWN, key, 0); // in an edit they move the caret
        break;
    }
}

void mouseDown(HWND combo, ComboState& s, LPARAM lParam) {
    SetFocus(combo);
    if (GetFocus() != combo && GetFocus() != s.edit) return;
    POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
    RECT button = comboButtonRect(combo, s);
    RECT field{0, 0, button.right, comboFieldHeight(s)};
    bool drops = comboKind(combo) == CBS_DROPDOWNLIST ? PtInRect(&field, p) : PtInRect(&button, p);
    if (!drops || comboKind(combo) == CBS_SIMPLE) return;
    if (s.dropped) {
        comboClose(combo, s, true);
        return;
    }
    s.dragFromButton = true;
    redrawButton(combo, s, true);
    comboDrop(combo, s);
}

// Typing in the edit of an open drop-down highlights the first item it begins.
void followEdit(ComboState& s) {
    if (!s.dropped || !s.edit) return;
    int length = GetWindowTextLength(s.edit);
    std::string text(size_t(length) + 1, '\0');
    GetWindowText(s.edit, text.data(), length + 1);
    LRESULT found = listCallAsList(s, LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(text.c_str()));
    if (found >= 0 && length > 0) listCallAsList(s, LB_SETCURSEL, WPARAM(found));
}

void command(HWND combo, ComboState& s, WPARAM wParam) {
    WORD code = HIWORD(wParam);
    if (LOWORD(wParam) == kComboEditId) {
        switch (code) {
        case EN_SETFOCUS: gainFocus(combo, s); break;
        case EN_UPDATE:
            if (s.silentEdit) break;
            followEdit(s);
            notifyParent(combo, CBN_EDITUPDATE);
            break;
        case EN_CHANGE:
            if (!s.silentEdit) notifyParent(combo, CBN_EDITCHANGE);
            break;
        case EN_ERRSPACE: notifyParent(combo, WORD(CBN_ERRSPACE)); break;
        }
        return;
    }
    switch (code) {
    case LBN_SELCHANGE: // the user moved the selection by keys or by a click in a simple list
        comboShowSelection(combo, s);
        notifyParent(combo, CBN_SELCHANGE);
        break;
    case LBN_DBLCLK: notifyParent(combo, CBN_DBLCLK); break;
    case WORD(LBN_ERRSPACE): notifyParent(combo, WORD(CBN_ERRSPACE)); break;
    }
}

} // namespace

void comboDrop(HWND combo, ComboState& s) {
    if (s.dropped || comboKind(combo) == CBS_SIMPLE || !s.list) return;
    notifyParent(combo, CBN_DROPDOWN);
    if (!IsWindow(combo) || !s.list) return;
    s.shown = int(listCallAsList(s, LB_GETCURSEL));
    if (s.edit) {
        // The item the edit holds is the one shown selected.
        int length = GetWindowTextLength(s.edit);
        std::string text(size_t(length) + 1, '\0');
        GetWindowText(s.edit, text.data(), length + 1);
        LRESULT found = listCallAsList(s, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(text.c_str()));
        if (found >= 0 && length > 0) listCallAsList(s, LB_SETCURSEL, WPARAM(found));
        s.shown = int(listCallAsList(s, LB_GETCURSEL));
    }
    RECT r = dropRect(combo, s);
    s.dropped = true;
    SetWindowPos(s.list, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (s.shown >= 0) listCallAsList(s, LB_SETTOPINDEX, WPARAM(s.shown));
    SetCapture(s.list);
    InvalidateRect(combo, nullptr, TRUE);
}

void comboClose(HWND combo, ComboState& s, bool accept) {
    if (!s.dropped) return;
    s.dropped = false;
    s.dragFromButton = false;
    int now = int(listCallAsList(s, LB_GETCURSEL));
    if (accept) {
        if (now != s.shown) {
            comboShowSelection(combo, s);
            notifyParent(combo, CBN_SELCHANGE);
        }
        notifyParent(combo, CBN_SELENDOK);
    } else {
        if (now != s.shown) listCallAsList(s, LB_SETCURSEL, WPARAM(s.shown));
        notifyParent(combo, CBN_SELENDCANCEL);
    }
    if (!IsWindow(combo)) return;
    if (s.list) {
        if (GetCapture() == s.list) ReleaseCapture();
        ShowWindow(s.list, SW_HIDE);
    }
    s.buttonPushed = false;
    InvalidateRect(combo, nullptr, TRUE);
    notifyParent(combo, CBN_CLOSEUP);
}

bool comboIsDropped(HWND combo) {
    ComboState* s = controlState<ComboState>(combo);
    return s && s->dropped;
}

bool comboEditForward(HWND combo, UINT message, WPARAM wParam, LPARAM) {
    ComboState* s = controlState<ComboState>(combo);
    if (!s) return false;
    switch (message) {
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_F4: case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: comboKeyDown(combo, *s, wParam, false); return true;
        case VK_RETURN: case VK_ESCAPE:
            if (!s->dropped) return false;
            comboKeyDown(combo, *s, wParam, false);
            return true;
        }
        return false;
    case WM_SYSKEYDOWN:
        if (wParam != VK_UP && wParam != VK_DOWN) return false;
        comboKeyDown(combo, *s, wParam, true);
        return true;
    case WM_KILLFOCUS: loseFocus(combo, *s, reinterpret_cast<HWND>(wParam)); return false;
    }
    return false;
}

bool comboListMouse(HWND list, UINT message, WPARAM, LPARAM lParam) {
    ListBoxState* ls = controlState<ListBoxState>(list);
    ComboState* cs = ls && ls->combo ? controlState<ComboState>(ls->combo) : nullptr;
    if (!cs || !cs->dropped || cs->list != list) return false;
    HWND combo = ls->combo;
    POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
    RECT client;
    GetClientRect(list, &client);
    bool inside = PtInRect(&client, p);
    int index = inside ? listItemFromPoint(list, *ls, p) : -1;
    switch (message) {
    case WM_MOUSEMOVE:
        // The highlight follows the mouse; the choice is made when the button comes up.
        if (index >= 0 && index != ls->caret) listSelectOnly(list, *ls, index);
        return true;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: {
        if (inside) {
            if (index >= 0) listSelectOnly(list, *ls, index);
            cs->dragFromButton = true;
            return true;
        }
        POINT screen = p;
        ClientToScreen(list, &screen);
        LRESULT hit = SendMessage(list, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (hit == HTVSCROLL || hit == HTHSCROLL) {
            DefWindowProc(list, WM_NCLBUTTONDOWN, WPARAM(hit), MAKELPARAM(screen.x, screen.y));
            return true;
        }
        comboClose(combo, *cs, false); // a press outside the open list closes it
        return true;
    }
    case WM_LBUTTONUP: {
        bool held = cs->dragFromButton;
        cs->dragFromButton = false;
        redrawButton(combo, *cs, false);
        if (held && index >= 0) {
            listSelectOnly(list, *ls, index);
            comboClose(combo, *cs, true);
        }
        return true;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != list) comboClose(combo, *cs, false);
        return false;
    }
    return false;
}

LRESULT comboInput(HWND combo, ComboState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (s.dropped && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_SETFOCUS:
        if (s.edit) SetFocus(s.edit);
        else gainFocus(combo, s);
        return 0;
    case WM_KILLFOCUS: loseFocus(combo, s, reinterpret_cast<HWND>(wParam)); return 0;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: mouseDown(combo, s, lParam); return 0;
    case WM_LBUTTONUP:
        s.dragFromButton = false;
        redrawButton(combo, s, false);
        return 0;
    case WM_KEYDOWN: comboKeyDown(combo, s, wParam, false); return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            comboKeyDown(combo, s, wParam, true);
            return 0;
        }
        break;
    case WM_CHAR:
        if (!s.edit) listCallAsList(s, WM_CHAR, wParam, lParam); // letters find items in a drop-down list
        return 0;
    case WM_COMMAND: command(combo, s, wParam); return 0;
    }
    return DefWindowProc(combo, message, wParam, lParam);
}

} // namespace user32
