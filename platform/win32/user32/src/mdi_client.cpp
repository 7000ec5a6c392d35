// The "MDIClient" window class: it makes, activates, maximises, restores, arranges and
// destroys a frame's document windows (the WM_MDI* messages), follows clicks into them,
// and keeps their list in the frame's window menu.
#include "mdi_client.h"

#include "classes.h"

#include <algorithm>

namespace user32 {

MdiClientState* mdiClientState(HWND client) {
    char name[16] = "";
    if (!client || !GetClassName(client, name, sizeof name) || lstrcmpi(name, kMdiClientClassName) != 0) return nullptr;
    return controlState<MdiClientState>(client);
}

MdiClientState* mdiStateOfChild(HWND child) {
    MdiClientState* s = mdiClientState(GetParent(child));
    return s && isMdiChildOf(*s, child) ? s : nullptr;
}

bool isMdiChildOf(const MdiClientState& s, HWND window) {
    return window && std::find(s.children.begin(), s.children.end(), window) != s.children.end();
}

std::vector<HWND> mdiChildrenInZOrder(const MdiClientState& s, bool withDisabled) {
    std::vector<HWND> out;
    for (HWND w = GetWindow(s.client, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (!isMdiChildOf(s, w) || !IsWindowVisible(w)) continue;
        if (!withDisabled && !IsWindowEnabled(w)) continue;
        out.push_back(w);
    }
    return out;
}

static bool holdsFocus(HWND window) {
    HWND focus = GetFocus();
    return focus && (focus == window || IsChild(window, focus));
}

void mdiActivate(MdiClientState& s, HWND child) {
    HWND old = s.active;
    bool frameActive = GetActiveWindow() == s.frame;
    if (old == child) {
        if (child && frameActive && !holdsFocus(child)) SetFocus(child);
        return;
    }
    // The maximised state goes with the activation.
    if (child && old && s.maximized == old) ShowWindow(child, SW_MAXIMIZE);
    s.active = child;
    keepActiveListed(s);
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    }
    if (s.active != child) return; // the old child's notice activated another one
    refreshWindowMenu(s);
    if (!child) {
        if (frameActive && holdsFocus(old)) SetFocus(s.client);
        return;
    }
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(child, WM_NCACTIVATE, frameActive, 0);
    SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    if (s.active == child && frameActive && !holdsFocus(child)) SetFocus(child);
}

void mdiForgetChild(MdiClientState& s, HWND child) {
    auto it = std::find(s.children.begin(), s.children.end(), child);
    if (it == s.children.end()) return;
    if (s.destroying) {
        s.children.erase(it);
        if (s.active == child) s.active = nullptr;
        if (s.maximized == child) s.maximized = nullptr;
        return;
    }
    bool wasMaximized = s.maximized == child;
    if (wasMaximized) {
        removeMaximizedItems(s);
        s.maximized = nullptr;
    }
    if (s.active == child) {
        HWND next = nullptr;
        for (HWND w : mdiChildrenInZOrder(s, false))
            if (w != child) { next = w; break; }
        if (next && wasMaximized) ShowWindow(next, SW_MAXIMIZE);
        mdiActivate(s, next);
    }
    it = std::find(s.children.begin(), s.children.end(), child);
    if (it == s.children.end()) return;
    size_t at = size_t(it - s.children.begin());
    s.children.erase(it);
    // The ids close up, so that the window menu's commands stay in one run.
    for (size_t i = at; i < s.children.size(); ++i)
        SetWindowLongPtr(s.children[i], GWLP_ID, LONG_PTR(s.firstChildId + i));
    refreshWindowMenu(s);
    updateFrameCaption(s);
    updateMdiScrollBars(s);
}

namespace {

HWND createChild(MdiClientState& s, const MDICREATESTRUCT* mcs) {
    if (!mcs) return nullptr;
    DWORD style = mcs->style & ~DWORD(WS_POPUP);
    if (!(GetWindowLong(s.client, GWL_STYLE) & MDIS_ALLCHILDSTYLES))
        style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX |
                 WS_MAXIMIZEBOX;
    style |= WS_CHILD;
    bool visible = (style & WS_VISIBLE) != 0;
    bool maximize = (style & WS_MAXIMIZE) || (visible && s.maximized && s.maximized == s.active);
    bool minimize = (style & WS_MINIMIZE) && !maximize;
    style &= ~DWORD(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    RECT place = mdiDefaultPlace(s, int(s.children.size()));
    int x = mcs->x == CW_USEDEFAULT ? place.left : mcs->x;
    int y = mcs->x == CW_USEDEFAULT ? place.top : mcs->y;
    int cx = mcs->cx == CW_USEDEFAULT ? place.right - place.left : mcs->cx;
    int cy = mcs->cx == CW_USEDEFAULT ? place.bottom - place.top : mcs->cy;
    UINT id = s.firstChildId + UINT(s.children.size());
    HWND child = CreateWindowEx(WS_EX_MDICHILD, mcs->szClass, mcs->szTitle, style, x, y, cx, cy, s.client,
                                reinterpret_cast<HMENU>(UINT_PTR(id)), static_cast<HINSTANCE>(mcs->hOwner),
                                const_cast<MDICREATESTRUCT*>(mcs));
    if (!child) return nullptr;
    s.children.push_back(child);
    if (visible) {
        ShowWindow(child, maximize ? SW_MAXIMIZE : minimize ? SW_SHOWMINNOACTIVE : SW_SHOW);
        if (IsWindow(child)) mdiActivate(s, child);
    }
    refreshWindowMenu(s);
    updateMdiScrollBars(s);
    return child;
}

// WM_MDINEXT: forwards activates the child below `from` and sends `from` to the bottom;
// backwards activates the bottom one.
void activateNext(MdiClientState& s, HWND from, bool previous) {
    if (!from) from = s.active;
    std::vector<HWND> order = mdiChildrenInZOrder(s, false);
    order.erase(std::remove(order.begin(), order.end(), from), order.end());
    if (order.empty() || !isMdiChildOf(s, from)) return;
    HWND next = previous ? order.back() : order.front();
    mdiActivate(s, next);
    if (!previous) SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void activateClicked(MdiClientState& s, LPARAM at) {
    POINT p{SHORT(LOWORD(at)), SHORT(HIWORD(at))};
    HWND hit = ChildWindowFromPointEx(s.client, p, CWP_SKIPINVISIBLE);
    if (hit && hit != s.client && isMdiChildOf(s, hit) && hit != s.active && IsWindowEnabled(hit))
        mdiActivate(s, hit);
}

// Tiling and cascading use the whole client: the scroll bars go first and are set again
// from the new places at the end.
template <class Arrange>
LRESULT arrangeWithoutScrollBars(MdiClientState& s, Arrange arrange) {
    bool held = s.scrolling;
    s.scrolling = true;
    if (s.scrollBars) ShowScrollBar(s.client, SB_BOTH, FALSE);
    LRESULT result = arrange();
    s.scrolling = held;
    updateMdiScrollBars(s);
    return result;
}

void resizeMaximized(MdiClientState& s) {
    if (!s.maximized) return;
    RECT r = mdiMaximizedRect(s, s.maximized);
    SetWindowPos(s.maximized, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK mdiClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = new MdiClientState;
        state->client = window;
        state->frame = GetParent(window);
        attachControlState(window, state);
        return DefWindowProc(window, message, wParam, lParam);
    }
    MdiClientState* s = controlState<MdiClientState>(window);
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    auto child = reinterpret_cast<HWND>(wParam);
    switch (message) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (auto* ccs = cs ? static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams) : nullptr) {
            s->windowMenu = IsMenu(static_cast<HMENU>(ccs->hWindowMenu)) ? static_cast<HMENU>(ccs->hWindowMenu) : nullptr;
            s->firstChildId = ccs->idFirstChild;
        }
        char text[512] = "";
        GetWindowText(s->frame, text, sizeof text);
        s->frameText = text;
        s->scrollBars = cs ? cs->style & (WS_HSCROLL | WS_VSCROLL) : 0;
        if (s->scrollBars) ShowScrollBar(window, SB_BOTH, FALSE); // until children reach past the client
        return 0;
    }
    case WM_MDICREATE: return reinterpret_cast<LRESULT>(createChild(*s, reinterpret_cast<const MDICREATESTRUCT*>(lParam)));
    case WM_MDIDESTROY:
        if (isMdiChildOf(*s, child)) {
            mdiForgetChild(*s, child);
            DestroyWindow(child);
        }
        return 0;
    case WM_MDIACTIVATE:
        if (isMdiChildOf(*s, child)) mdiActivate(*s, child);
        return 0;
    case WM_MDIGETACTIVE:
        if (lParam) *reinterpret_cast<BOOL*>(lParam) = s->active && s->maximized == s->active;
        return reinterpret_cast<LRESULT>(s->active);
    case WM_MDINEXT: activateNext(*s, child, lParam != 0); return 0;
    case WM_MDIMAXIMIZE:
        if (isMdiChildOf(*s, child)) {
            ShowWindow(child, SW_MAXIMIZE);
            mdiActivate(*s, child);
        }
        return 0;
    case WM_MDIRESTORE:
        if (isMdiChildOf(*s, child)) SendMessage(child, WM_SYSCOMMAND, SC_RESTORE, 0);
        return 0;
    case WM_MDITILE: return arrangeWithoutScrollBars(*s, [&] { return LRESULT(mdiTile(*s, UINT(wParam))); });
    case WM_MDICASCADE: return arrangeWithoutScrollBars(*s, [&] { return LRESULT(mdiCascade(*s, UINT(wParam))); });
    case WM_MDIICONARRANGE:
        return arrangeWithoutScrollBars(*s, [&] {
            mdiArrangeIcons(*s);
            return LRESULT(0);
        });
    case WM_HSCROLL: case WM_VSCROLL:
        scrollMdiChildren(*s, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam), SHORT(HIWORD(wParam)));
        return 0;
    case WM_MDISETMENU:
        return reinterpret_cast<LRESULT>(setMdiMenus(*s, reinterpret_cast<HMENU>(wParam), reinterpret_cast<HMENU>(lParam)));
    case WM_MDIREFRESHMENU:
        refreshWindowMenu(*s);
        return reinterpret_cast<LRESULT>(GetMenu(s->frame));
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) == WM_DESTROY) mdiForgetChild(*s, reinterpret_cast<HWND>(lParam));
        if (LOWORD(wParam) == WM_LBUTTONDOWN || LOWORD(wParam) == WM_RBUTTONDOWN || LOWORD(wParam) == WM_MBUTTONDOWN)
            activateClicked(*s, lParam);
        return 0;
    case WM_SETFOCUS:
        if (s->active && !IsIconic(s->active)) SetFocus(s->active);
        return 0;
    case WM_SIZE:
        resizeMaximized(*s);
        updateMdiScrollBars(*s);
        break;
    case WM_DESTROY:
        s->destroying = true;
        removeMaximizedItems(*s);
        s->maximized = nullptr;
        removeWindowList(*s);
        break;
    case WM_NCDESTROY:
        dropControlState(window);
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

void registerMdiClientClass() {
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = mdiClientProc;
    wc.cbWndExtra = kControlExtraBytes;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(INT_PTR(COLOR_APPWORKSPACE + 1));
    wc.lpszClassName = kMdiClientClassName;
    registerSystemClass(wc);
}

} // namespace user32

using namespace user32;

HWND WINAPI CreateMDIWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                            HWND mdiClient, HINSTANCE instance, LPARAM lParam) {
    if (!mdiClientState(mdiClient)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    MDICREATESTRUCT mcs{className, windowName, instance, x, y, width, height, style, lParam};
    return reinterpret_cast<HWND>(SendMessage(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
}
