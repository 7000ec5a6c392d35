// DefDlgProc: the dialog procedure of the program first; what it leaves (returns FALSE)
// gets the dialog's default handling. For most messages a handled message answers with
// DWL_MSGRESULT; the few whose answer is the procedure's own value answer with that.
#include "dialog_state.h"

namespace user32 {
namespace {

bool answersDirectly(UINT message) {
    switch (message) {
    case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN: case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC: case WM_COMPAREITEM: case WM_VKEYTOITEM: case WM_CHARTOITEM:
    case WM_QUERYDRAGICON: case WM_INITDIALOG:
        return true;
    }
    return false;
}

// WM_NEXTDLGCTL: a control (lParam TRUE), or the next or previous tab stop.
void nextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target = lParam ? reinterpret_cast<HWND>(wParam)
                         : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
    if (!target || !IsWindow(target)) return;
    SetFocus(target);
    if (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(target, EM_SETSEL, 0, -1);
}

HWND defaultButton(HWND dialog, DialogState& d) {
    if (d.defaultId) return GetDlgItem(dialog, int(d.defaultId));
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) return c;
    return nullptr;
}

bool isPushButtonOf(HWND dialog, HWND control, LRESULT& code) {
    if (!control || GetParent(control) != dialog) return false;
    code = SendMessage(control, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// One push button at a time wears the default border: the focused push button, else the
// dialog's default one. The others are made plain push buttons again.
void placeDefaultBorder(HWND dialog, DialogState& d, HWND focus) {
    // The default is remembered before the border first moves: the border alone would
    // name the focused button afterwards.
    if (!d.defaultId)
        if (HWND button = defaultButton(dialog, d)) d.defaultId = UINT(GetDlgCtrlID(button));
    LRESULT code = 0;
    HWND wearer = isPushButtonOf(dialog, focus, code) ? focus : GetDlgItem(dialog, int(d.defaultId));
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!isPushButtonOf(dialog, c, code)) continue;
        if (c == wearer && (code & DLGC_UNDEFPUSHBUTTON)) SendMessage(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        else if (c != wearer && (code & DLGC_DEFPUSHBUTTON)) SendMessage(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
}

LRESULT defaultHandling(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND dialog = w->handle;
    DialogState& d = *w->dialog;
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        if (!cancel || IsWindowEnabled(cancel))
            PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(dialog, focus)) d.savedFocus = focus;
            return 0;
        }
        break;
    case WM_SETFOCUS: {
        HWND restore = d.savedFocus && IsWindow(d.savedFocus) && IsChild(dialog, d.savedFocus)
                           ? d.savedFocus
                           : GetNextDlgTabItem(dialog, nullptr, FALSE);
        if (restore) SetFocus(restore);
        return 0;
    }
    case WM_NEXTDLGCTL: nextControl(dialog, wParam, lParam); return 0;
    case DM_GETDEFID: {
        HWND button = defaultButton(dialog, d);
        int id = button ? GetDlgCtrlID(button) : int(d.defaultId);
        return id ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
        d.defaultId = UINT(wParam);
        placeDefaultBorder(dialog, d, GetFocus());
        return TRUE;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(d.font);
    case WM_SETFONT: d.font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_NCDESTROY:
        if (d.ownsFont && d.font) DeleteObject(d.font);
        d.font = nullptr;
        d.ownsFont = false;
        break;
    case WM_COMMAND: case WM_SHOWWINDOW: return DefWindowProc(dialog, message, wParam, lParam);
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}

} // namespace

void defaultBorderFollowsFocus(HWND parent, HWND focus) {
    Window* w = findWindowQuiet(parent);
    if (!w || !w->dialog || w->destroyed) return;
    WindowHold hold(w);
    placeDefaultBorder(parent, *w->dialog, focus);
}

} // namespace user32

using namespace user32;

LRESULT WINAPI DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findWindowQuiet(dialog);
    if (!w) return 0;
    if (!w->dialog) return DefWindowProc(dialog, message, wParam, lParam);
    WindowHold hold(w);
    if (DLGPROC proc = w->dialog->proc) {
        w->dialog->messageResult = 0;
        INT_PTR handled = proc(dialog, message, wParam, lParam);
        if (w->destroyed) return handled;
        if (answersDirectly(message)) {
            if (handled || message != WM_INITDIALOG) return handled;
            return FALSE; // the procedure set the focus itself
        }
        if (handled) return w->dialog->messageResult;
    }
    return defaultHandling(w, message, wParam, lParam);
}
