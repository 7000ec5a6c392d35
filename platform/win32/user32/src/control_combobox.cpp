// The "ComboBox" class: the window procedure, the making of the field's edit and of the
// list, and the CB_ messages, most of which the list answers. The field's texts follow the
// list's selection without CBN_EDIT* notifications: those announce what the user types.
#include "control_combobox.h"

#include "control_edit.h"
#include "control_listbox.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace user32 {

LONG comboKind(HWND combo) { return GetWindowLong(combo, GWL_STYLE) & 3; }

namespace {

bool isOwnerDrawnCombo(HWND combo) { return (styleOf(combo) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

// The selection field's item height an owner-drawn combo asks its parent for.
int measureField(HWND combo, int fallback) {
    MEASUREITEMSTRUCT m{};
    m.CtlType = ODT_COMBOBOX;
    m.CtlID = UINT(GetWindowLongPtr(combo, GWLP_ID));
    m.itemID = UINT(-1);
    m.itemHeight = UINT(fallback);
    SendMessage(GetParent(combo), WM_MEASUREITEM, m.CtlID, reinterpret_cast<LPARAM>(&m));
    return std::clamp(int(m.itemHeight), 1, 255);
}

DWORD listStyleFor(LONG comboStyle, DWORD bars) {
    DWORD style = LBS_NOTIFY | bars;
    if (comboStyle & CBS_SORT) style |= LBS_SORT;
    if (comboStyle & CBS_OWNERDRAWFIXED) style |= LBS_OWNERDRAWFIXED;
    if (comboStyle & CBS_OWNERDRAWVARIABLE) style |= LBS_OWNERDRAWVARIABLE;
    if (comboStyle & CBS_HASSTRINGS) style |= LBS_HASSTRINGS;
    if (comboStyle & CBS_NOINTEGRALHEIGHT) style |= LBS_NOINTEGRALHEIGHT;
    if (comboStyle & CBS_DISABLENOSCROLL) style |= LBS_DISABLENOSCROLL;
    return style;
}

DWORD editStyleFor(LONG comboStyle) {
    DWORD style = WS_CHILD | WS_VISIBLE | ES_LEFT;
    if (comboStyle & CBS_AUTOHSCROLL) style |= ES_AUTOHSCROLL;
    if (comboStyle & CBS_OEMCONVERT) style |= ES_OEMCONVERT;
    if (comboStyle & CBS_UPPERCASE) style |= ES_UPPERCASE;
    if (comboStyle & CBS_LOWERCASE) style |= ES_LOWERCASE;
    if (comboStyle & WS_DISABLED) style |= WS_DISABLED;
    return style;
}

void create(HWND combo, ComboState& s, const CREATESTRUCT& cs, DWORD bars) {
    LONG style = styleOf(combo);
    s.droppedHeight = cs.cy;
    s.fieldItemHeight = controlFontHeight(combo, s) + 2;
    if (isOwnerDrawnCombo(combo)) s.fieldItemHeight = measureField(combo, controlFontHeight(combo, s));
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(combo, GWLP_HINSTANCE));
    if (comboKind(combo) != CBS_DROPDOWNLIST) {
        s.edit = CreateWindowEx(0, "Edit", "", editStyleFor(style), 0, 0, 0, 0, combo,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kComboEditId)), instance, nullptr);
        if (EditState* e = s.edit ? controlState<EditState>(s.edit) : nullptr) e->combo = combo;
    }
    DWORD listStyle = listStyleFor(style, bars);
    if (comboKind(combo) == CBS_SIMPLE)
        s.list = CreateWindowEx(0, "ComboLBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | listStyle, 0, 0, 0, 0, combo,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kComboListId)), instance, combo);
    else
        s.list = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "ComboLBox", "", WS_POPUP | WS_BORDER | listStyle, 0,
                                0, 0, 0, combo, nullptr, instance, combo);
    comboLayout(combo, s);
}

LRESULT listCallAsCombo(const ComboState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    return s.list ? SendMessage(s.list, message, wParam, lParam) : CB_ERR;
}

void setEditTextSilently(ComboState& s, const char* text) {
    if (!s.edit) return;
    s.silentEdit = true;
    SetWindowText(s.edit, text);
    s.silentEdit = false;
}

// WM_GETTEXT of a drop-down list: the selected item's text.
LRESULT selectedText(const ComboState& s, WPARAM size, char* buffer) {
    int index = int(listCallAsCombo(s, LB_GETCURSEL, 0, 0));
    std::string text;
    if (index >= 0) {
        LRESULT length = listCallAsCombo(s, LB_GETTEXTLEN, WPARAM(index), 0);
        if (length > 0) {
            text.resize(size_t(length) + 1);
            listCallAsCombo(s, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
            text.resize(strlen(text.c_str()));
        }
    }
    if (!buffer) return LRESULT(text.size());
    if (!size) return 0;
    size_t n = std::min(text.size(), size_t(size) - 1);
    memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return LRESULT(n);
}

// Messages the list answers: the CB_ code and its LB_ twin.
UINT listTwin(UINT message) {
    switch (message) {
    case CB_ADDSTRING: return LB_ADDSTRING;
    case CB_INSERTSTRING: return LB_INSERTSTRING;
    case CB_DELETESTRING: return LB_DELETESTRING;
    case CB_GETCOUNT: return LB_GETCOUNT;
    case CB_GETCURSEL: return LB_GETCURSEL;
    case CB_GETLBTEXT: return LB_GETTEXT;
    case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
    case CB_FINDSTRING: return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA: return LB_GETITEMDATA;
    case CB_SETITEMDATA: return LB_SETITEMDATA;
    case CB_GETTOPINDEX: return LB_GETTOPINDEX;
    case CB_SETTOPINDEX: return LB_SETTOPINDEX;
    case CB_GETHORIZONTALEXTENT: return LB_GETHORIZONTALEXTENT;
    case CB_SETHORIZONTALEXTENT: return LB_SETHORIZONTALEXTENT;
    }
    return 0;
}

LRESULT setItemHeight(HWND combo, ComboState& s, WPARAM index, LPARAM lParam) {
    int height = LOWORD(lParam);
    if (height <= 0 || height > 255) return CB_ERR;
    if (int(index) != -1) return listCallAsCombo(s, LB_SETITEMHEIGHT, index, lParam);
    s.fieldItemHeight = height;
    comboLayout(combo, s);
    InvalidateRect(combo, nullptr, TRUE);
    return CB_OKAY;
}

LRESULT droppedRect(HWND combo, const ComboState& s, RECT* out) {
    if (!out) return CB_ERR;
    RECT r;
    GetWindowRect(combo, &r);
    int width = std::max<int>(s.droppedWidth, r.right - r.left);
    int height = comboKind(combo) == CBS_SIMPLE ? r.bottom - r.top : std::max(s.droppedHeight, comboFieldHeight(s));
    *out = RECT{r.left, r.top, r.left + width, r.top + height};
    return CB_OKAY;
}

LRESULT handleCombo(HWND combo, ComboState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    if (UINT twin = listTwin(message)) {
        LRESULT result = listCallAsCombo(s, twin, wParam, lParam);
        if (message == CB_DELETESTRING || message == CB_INSERTSTRING || message == CB_ADDSTRING)
            InvalidateRect(combo, nullptr, TRUE);
        return result;
    }
    switch (message) {
    case WM_CREATE:
        create(combo, s, *reinterpret_cast<const CREATESTRUCT*>(lParam), s.listBars);
        return s.list ? 0 : -1;
    case WM_DESTROY:
        if (s.list && comboKind(combo) != CBS_SIMPLE) DestroyWindow(s.list);
        s.list = nullptr;
        return 0;
    case WM_NCDESTROY:
        dropControlState(combo);
        return DefWindowProc(combo, message, wParam, lParam);
    case WM_WINDOWPOSCHANGING: {
        // A drop-down combo is as high as its field; the height it is given is the
        // height of field and dropped list together.
        WINDOWPOS* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        if (comboKind(combo) != CBS_SIMPLE && !(pos->flags & SWP_NOSIZE)) {
            if (pos->cy != comboFieldHeight(s)) s.droppedHeight = pos->cy;
            pos->cy = comboFieldHeight(s);
        }
        return DefWindowProc(combo, message, wParam, lParam);
    }
    case WM_SIZE: comboLayout(combo, s); return 0;
    case WM_SETFONT:
        if (s.edit) SendMessage(s.edit, WM_SETFONT, wParam, FALSE);
        if (s.list) SendMessage(s.list, WM_SETFONT, wParam, FALSE);
        if (!isOwnerDrawnCombo(combo)) s.fieldItemHeight = controlFontHeight(combo, s) + 2;
        comboLayout(combo, s);
        if (LOWORD(lParam)) InvalidateRect(combo, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(combo, &ps);
        comboPaint(combo, dc, s);
        if (!wParam) EndPaint(combo, &ps);
        return 0;
    }
    case WM_ENABLE:
        if (s.edit) EnableWindow(s.edit, BOOL(wParam));
        if (s.list) EnableWindow(s.list, BOOL(wParam));
        if (!wParam) comboClose(combo, s, false);
        InvalidateRect(combo, nullptr, TRUE);
        return 0;
    case WM_SETREDRAW:
        listCallAsCombo(s, message, wParam, lParam);
        return DefWindowProc(combo, message, wParam, lParam);
    case WM_SETTEXT:
        if (s.edit) {
            setEditTextSilently(s, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        } else {
            LPARAM text = lParam ? lParam : reinterpret_cast<LPARAM>("");
            LRESULT found = listCallAsCombo(s, LB_FINDSTRINGEXACT, WPARAM(-1), text);
            if (found >= 0) listCallAsCombo(s, LB_SETCURSEL, WPARAM(found), 0);
            InvalidateRect(combo, nullptr, TRUE);
            return found >= 0 ? TRUE : CB_ERR;
        }
    case WM_GETTEXT:
        if (s.edit) return SendMessage(s.edit, message, wParam, lParam);
        return selectedText(s, wParam, reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
        if (s.edit) return SendMessage(s.edit, message, wParam, lParam);
        return selectedText(s, 0, nullptr);
    case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC:
        // The field's edit and the list take their colours from the combo's parent.
        return GetParent(combo) ? SendMessage(GetParent(combo), message, wParam, lParam) : 0;
    case CB_SETCURSEL: {
        LRESULT result = listCallAsCombo(s, LB_SETCURSEL, wParam, lParam);
        comboShowSelection(combo, s);
        return result;
    }
    case CB_SELECTSTRING: {
        LRESULT found = listCallAsCombo(s, LB_SELECTSTRING, wParam, lParam);
        if (found >= 0) comboShowSelection(combo, s);
        return found;
    }
    case CB_RESETCONTENT:
        listCallAsCombo(s, LB_RESETCONTENT, 0, 0);
        s.shown = -1;
        setEditTextSilently(s, "");
        InvalidateRect(combo, nullptr, TRUE);
        return CB_OKAY;
    case CB_GETEDITSEL:
        if (!s.edit) return CB_ERR;
        return SendMessage(s.edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
        if (!s.edit) return CB_ERR;
        SendMessage(s.edit, EM_SETSEL, WPARAM(int(short(LOWORD(lParam)))), LPARAM(int(short(HIWORD(lParam)))));
        return TRUE;
    case CB_LIMITTEXT:
        if (!s.edit) return CB_ERR;
        SendMessage(s.edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_SHOWDROPDOWN:
        if (wParam) comboDrop(combo, s);
        else comboClose(combo, s, false);
        return TRUE;
    case CB_GETDROPPEDSTATE: return s.dropped;
    case CB_GETDROPPEDCONTROLRECT: return droppedRect(combo, s, reinterpret_cast<RECT*>(lParam));
    case CB_SETITEMHEIGHT: return setItemHeight(combo, s, wParam, lParam);
    case CB_GETITEMHEIGHT:
        if (int(wParam) == -1) return s.fieldItemHeight;
        return listCallAsCombo(s, LB_GETITEMHEIGHT, wParam, 0);
    case CB_SETEXTENDEDUI: s.extendedUI = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return s.extendedUI;
    case CB_SETDROPPEDWIDTH: {
        if (int(wParam) < 0) return CB_ERR;
        s.droppedWidth = int(wParam);
        RECT r;
        GetWindowRect(combo, &r);
        return std::max<int>(s.droppedWidth, r.right - r.left);
    }
    case CB_GETDROPPEDWIDTH: {
        RECT r;
        GetWindowRect(combo, &r);
        return std::max<int>(s.droppedWidth, r.right - r.left);
    }
    case CB_INITSTORAGE: return listCallAsCombo(s, LB_GETCOUNT, 0, 0) + LRESULT(wParam);
    case CB_SETLOCALE: case CB_GETLOCALE: return 0x0409; // one locale: US English
    case CB_DIR: return CB_ERR;                          // no directory listings in a combo
    }
    return comboInput(combo, s, message, wParam, lParam);
}

} // namespace

void comboShowSelection(HWND combo, ComboState& s) {
    int index = int(listCallAsCombo(s, LB_GETCURSEL, 0, 0));
    s.shown = index;
    if (s.edit) {
        std::string text;
        LRESULT length = index >= 0 ? listCallAsCombo(s, LB_GETTEXTLEN, WPARAM(index), 0) : 0;
        bool strings = !(styleOf(combo) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) ||
                       (styleOf(combo) & CBS_HASSTRINGS);
        if (strings && length > 0) {
            text.resize(size_t(length) + 1);
            listCallAsCombo(s, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
            text.resize(strlen(text.c_str()));
        }
        if (strings || index < 0) setEditTextSilently(s, text.c_str());
        if (s.focused) SendMessage(s.edit, EM_SETSEL, 0, -1);
    }
    InvalidateRect(combo, nullptr, TRUE);
}

LRESULT CALLBACK comboBoxProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = new ComboState;
        // WS_VSCROLL and WS_HSCROLL are meant for the list, not for the field.
        LONG style = GetWindowLong(combo, GWL_STYLE);
        state->listBars = DWORD(style & (WS_VSCROLL | WS_HSCROLL));
        SetWindowLong(combo, GWL_STYLE, style & ~(WS_VSCROLL | WS_HSCROLL));
        attachControlState(combo, state);
    }
    ComboState* s = controlState<ComboState>(combo);
    if (!s) return DefWindowProc(combo, message, wParam, lParam);
    if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(s->font);
    if (message == WM_SETFONT) s->font = reinterpret_cast<HFONT>(wParam);
    return handleCombo(combo, *s, message, wParam, lParam);
}

// The list of a combo box: the list box, with its combo as owner and the mouse handling
// of a dropped list.
LRESULT CALLBACK comboListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = new ListBoxState;
        state->combo = static_cast<HWND>(reinterpret_cast<const CREATESTRUCT*>(lParam)->lpCreateParams);
        attachControlState(list, state);
        return DefWindowProc(list, message, wParam, lParam);
    }
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE; // the dropped list never takes activation
    if (message == WM_NCDESTROY) {
        // A popup list can go first, with the top-level window that owns it.
        ListBoxState* ls = controlState<ListBoxState>(list);
        ComboState* cs = ls && ls->combo && IsWindow(ls->combo) ? controlState<ComboState>(ls->combo) : nullptr;
        if (cs && cs->list == list) {
            cs->list = nullptr;
            cs->dropped = false;
        }
    }
    if (comboListMouse(list, message, wParam, lParam)) return 0;
    return listBoxProc(list, message, wParam, lParam);
}

} // namespace user32
