// Moving and sizing a window with the mouse: DefWindowProc's SC_MOVE and SC_SIZE, started
// by a press on the caption or a sizing border. A modal loop with the capture follows the
// mouse until the button is released: WM_ENTERSIZEMOVE, then per move WM_MOVING or
// WM_SIZING (the window may change the rectangle) and SetWindowPos (WM_MOVE, WM_SIZE),
// WM_EXITSIZEMOVE at the end. Sizes stay within the WM_GETMINMAXINFO track limits; Escape
// puts the window back. Without a person the loop ends when the queue is empty. A loop
// the mouse started also ends when its button is found up with nothing queued, and at a
// new press, which is dispatched once the loop is over.
#include "move_size.h"

#include <algorithm>
#include <utility>

#include "display_port.h"
#include "input_state.h"

namespace user32 {

bool runIdleHook();

namespace {

struct MoveSizeTracking {
    Window* w;
    int side;      // WMSZ_ edge for sizing, 0 for moving
    POINT start;   // where the press was
    RECT original; // the window rectangle at the press, in screen coordinates
};

bool movesLeft(int side) { return side == WMSZ_LEFT || side == WMSZ_TOPLEFT || side == WMSZ_BOTTOMLEFT; }
bool movesRight(int side) { return side == WMSZ_RIGHT || side == WMSZ_TOPRIGHT || side == WMSZ_BOTTOMRIGHT; }
bool movesTop(int side) { return side == WMSZ_TOP || side == WMSZ_TOPLEFT || side == WMSZ_TOPRIGHT; }
bool movesBottom(int side) { return side == WMSZ_BOTTOM || side == WMSZ_BOTTOMLEFT || side == WMSZ_BOTTOMRIGHT; }

// The rectangle the mouse at `p` asks for, in screen coordinates.
RECT wantedRect(const MoveSizeTracking& t, POINT p) {
    int dx = p.x - t.start.x, dy = p.y - t.start.y;
    RECT r = t.original;
    if (!t.side) {
        OffsetRect(&r, dx, dy);
        return r;
    }
    MINMAXINFO info{};
    minMaxDefaults(t.w, info);
    sendTo(t.w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    auto limit = [](LONG size, LONG low, LONG high) { return std::clamp<LONG>(size, low, std::max(low, high)); };
    if (movesLeft(t.side)) r.left = r.right - limit(r.right - (r.left + dx), info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
    if (movesRight(t.side)) r.right = r.left + limit(r.right + dx - r.left, info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
    if (movesTop(t.side)) r.top = r.bottom - limit(r.bottom - (r.top + dy), info.ptMinTrackSize.y, info.ptMaxTrackSize.y);
    if (movesBottom(t.side)) r.bottom = r.top + limit(r.bottom + dy - r.top, info.ptMinTrackSize.y, info.ptMaxTrackSize.y);
    return r;
}

void place(Window* w, RECT screen) {
    if (isChild(w) && w->parent) MapWindowPoints(nullptr, w->parent->handle, reinterpret_cast<POINT*>(&screen), 2);
    SetWindowPos(w->handle, nullptr, screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void follow(const MoveSizeTracking& t, POINT p) {
    RECT r = wantedRect(t, p);
    sendTo(t.w, t.side ? WM_SIZING : WM_MOVING, WPARAM(t.side), reinterpret_cast<LPARAM>(&r));
    if (!t.w->destroyed) place(t.w, r);
}

} // namespace

bool nextModalMessage(MSG& m) {
    while (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (displayAttached()) {
            WaitMessage();
            continue;
        }
        if (!runIdleHook() || !PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) return false;
        return true;
    }
    return true;
}

static bool isPress(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK: case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDOWN: case WM_NCMBUTTONDBLCLK: return true;
    }
    return false;
}

void trackMoveSize(Window* w, WPARAM command, POINT start) {
    if ((w->style & (WS_MAXIMIZE | WS_MINIMIZE)) && (command & 0xFFF0) == SC_SIZE) return;
    WindowHold hold(w);
    MoveSizeTracking t{w, (command & 0xFFF0) == SC_SIZE ? int(command & 0x000F) : 0, start, screenWindowRect(w)};
    // A press on the caption or a border follows the mouse while its button is down; the
    // release may have been read already, before the loop began or as a second press came.
    bool byMouse = (command & 0x000F) != 0;
    InputState& in = inputState();
    sendTo(w, WM_ENTERSIZEMOVE, 0, 0);
    SetCapture(w->handle);
    HWND tracked = std::exchange(in.moveSizeTracked, w->handle);
    MSG press{};
    bool done = false;
    while (!done && !w->destroyed && GetCapture() == w->handle) {
        MSG m;
        if (byMouse && !(in.asyncKeys[VK_LBUTTON] & 0x80) && !PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE)) break;
        if (!nextModalMessage(m)) break;
        if (isPress(m.message)) {
            // A new press: the button was released. The press is the window's once the
            // loop is over (a caption's double click maximises).
            press = m;
            break;
        }
        switch (m.message) {
        case WM_MOUSEMOVE: case WM_NCMOUSEMOVE: follow(t, m.pt); break;
        case WM_LBUTTONUP: case WM_NCLBUTTONUP:
            follow(t, m.pt);
            done = true;
            break;
        case WM_KEYDOWN: case WM_SYSKEYDOWN:
            if (m.wParam == VK_ESCAPE) place(w, t.original);
            done = m.wParam == VK_ESCAPE || m.wParam == VK_RETURN;
            break;
        case WM_KEYUP: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR: break;
        case WM_QUIT:
            PostQuitMessage(int(m.wParam));
            done = true;
            break;
        default: DispatchMessage(&m);
        }
    }
    in.moveSizeTracked = tracked;
    if (w->destroyed) return;
    if (GetCapture() == w->handle) ReleaseCapture();
    sendTo(w, WM_EXITSIZEMOVE, 0, 0);
    if (press.message) DispatchMessage(&press);
}

} // namespace user32
