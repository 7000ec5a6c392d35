// Keyboard navigation in dialogs: IsDialogMessage with Tab and Shift+Tab through the tab
// stops, arrows within a group, Enter for the default button, Escape for IDCANCEL and
// mnemonics, each unless the control with the focus asks for the key through
// WM_GETDLGCODE; and GetNextDlgTabItem and GetNextDlgGroupItem, which search the controls
// in z-order, entering WS_EX_CONTROLPARENT children, skipping hidden and disabled ones.
#include "dialog_state.h"

#include <cctype>

namespace user32 {
namespace {

bool usable(Window* w) { return (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED); }

// The controls of a dialog in tab order, children of control parents included.
void controlsOf(Window* parent, std::vector<Window*>& out) {
    for (Window* c : parent->children) {
        if (!isChild(c)) continue;
        if ((c->exStyle & WS_EX_CONTROLPARENT) && usable(c)) controlsOf(c, out);
        else out.push_back(c);
    }
}

int indexOf(const std::vector<Window*>& list, HWND h) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->handle == h) return int(i);
    return -1;
}

HWND focusedControl(HWND dialog) {
    HWND focus = GetFocus();
    return focus && IsChild(dialog, focus) ? focus : nullptr;
}

// A mnemonic of `key` among the controls: the control with "&key" in its text, or the
// control after a static text that has it. Buttons are clicked, others get the focus.
bool dialogMnemonic(HWND dialog, char key) {
    Window* d = findWindowQuiet(dialog);
    if (!d) return false;
    std::vector<Window*> controls;
    controlsOf(d, controls);
    char wanted = char(tolower(static_cast<unsigned char>(key)));
    int start = indexOf(controls, focusedControl(dialog));
    int n = int(controls.size());
    for (int k = 1; k <= n; ++k) {
        Window* c = controls[size_t((start + k + n) % n)];
        if (!usable(c)) continue;
        const std::string& text = c->text;
        bool found = false;
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&') continue;
            if (text[i + 1] == '&') { ++i; continue; }
            found = tolower(static_cast<unsigned char>(text[i + 1])) == wanted;
            break;
        }
        if (!found) continue;
        LRESULT code = SendMessage(c->handle, WM_GETDLGCODE, 0, 0);
        if (code & DLGC_STATIC) {
            HWND next = GetNextDlgTabItem(dialog, c->handle, FALSE);
            if (next) SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
        } else if (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) {
            SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c->handle), TRUE);
            SendMessage(c->handle, BM_CLICK, 0, 0);
        } else {
            SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c->handle), TRUE);
        }
        return true;
    }
    return false;
}

void pressDefault(HWND dialog, HWND focus, LRESULT focusCode) {
    int id = IDOK;
    HWND button = nullptr;
    if (focus && (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        button = focus;
        id = GetDlgCtrlID(focus);
    } else {
        LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
        if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
        button = GetDlgItem(dialog, id);
    }
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

} // namespace
} // namespace user32

using namespace user32;

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    Window* d = findWindow(dialog);
    if (!d) return nullptr;
    std::vector<Window*> controls;
    controlsOf(d, controls);
    int n = int(controls.size());
    if (!n) return nullptr;
    int at = indexOf(controls, control);
    if (at < 0) at = previous ? 0 : n - 1;
    for (int k = 1; k <= n; ++k) {
        Window* c = controls[size_t((at + (previous ? -k : k) + 2 * n) % n)];
        if (usable(c) && (c->style & WS_TABSTOP)) return c->handle;
    }
    return control;
}

HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    Window* d = findWindow(dialog);
    if (!d) return nullptr;
    std::vector<Window*> controls;
    controlsOf(d, controls);
    int at = indexOf(controls, control);
    if (at < 0) return GetNextDlgTabItem(dialog, nullptr, previous);
    // The group: from the WS_GROUP control at or before `at` to the next WS_GROUP one.
    int first = at;
    while (first > 0 && !(controls[size_t(first)]->style & WS_GROUP)) --first;
    int last = at + 1;
    while (last < int(controls.size()) && !(controls[size_t(last)]->style & WS_GROUP)) ++last;
    int n = last - first;
    for (int k = 1; k <= n; ++k) {
        int i = first + ((at - first) + (previous ? -k : k) + 2 * n) % n;
        if (usable(controls[size_t(i)])) return controls[size_t(i)]->handle;
    }
    return control;
}

BOOL WINAPI IsDialogMessage(HWND dialog, LPMSG msg) {
    if (!msg || !findWindowQuiet(dialog)) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    HWND focus = focusedControl(dialog);
    LRESULT code = focus ? SendMessage(focus, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
    bool wantsAll = (code & DLGC_WANTMESSAGE) != 0;
    switch (msg->message) {
    case WM_KEYDOWN:
        switch (msg->wParam) {
        case VK_TAB:
            if (wantsAll || (code & DLGC_WANTTAB)) break;
            SendMessage(dialog, WM_NEXTDLGCTL, (GetKeyState(VK_SHIFT) & 0x8000) ? 1 : 0, 0);
            return TRUE;
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: {
            if (wantsAll || (code & DLGC_WANTARROWS) || !focus) break;
            bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
            HWND next = GetNextDlgGroupItem(dialog, focus, back);
            if (next && next != focus) {
                SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
                if (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessage(next, BM_CLICK, 0, 0);
            }
            return TRUE;
        }
        case VK_RETURN:
            if (wantsAll) break;
            pressDefault(dialog, focus, code);
            return TRUE;
        case VK_ESCAPE: {
            if (wantsAll) break;
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
            return TRUE;
        }
        }
        break;
    case WM_CHAR:
        if (wantsAll || (code & DLGC_WANTCHARS)) break;
        if (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B) return TRUE; // handled as keys
        if (dialogMnemonic(dialog, char(msg->wParam))) return TRUE;
        break;
    case WM_SYSCHAR:
        if (dialogMnemonic(dialog, char(msg->wParam))) return TRUE;
        break;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
