// Placement of windows: the z-order of siblings, SetWindowPos with its flags and the
// messages it sends (WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, and from
// DefWindowProc WM_MOVE and WM_SIZE), ShowWindow with minimised and maximised states.
#include "window_manager.h"
#include "broadcast_peers.h"
#include "foreign_windows.h"

#include <algorithm>
#include <climits>

#include "input_state.h"
#include "window_handles.h"

namespace user32 {

// Internal flags of WM_WINDOWPOSCHANGED: the client area kept its size or place.
constexpr UINT kNoClientSize = 0x0800;
constexpr UINT kNoClientMove = 0x1000;

void unlinkChild(Window* w) {
    if (!w->parent) return;
    auto& siblings = w->parent->children;
    auto found = std::find(siblings.begin(), siblings.end(), w);
    if (found != siblings.end()) siblings.erase(found);
}

// Puts `w` among its parent's children after `insertAfter` (HWND_TOP, HWND_BOTTOM,
// HWND_TOPMOST, HWND_NOTOPMOST or a sibling). Topmost top-level windows stay above the
// others.
void linkChild(Window* parent, Window* w, HWND insertAfter) {
    auto& siblings = parent->children;
    auto found = std::find(siblings.begin(), siblings.end(), w);
    if (found != siblings.end()) siblings.erase(found);
    w->parent = parent;
    if (insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
    bool top = parent == state().desktop;
    auto firstNonTopmost = [&] {
        return std::find_if(siblings.begin(), siblings.end(), [](Window* s) { return !(s->exStyle & WS_EX_TOPMOST); });
    };
    size_t at;
    if (insertAfter == HWND_BOTTOM) {
        at = siblings.size();
        if (top && (w->exStyle & WS_EX_TOPMOST)) at = size_t(firstNonTopmost() - siblings.begin());
    } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        at = (top && !(w->exStyle & WS_EX_TOPMOST)) ? size_t(firstNonTopmost() - siblings.begin()) : 0;
    } else {
        Window* after = findWindowQuiet(insertAfter);
        auto pos = std::find(siblings.begin(), siblings.end(), after);
        at = pos == siblings.end() ? 0 : size_t(pos - siblings.begin()) + 1;
    }
    siblings.insert(siblings.begin() + long(at), w);
}

void minMaxDefaults(Window* w, MINMAXINFO& info) {
    int frame = frameWidth(w->style, w->exStyle);
    RECT area = w->parent && w->parent->parent ? RECT{0, 0, w->parent->client.right - w->parent->client.left,
                                                      w->parent->client.bottom - w->parent->client.top}
                                               : RECT{0, 0, screenSize().cx, screenSize().cy};
    info.ptMaxSize = POINT{area.right + 2 * frame, area.bottom + 2 * frame};
    info.ptMaxPosition = POINT{-frame, -frame};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
}

WindowPlace windowPlaceWithinRange(long long x, long long y, long long cx, long long cy) {
    auto coordinate = [](long long v) { return int(std::clamp<long long>(v, SHRT_MIN, SHRT_MAX)); };
    auto extent = [](long long v) { return int(std::clamp<long long>(v, 0, SHRT_MAX)); };
    return WindowPlace{coordinate(x), coordinate(y), extent(cx), extent(cy)};
}

RECT windowRectWithinRange(const RECT& r) {
    const WindowPlace p = windowPlaceWithinRange(r.left, r.top, (long long)r.right - r.left, (long long)r.bottom - r.top);
    return RECT{p.x, p.y, p.x + p.cx, p.y + p.cy};
}

static bool sameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

} // namespace user32

using namespace user32;

BOOL WINAPI SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = findWindow(window);
    if (!w || w == state().desktop) return FALSE;
    WindowHold hold(w);
    if (flags & SWP_NOMOVE) { x = w->rect.left; y = w->rect.top; }
    if (flags & SWP_NOSIZE) { cx = w->rect.right - w->rect.left; cy = w->rect.bottom - w->rect.top; }
    bool visible = (w->style & WS_VISIBLE) != 0;
    if (visible) flags &= ~SWP_SHOWWINDOW;
    if (!visible) flags &= ~SWP_HIDEWINDOW;
    WINDOWPOS pos{window, insertAfter, x, y, cx, cy, flags};
    if (!(flags & SWP_NOSENDCHANGING)) {
        sendTo(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (w->destroyed) return FALSE;
    }
    if (!(flags & SWP_NOSIZE) && ((w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD))) &&
        !(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        MINMAXINFO info{};
        minMaxDefaults(w, info);
        sendTo(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        if (w->destroyed) return FALSE;
        pos.cx = std::clamp<int>(pos.cx, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
        pos.cy = std::clamp<int>(pos.cy, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
    }
    const WindowPlace place = windowPlaceWithinRange(pos.x, pos.y, pos.cx, pos.cy);
    pos.x = place.x;
    pos.y = place.y;
    pos.cx = place.cx;
    pos.cy = place.cy;
    RECT oldRect = w->rect, oldClient = w->client;
    RECT newRect{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    RECT newClient = oldClient;
    bool geometry = !sameRect(newRect, oldRect) || (pos.flags & SWP_FRAMECHANGED);
    if (geometry) {
        NCCALCSIZE_PARAMS params{{newRect, oldRect, oldClient}, &pos};
        sendTo(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        if (w->destroyed) return FALSE;
        newClient = params.rgrc[0];
    }
    bool wasShown = isVisibleOnScreen(w);
    if (wasShown && (geometry || (pos.flags & SWP_HIDEWINDOW)) && !(pos.flags & SWP_NOREDRAW) && !isTopLevel(w))
        exposeArea(w->parent, oldRect);
    w->rect = newRect;
    w->client = newClient;
    if (!(pos.flags & SWP_NOZORDER) && w->parent) linkChild(w->parent, w, pos.hwndInsertAfter);
    if (pos.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    // A window shown with activation is activated before it is painted, as in Windows.
    if ((pos.flags & SWP_SHOWWINDOW) && isTopLevel(w) && !(pos.flags & SWP_NOACTIVATE) && !(w->style & WS_DISABLED)) {
        activateWindow(w, WA_ACTIVE);
        if (w->destroyed) return TRUE;
    }
    if (pos.flags & SWP_HIDEWINDOW) forgetWindowInInput(w);
    if (!(pos.flags & SWP_NOREDRAW) && isVisibleOnScreen(w) &&
        (geometry || (pos.flags & SWP_SHOWWINDOW) || !wasShown))
        invalidateExposed(w);
    if (!sameRect(newClient, oldClient) || (pos.flags & SWP_FRAMECHANGED)) {
        if (newClient.right - newClient.left == oldClient.right - oldClient.left &&
            newClient.bottom - newClient.top == oldClient.bottom - oldClient.top)
            pos.flags |= kNoClientSize;
        if (newClient.left == oldClient.left && newClient.top == oldClient.top) pos.flags |= kNoClientMove;
    } else {
        pos.flags |= kNoClientSize | kNoClientMove;
    }
    pos.x = newRect.left;
    pos.y = newRect.top;
    pos.cx = newRect.right - newRect.left;
    pos.cy = newRect.bottom - newRect.top;
    sendTo(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

// DefWindowProc's WM_WINDOWPOSCHANGED: WM_MOVE and WM_SIZE when the client area moved or
// changed size.
namespace user32 {
void defaultPosChanged(Window* w, const WINDOWPOS* pos) {
    WindowHold hold(w);
    if (!(pos->flags & kNoClientMove))
        sendTo(w, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
    if (w->destroyed) return;
    if (!(pos->flags & kNoClientSize)) {
        WPARAM kind = (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED;
        sendTo(w, WM_SIZE, kind, MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    }
}
} // namespace user32

BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(window, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Another process's window is raised by its own process.
BOOL WINAPI BringWindowToTop(HWND window) {
    if (const auto other = foreignWindow(window)) return raisePeerWindow(other->endpoint, other->remote, false);
    return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL WINAPI ShowWindow(HWND window, int command) {
    Window* w = findWindow(window);
    if (!w || w == state().desktop) return FALSE;
    WindowHold hold(w);
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    bool child = isChild(w);
    UINT noActivate = child ? SWP_NOACTIVATE | SWP_NOZORDER : 0;
    switch (command) {
    case SW_HIDE: {
        if (!wasVisible) return FALSE;
        sendTo(w, WM_SHOWWINDOW, FALSE, 0);
        if (w->destroyed) return TRUE;
        bool wasActive = GetActiveWindow() == window;
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // As when the window goes: its owner, else another window, takes the activation.
        if (wasActive && !w->destroyed) {
            Window* next = nextToActivate(w);
            SetActiveWindow(next ? next->handle : nullptr);
        }
        return TRUE;
    }
    case SW_MAXIMIZE: case SW_MINIMIZE: case SW_SHOWMINIMIZED: case SW_SHOWMINNOACTIVE: {
        bool maximize = command == SW_MAXIMIZE;
        if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normalRect = w->rect;
        if (!wasVisible) sendTo(w, WM_SHOWWINDOW, TRUE, 0);
        if (w->destroyed) return wasVisible;
        RECT r;
        if (maximize) {
            MINMAXINFO info{};
            minMaxDefaults(w, info);
            w->style = (w->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
            sendTo(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
            const WindowPlace p =
                windowPlaceWithinRange(info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x, info.ptMaxSize.y);
            r = RECT{p.x, p.y, p.x + p.cx, p.y + p.cy};
        } else {
            w->style = (w->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
            int cx = GetSystemMetrics(SM_CXMINIMIZED), cy = GetSystemMetrics(SM_CYMINIMIZED);
            r = RECT{0, screenSize().cy - cy, cx, screenSize().cy};
            if (child) r = RECT{0, 0, cx, cy};
        }
        UINT activate = (command == SW_SHOWMINNOACTIVE || command == SW_MINIMIZE) ? SWP_NOACTIVATE : noActivate;
        SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOZORDER | activate);
        if (command == SW_MINIMIZE && GetActiveWindow() == window) SetActiveWindow(nullptr);
        return wasVisible;
    }
    case SW_SHOWNORMAL: case SW_RESTORE: case SW_SHOWDEFAULT: case SW_SHOW: case SW_SHOWNA: case SW_SHOWNOACTIVATE: {
        bool restore = (command == SW_SHOWNORMAL || command == SW_RESTORE || command == SW_SHOWDEFAULT) &&
                       (w->style & (WS_MINIMIZE | WS_MAXIMIZE));
        if (!wasVisible) sendTo(w, WM_SHOWWINDOW, TRUE, 0);
        if (w->destroyed) return wasVisible;
        UINT activate = (command == SW_SHOWNA || command == SW_SHOWNOACTIVATE) ? SWP_NOACTIVATE : noActivate;
        if (restore) {
            w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
            RECT r = w->normalRect;
            SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOZORDER | activate);
        } else if (!wasVisible) {
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | activate |
                                                           (command == SW_SHOWNA ? SWP_NOZORDER : 0));
        } else if (!(activate & SWP_NOACTIVATE) && isTopLevel(w)) {
            SetActiveWindow(window);
        }
        return wasVisible;
    }
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

BOOL WINAPI CloseWindow(HWND window) { return ShowWindow(window, SW_MINIMIZE); }

BOOL WINAPI IsIconic(HWND window) {
    Window* w = findWindow(window);
    return w && (w->style & WS_MINIMIZE);
}

BOOL WINAPI IsZoomed(HWND window) {
    Window* w = findWindow(window);
    return w && (w->style & WS_MAXIMIZE);
}

BOOL WINAPI IsWindowVisible(HWND window) {
    if (const auto other = foreignWindow(window)) return (other->style & WS_VISIBLE) != 0;
    Window* w = findWindowQuiet(window);
    return w && isVisibleOnScreen(w);
}

BOOL WINAPI GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    Window* w = findWindow(window);
    if (!w || !placement) return FALSE;
    placement->flags = 0;
    placement->showCmd = (w->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    placement->rcNormalPosition = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->normalRect : w->rect;
    return TRUE;
}

BOOL WINAPI SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement) {
    Window* w = findWindow(window);
    if (!w || !placement) return FALSE;
    w->normalRect = windowRectWithinRange(placement->rcNormalPosition);
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        RECT r = w->normalRect;
        SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return ShowWindow(window, int(placement->showCmd)) || TRUE;
}

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect) {
    Window* w = findWindow(window);
    if (!w || !rect) return FALSE;
    *rect = screenWindowRect(w);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND window, LPRECT rect) {
    Window* w = findWindow(window);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

BOOL WINAPI EnableWindow(HWND window, BOOL enable) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    WindowHold hold(w);
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        sendTo(w, WM_ENABLE, TRUE, 0);
        // A window activated while disabled (the owner of a modal dialog that was hidden
        // before its owner was enabled again) could not take the focus then: it takes it
        // now, and a dialog hands it on to the control that had it.
        if (!w->destroyed && isTopLevel(w) && GetActiveWindow() == window && !GetFocus() && !(w->style & WS_MINIMIZE))
            SetFocus(window);
    } else if (!enable && !wasDisabled) {
        sendTo(w, WM_CANCELMODE, 0, 0);
        if (w->destroyed) return FALSE;
        w->style |= WS_DISABLED;
        HWND focus = GetFocus();
        if (focus == window || IsChild(window, focus)) SetFocus(nullptr);
        if (GetCapture() == window) ReleaseCapture();
        sendTo(w, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND window) {
    Window* w = findWindow(window);
    return w && !(w->style & WS_DISABLED);
}
