// TrackMouseEvent: one WM_MOUSELEAVE to the window that asked, when the mouse leaves its
// client area. Every move of the cursor checks the one tracked window.
#include "input_state.h"

namespace user32 {
namespace {

// The cursor at `screen` is over the client area of `w` itself: not over a child of it, nor
// over another window covering it.
bool overClientOf(Window* w, POINT screen) {
    if (windowAtPoint(screen) != w) return false;
    const RECT client = screenClientRect(w);
    return PtInRect(&client, screen) != FALSE;
}

} // namespace

void trackMouseLeave(POINT screen) {
    InputState& in = inputState();
    if (!in.leaveTracked) return;
    Window* w = findWindowQuiet(in.leaveTracked);
    if (w && overClientOf(w, screen)) return;
    in.leaveTracked = nullptr;
    if (w) PostMessage(w->handle, WM_MOUSELEAVE, 0, 0);
}

} // namespace user32

using namespace user32;

// TME_LEAVE alone asks (a window the mouse is not over is told at once, as Windows does);
// with TME_CANCEL it withdraws. One window is tracked at a time: a new request replaces the
// last. Hover and non-client tracking are not offered.
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT track) {
    if (!track || track->cbSize != sizeof *track || !(track->dwFlags & TME_LEAVE) ||
        (track->dwFlags & ~DWORD(TME_LEAVE | TME_CANCEL))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Window* w = findWindow(track->hwndTrack);
    if (!w) return FALSE;
    InputState& in = inputState();
    if (track->dwFlags & TME_CANCEL) {
        if (in.leaveTracked == w->handle) in.leaveTracked = nullptr;
        return TRUE;
    }
    in.leaveTracked = w->handle;
    trackMouseLeave(in.cursor);
    return TRUE;
}
