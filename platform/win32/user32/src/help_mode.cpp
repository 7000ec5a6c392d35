// Help mode: the "?" button of a WS_EX_CONTEXTHELP caption asks which window the user wants
// help on. The window keeps the capture and shows the help cursor until the next press.
#include "move_size.h"

namespace user32 {
namespace {

// The deepest visible window of `top` under the screen point, disabled and transparent ones
// included (a static text or a greyed control has help too); null outside `top`.
Window* helpTarget(Window* top, POINT screen) {
    const RECT bounds = screenWindowRect(top);
    if (!PtInRect(&bounds, screen)) return nullptr;
    HWND found = top->handle;
    for (;;) {
        POINT p = screen;
        ScreenToClient(found, &p);
        HWND inner = ChildWindowFromPointEx(found, p, CWP_SKIPINVISIBLE);
        if (!inner || inner == found) break;
        found = inner;
    }
    return findWindowQuiet(found);
}

} // namespace

void runHelpMode(Window* w) {
    WindowHold hold(w);
    const HCURSOR helpCursor = LoadCursor(nullptr, IDC_HELP);
    const HCURSOR previous = SetCursor(helpCursor);
    SetCapture(w->handle);
    Window* asked = nullptr;
    POINT at{};
    bool done = false;
    while (!done && !w->destroyed && GetCapture() == w->handle) {
        MSG m;
        if (!nextModalMessage(m)) break;
        switch (m.message) {
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
            at = m.pt;
            asked = helpTarget(w, m.pt);
            done = true;
            break;
        case WM_KEYDOWN: case WM_SYSKEYDOWN: done = true; break;
        case WM_MOUSEMOVE: case WM_NCMOUSEMOVE: SetCursor(helpCursor); break;
        case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: case WM_NCLBUTTONUP: case WM_NCRBUTTONUP:
        case WM_NCMBUTTONUP: case WM_KEYUP: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR: break;
        case WM_QUIT:
            PostQuitMessage(int(m.wParam));
            done = true;
            break;
        default: DispatchMessage(&m);
        }
    }
    if (!w->destroyed && GetCapture() == w->handle) ReleaseCapture();
    SetCursor(previous);
    if (asked) {
        WindowHold held(asked);
        askHelpFor(asked, at);
    }
}

} // namespace user32
