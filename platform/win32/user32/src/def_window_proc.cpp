// DefWindowProc: what a window does with the messages its procedure leaves alone.
#include "window_manager.h"

#include "input_state.h"
#include "nonclient_layout.h"
#include "scroll_bars.h"

namespace user32 {
namespace {

LRESULT storeWindowText(Window* w, LPCSTR text) {
    w->text = text ? text : "";
    // Only the caption shows the text: the client area stays valid, so a window that sets
    // its caption while painting does not ask for another paint.
    if (hasCaption(w->style)) invalidateFrame(w);
    return TRUE;
}

// Fills the client area with the brush, in device terms whatever mapping the caller set.
LRESULT fillClient(Window* w, HDC dc, HBRUSH brush) {
    if (!brush || !dc) return 0;
    RECT r{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    POINT origin;
    GetWindowOrgEx(dc, &origin);
    int mode = GetMapMode(dc);
    if (mode != MM_TEXT) {
        SaveDC(dc);
        SetMapMode(dc, MM_TEXT);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        FillRect(dc, &r, brush);
        RestoreDC(dc, -1);
    } else {
        FillRect(dc, &r, brush);
    }
    return 1;
}

LRESULT eraseBackground(Window* w, HDC dc) {
    return fillClient(w, dc, classBackground(w->cls ? w->cls->background : nullptr));
}

// Behind a minimised window's icon Windows shows the desktop: its colour, whatever the
// window's own background.
LRESULT eraseIconBackground(Window* w, HDC dc) {
    return fillClient(w, dc, GetSysColorBrush(COLOR_BACKGROUND));
}

LRESULT setCursor(Window* w, WPARAM wParam, LPARAM lParam) {
    // A child asks its parent first; a parent that sets the cursor ends the search.
    if (isChild(w) && w->parent && w->parent->parent)
        if (sendTo(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    if (LOWORD(lParam) == HTCLIENT) {
        if (w->cls && w->cls->cursor) SetCursor(w->cls->cursor);
        return TRUE;
    }
    if (SHORT(LOWORD(lParam)) == HTERROR && (HIWORD(lParam) == WM_LBUTTONDOWN || HIWORD(lParam) == WM_RBUTTONDOWN))
        MessageBeep(0);
    return FALSE;
}

// A child passes the question to its parent first and takes a non-zero answer. A press
// on a caption does not activate here: the caption's own press (WM_NCLBUTTONDOWN)
// activates its window before it starts the move, so that a window handling that press
// itself decides. Any other press activates.
LRESULT mouseActivate(Window* w, WPARAM wParam, LPARAM lParam) {
    if (isChild(w) && w->parent && w->parent->parent)
        if (LRESULT r = sendTo(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
    return LOWORD(lParam) == HTCAPTION ? MA_NOACTIVATE : MA_ACTIVATE;
}

LRESULT ncButtonDown(Window* w, WPARAM hit, LPARAM lParam) {
    switch (hit) {
    // A greyed caption button does nothing.
    case HTCLOSE: return closeAllowed(w) ? sendTo(w, WM_SYSCOMMAND, SC_CLOSE, lParam) : 0;
    case HTMINBUTTON: return (w->style & WS_MINIMIZEBOX) ? sendTo(w, WM_SYSCOMMAND, SC_MINIMIZE, lParam) : 0;
    case HTMAXBUTTON:
        if (!(w->style & WS_MAXIMIZEBOX)) return 0;
        return sendTo(w, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
    case HTHELP: return sendTo(w, WM_SYSCOMMAND, SC_CONTEXTHELP, lParam);
    case HTSYSMENU: case HTMENU: return sendTo(w, WM_SYSCOMMAND, SC_MOUSEMENU + hit, lParam);
    case HTCAPTION:
        if (Window* top = topLevelOf(w); top && inputState().active != top->handle && !inputState().capture) {
            activateWindow(top, WA_CLICKACTIVE);
            if (w->destroyed) return 0;
        }
        if (!(w->style & WS_MAXIMIZE)) return sendTo(w, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
        return 0;
    case HTLEFT: case HTRIGHT: case HTTOP: case HTTOPLEFT: case HTTOPRIGHT: case HTBOTTOM: case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        // HTLEFT..HTBOTTOMRIGHT follow the order of WMSZ_LEFT..WMSZ_BOTTOMRIGHT.
        return sendTo(w, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + WMSZ_LEFT), lParam);
    case HTHSCROLL: case HTVSCROLL: return scrollBarClick(w, int(hit), POINT{SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam))});
    }
    return 0;
}

LRESULT sysKeyDown(Window* w, WPARAM key, LPARAM lParam) {
    InputState& in = inputState();
    if (key == VK_MENU) {
        // Alt pressed alone (not repeating) may open the menu bar on release.
        if (!(lParam & 0x40000000)) in.altAlone = true;
        return 0;
    }
    in.altAlone = false;
    if (key == VK_F4 && (lParam & 0x20000000)) {
        Window* top = topLevelOf(w);
        if (top) sendTo(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return 0;
}

LRESULT sysKeyUp(Window* w, WPARAM key) {
    InputState& in = inputState();
    bool alone = in.altAlone;
    in.altAlone = false;
    if ((key == VK_MENU && alone) || key == VK_F10) {
        Window* top = topLevelOf(w);
        if (top) sendTo(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
    }
    return 0;
}

LRESULT controlColour(UINT message, HDC dc) {
    bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    SetTextColor(dc, GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
    if (message == WM_CTLCOLORSCROLLBAR) return reinterpret_cast<LRESULT>(scrollTrackBrush());
    return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE));
}

} // namespace
} // namespace user32

using namespace user32;

LRESULT WINAPI DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findWindowQuiet(window);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        RECT* r = reinterpret_cast<RECT*>(lParam); // rgrc[0] comes first in NCCALCSIZE_PARAMS
        if (r) *r = defaultClientRect(w, *r);
        return 0;
    }
    case WM_NCHITTEST: return hitTestFrame(w, POINT{SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam))});
    case WM_NCPAINT: paintFrame(w); return 0;
    case WM_NCACTIVATE:
        if (hasCaption(w->style) && isVisibleOnScreen(w)) {
            w->frameActive = wParam != 0;
            paintFrame(w);
        } else {
            w->frameActive = wParam != 0;
        }
        return TRUE;
    case WM_SETTEXT: return storeWindowText(w, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT: {
        int n = 0;
        copyText(w->text, reinterpret_cast<LPSTR>(lParam), int(wParam), &n);
        return n;
    }
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(window, &ps);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return eraseBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_ICONERASEBKGND: return eraseIconBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_WINDOWPOSCHANGED: defaultPosChanged(w, reinterpret_cast<const WINDOWPOS*>(lParam)); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_SETREDRAW:
        w->redrawOff = !wParam;
        return 0;
    case WM_SETCURSOR: return setCursor(w, wParam, lParam);
    case WM_MOUSEACTIVATE: return mouseActivate(w, wParam, lParam);
    case WM_MOUSEWHEEL: // a child that does not scroll passes the wheel to its parent
        return isChild(w) && w->parent && w->parent->parent ? sendTo(w->parent, message, wParam, lParam) : 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(window);
        return 0;
    case WM_NCLBUTTONDOWN: return ncButtonDown(w, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
            sendTo(w, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return 0;
    case WM_RBUTTONUP: {
        POINT p{SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam))};
        ClientToScreen(window, &p);
        sendTo(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(p.x, p.y));
        return 0;
    }
    case WM_NCRBUTTONUP:
        sendTo(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), lParam);
        return 0;
    case WM_CONTEXTMENU:
        if (isChild(w) && w->parent && w->parent->parent) return sendTo(w->parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    case kHelpKeyMessage: askHelpFor(w, inputState().cursor); return 0;
    case WM_HELP: { // up to the parent of a child, the owner of a top-level window
        Window* up = isChild(w) ? w->parent : w->owner;
        return up && up->parent ? sendTo(up, WM_HELP, wParam, lParam) : 0;
    }
    case WM_SYSCOMMAND: return defaultSysCommand(w, wParam, lParam);
    case WM_SYSKEYDOWN: return sysKeyDown(w, wParam, lParam);
    case WM_KEYDOWN:
        if (wParam != VK_MENU) inputState().altAlone = false;
        if (wParam == VK_F10) inputState().altAlone = false;
        return 0;
    case WM_SYSKEYUP: case WM_KEYUP: return message == WM_SYSKEYUP || wParam == VK_MENU ? sysKeyUp(w, wParam) : 0;
    case WM_SYSCHAR: {
        Window* top = topLevelOf(w);
        if (!top) return 0;
        if (wParam == VK_SPACE && (top->style & WS_SYSMENU)) return sendTo(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        if (top->menu) return sendTo(top, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
        // Without a menu bar the system menu takes the key: the window is asked with
        // WM_MENUCHAR (MF_SYSMENU) before anything beeps.
        if ((top->style & WS_SYSMENU) && wParam != VK_ESCAPE) return sendTo(top, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
        if (wParam != VK_ESCAPE) MessageBeep(0);
        return 0;
    }
    case WM_CANCELMODE:
        if (GetCapture() == window) ReleaseCapture();
        EndMenu();
        return 0;
    case WM_SHOWWINDOW: case WM_PARENTNOTIFY: case WM_GETDLGCODE: case WM_SETFONT: case WM_GETFONT: return 0;
    case WM_QUERYENDSESSION: case WM_QUERYOPEN: return TRUE;
    case WM_VKEYTOITEM: case WM_CHARTOITEM: return -1;
    case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC:
        return controlColour(message, reinterpret_cast<HDC>(wParam));
    // The icons a window was given with WM_SETICON; none until then (the class's show).
    case WM_GETICON: return reinterpret_cast<LRESULT>(wParam <= 1 ? w->icons[wParam] : nullptr);
    case WM_SETICON: {
        if (wParam > 1) return 0;
        HICON old = w->icons[wParam];
        w->icons[wParam] = reinterpret_cast<HICON>(lParam);
        if (hasCaption(w->style) && isVisibleOnScreen(w)) RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_QUERYDRAGICON: return reinterpret_cast<LRESULT>(w->cls ? w->cls->icon : nullptr);
    }
    return 0;
}
