// The input state of the session: focus, activation, capture, cursor and keys. The
// system has one user interface thread, so these are kept once for the process.
#pragma once

#include "window_manager.h"

#include <memory>

namespace user32 {

struct InputState {
    HWND focus = nullptr, active = nullptr, capture = nullptr;
    POINT cursor{0, 0};
    HCURSOR cursorShape = nullptr;
    int cursorShown = 0; // ShowCursor's display count
    bool clipped = false;
    RECT clip{};
    BYTE keys[256] = {};      // 0x80 down, 0x01 toggled: as of the last input message read
    BYTE asyncKeys[256] = {}; // the same, now (GetAsyncKeyState, the input driver)
    // Double clicks: the last button press, where and when.
    UINT lastDownMessage = 0;
    HWND lastDownWindow = nullptr;
    POINT lastDownPoint{0, 0};
    DWORD lastDownTime = 0;
    UINT doubleClickTime = 500;
    bool altAlone = false; // Alt went down and nothing else since (menu access on release)
    HWND leaveTracked = nullptr; // TrackMouseEvent(TME_LEAVE): told when the mouse leaves it
    // The window a move or size loop follows with the capture. A press then is hit tested as
    // without the capture (a caption's second press stays a caption double click); it ends
    // the loop, whose button was released.
    HWND moveSizeTracked = nullptr;
};
InputState& inputState();

// The keyboard layout in force (the US one until a presenter installs another).
std::shared_ptr<const Win32KeyboardLayout> keyboardLayout();
void installLayout(const Win32KeyboardLayout* layout);

// The window under a screen point for mouse input (see WindowFromPoint). Windows in
// `passed` (those that answered HTTRANSPARENT) are looked through: the search goes on
// with the windows beneath them, then their parent.
Window* windowAtPoint(POINT screen, const std::vector<Window*>& passed = {});
// Posts WM_MOUSELEAVE to the window tracked by TrackMouseEvent, and ends the tracking, once
// the cursor at `screen` is no longer over its client area (over a child counts as left).
void trackMouseLeave(POINT screen);
// Mouse input read while a press is being handled waits for it; a loop that waits for a
// person meanwhile (a modal box opened by the press's activation) lets it go.
void letHeldMouseGo();
// Activation with its messages; `how` is WA_ACTIVE or WA_CLICKACTIVE.
void activateWindow(Window* w, WPARAM how);

// Posts an input message into the owning thread's input queue. Keyboard input
// (`toFocus`) is posted to the window that has the focus now, and addressed again when it
// is read.
void postInput(Window* w, UINT message, WPARAM wParam, LPARAM lParam, bool toFocus = false);
// Keyboard input takes the focus window of the moment it is read, as Windows assigns it:
// keys typed ahead follow the focus that the keys before them moved (a Tab, a mnemonic,
// a click). Without a focus window the active window takes keys as system keys. `out` is
// `posted` so addressed; false when no window of thread `t` can take it any more (the
// message is dropped).
bool addressToFocus(const MSG& posted, const ThreadState& t, MSG& out);

} // namespace user32
