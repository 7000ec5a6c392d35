// The input driver: mouse and keyboard input at screen points, turned into the messages
// Windows generates. For a mouse event: WM_NCHITTEST to the window under the point (the
// capture window takes everything as client input, without hit testing, but for a press
// while a move or size loop holds the capture); for a press on
// a window whose top-level window is not active, WM_MOUSEACTIVATE and, as it answers,
// activation (WA_CLICKACTIVE) and the press eaten or kept; WM_SETCURSOR; then the client
// or non-client mouse message is posted, a second press within the double-click time and
// distance on a CS_DBLCLKS window becoming a double click. Keys go to the focus window
// (the active window when none has the focus, as system keys); Alt makes them system
// keys. The hit test and the activation run when the input is injected; the mouse and
// key messages wait in the queue of the window's thread for its message loop, and keys
// (typed characters) take the window that has the focus when they are read,
// so that what is typed after a Tab or a click lands where that Tab or click put the
// focus. The wheel goes to the window under the cursor. Mouse input given while a press
// is still being handled waits for it, so the messages keep the order of the input.
#include "input_state.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <utility>

#include "dialog_state.h"
#include "nonclient_layout.h"

namespace user32 {

POINT moveCursorTo(POINT p);
int characterOf(UINT vk);
BYTE scanCodeOf(UINT vk);

namespace {

struct ButtonMessages {
    UINT down, up, doubleClick, key, flag;
};

ButtonMessages messagesOf(Win32MouseButton b) {
    switch (b) {
    case Win32MouseButton::Right: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, VK_RBUTTON, MK_RBUTTON};
    case Win32MouseButton::Middle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, VK_MBUTTON, MK_MBUTTON};
    default: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, VK_LBUTTON, MK_LBUTTON};
    }
}

WPARAM mouseKeys() {
    const BYTE* k = inputState().asyncKeys;
    WPARAM f = 0;
    if (k[VK_LBUTTON] & 0x80) f |= MK_LBUTTON;
    if (k[VK_RBUTTON] & 0x80) f |= MK_RBUTTON;
    if (k[VK_MBUTTON] & 0x80) f |= MK_MBUTTON;
    if (k[VK_SHIFT] & 0x80) f |= MK_SHIFT;
    if (k[VK_CONTROL] & 0x80) f |= MK_CONTROL;
    return f;
}

// The window that takes the mouse at `screen` and the hit-test code it gives; a child
// answering HTTRANSPARENT passes the point to the window beneath it (a sibling lower in
// the z-order, else its parent), as a group box lets clicks reach the controls it frames.
// The capture takes everything, but for a press while a move or size loop holds it.
Window* mouseTarget(POINT screen, int& hit, bool press) {
    InputState& in = inputState();
    if (Window* captured = findWindowQuiet(in.capture); captured && !(press && in.capture == in.moveSizeTracked)) {
        hit = HTCLIENT;
        return captured;
    }
    std::vector<Window*> passed;
    Window* w = windowAtPoint(screen);
    while (w) {
        WindowHold hold(w);
        hit = int(SHORT(sendTo(w, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y))));
        if (w->destroyed) return nullptr;
        if (hit != HTTRANSPARENT) break;
        if (!isChild(w) || !w->parent || !w->parent->parent) return nullptr;
        passed.push_back(w);
        w = windowAtPoint(screen, passed);
    }
    return w;
}

// Client message for HTCLIENT, else the non-client one (WM_NC... = WM_... - 0x160).
void postMouse(Window* w, UINT message, int hit, POINT screen) {
    if (hit == HTCLIENT) {
        POINT p = screen;
        ScreenToClient(w->handle, &p);
        postInput(w, message, mouseKeys(), MAKELPARAM(p.x, p.y));
    } else {
        postInput(w, message - (WM_MOUSEMOVE - WM_NCMOUSEMOVE), WPARAM(hit), MAKELPARAM(screen.x, screen.y));
    }
}

void setCursorFor(Window* w, int hit, UINT message) {
    if (!inputState().capture) sendTo(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w->handle), MAKELPARAM(hit, message));
}

bool disabledTopLevel(Window* w) {
    Window* top = topLevelOf(w);
    return top && (top->style & WS_DISABLED);
}

// A press over a child is told to its parent and every ancestor (WM_PARENTNOTIFY, at the
// point in each one's client coordinates), up to a window made WS_EX_NOPARENTNOTIFY.
void notifyAncestorsOfPress(Window* w, UINT message, POINT screen) {
    for (Window* c = w; isChild(c) && c->parent && c->parent->parent; c = c->parent) {
        if (c->exStyle & WS_EX_NOPARENTNOTIFY) return;
        Window* parent = c->parent;
        WindowHold hold(parent);
        POINT origin = clientOrigin(parent);
        sendTo(parent, WM_PARENTNOTIFY, message, MAKELPARAM(screen.x - origin.x, screen.y - origin.y));
        if (parent->destroyed || w->destroyed) return;
    }
}

void mouseEventNow(POINT at, UINT message, Win32MouseButton button) {
    POINT screen = moveCursorTo(at);
    int hit = HTNOWHERE;
    ButtonMessages b = messagesOf(button);
    Window* w = mouseTarget(screen, hit, message == b.down);
    if (!w) return;
    WindowHold hold(w);
    if (disabledTopLevel(w) && !inputState().capture) {
        // A window disabled by a modal dialog: the cursor says no and clicks are lost.
        sendTo(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w->handle), MAKELPARAM(HTERROR, message));
        return;
    }
    if (message == b.down) {
        Window* top = topLevelOf(w);
        if (top && inputState().active != top->handle && !inputState().capture) {
            LRESULT answer = sendTo(w, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle), MAKELPARAM(hit, message));
            if (w->destroyed) return;
            if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) activateWindow(top, WA_CLICKACTIVE);
            if (w->destroyed) return;
            if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) {
                setCursorFor(w, hit, message);
                return;
            }
        }
        setCursorFor(w, hit, message);
        if (w->destroyed) return;
        notifyAncestorsOfPress(w, message, screen);
        if (w->destroyed) return;
        InputState& in = inputState();
        DWORD now = clockNow();
        bool wantsDouble = hit != HTCLIENT || (w->cls && (w->cls->style & CS_DBLCLKS));
        bool isDouble = wantsDouble && in.lastDownMessage == message && in.lastDownWindow == w->handle &&
                        now - in.lastDownTime <= in.doubleClickTime &&
                        std::abs(screen.x - in.lastDownPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                        std::abs(screen.y - in.lastDownPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        in.asyncKeys[b.key] |= 0x80;
        if (isDouble) {
            in.lastDownMessage = 0;
            postMouse(w, b.doubleClick, hit, screen);
        } else {
            in.lastDownMessage = message;
            in.lastDownWindow = w->handle;
            in.lastDownPoint = screen;
            in.lastDownTime = now;
            postMouse(w, message, hit, screen);
        }
        return;
    }
    if (message == b.up) inputState().asyncKeys[b.key] &= BYTE(~0x80);
    else setCursorFor(w, hit, message);
    if (!w->destroyed) postMouse(w, message, hit, screen);
}

// Mouse input given while a press is being handled: its sends (activation, the parent's
// WM_PARENTNOTIFY) may read the display again, and what they read waits for the press,
// so that the window hears the press before its release and the double click after both.
struct HeldMouse {
    bool pressing = false;
    std::deque<std::function<void()>> held;
};
HeldMouse& heldMouse() {
    static HeldMouse h;
    return h;
}

void handleHeld() {
    HeldMouse& h = heldMouse();
    while (!h.pressing && !h.held.empty()) {
        std::function<void()> next = std::move(h.held.front());
        h.held.pop_front();
        next();
    }
}

void mouseEvent(POINT at, UINT message, Win32MouseButton button) {
    HeldMouse& h = heldMouse();
    if (h.pressing) {
        h.held.emplace_back([=] { mouseEvent(at, message, button); });
        return;
    }
    if (message != messagesOf(button).down) {
        mouseEventNow(at, message, button);
        return;
    }
    h.pressing = true;
    mouseEventNow(at, message, button);
    h.pressing = false;
    handleHeld();
}

Window* keyTarget(bool& system) {
    InputState& in = inputState();
    if (Window* f = findWindowQuiet(in.focus)) return f;
    system = true; // no focus: the active window gets every key as a system key
    return findWindowQuiet(in.active);
}

// Keys go to the thread of the window that has the focus when they are given; which
// window of it takes them is decided when they are read (addressToFocus).
void postToFocus(UINT message, WPARAM wParam, LPARAM lParam) {
    bool system = false;
    if (Window* w = keyTarget(system)) postInput(w, message, wParam, lParam, true);
}

void keyEvent(UINT vk, bool press) {
    InputState& in = inputState();
    vk &= 0xFF;
    BYTE* keys = in.asyncKeys;
    bool wasDown = (keys[vk] & 0x80) != 0;
    // A key pressed or released while Alt is down (Alt itself included) is a system key.
    bool alt = (keys[VK_MENU] & 0x80) != 0 || (vk == VK_MENU && press);
    bool control = (keys[VK_CONTROL] & 0x80) != 0;
    if (press) {
        keys[vk] |= 0x80;
        if (!wasDown) keys[vk] ^= 1;
    } else {
        keys[vk] &= BYTE(~0x80);
    }
    bool system = (alt && !control) || vk == VK_F10;
    LPARAM l = 1 | (LPARAM(scanCodeOf(vk)) << 16) | (alt ? (LPARAM(1) << 29) : 0);
    if (press && wasDown) l |= LPARAM(1) << 30;
    if (!press) l |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    UINT message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    postToFocus(message, vk, l);
}

// The dialog that a message's window belongs to, for the loop of win32PumpMessages.
HWND dialogOf(HWND window) {
    for (Window* w = findWindowQuiet(window); w && w->parent; w = w->parent)
        if (w->dialog && !(w->style & WS_CHILD)) return w->handle;
    return nullptr;
}

} // namespace

bool addressToFocus(const MSG& posted, const ThreadState& t, MSG& out) {
    out = posted;
    bool system = false;
    Window* w = keyTarget(system);
    if (!w || (w->thread ? w->thread : &currentThread()) != &t)
        w = findWindowQuiet(posted.hwnd); // the focus went to another thread: where it was given
    else if (system && out.message == WM_KEYDOWN) out.message = WM_SYSKEYDOWN;
    else if (system && out.message == WM_KEYUP) out.message = WM_SYSKEYUP;
    if (!w) return false;
    out.hwnd = w->handle;
    return true;
}

// A loop waits for a person inside a press's sends (a modal box its activation opened):
// the input held for that press is taken as it comes from now on.
void letHeldMouseGo() {
    HeldMouse& h = heldMouse();
    if (!h.pressing) return;
    h.pressing = false;
    handleHeld();
}

} // namespace user32

using namespace user32;

void win32MouseMove(int x, int y) { mouseEvent(POINT{x, y}, WM_MOUSEMOVE, Win32MouseButton::Left); }

void win32MouseDown(Win32MouseButton button, int x, int y) { mouseEvent(POINT{x, y}, messagesOf(button).down, button); }

void win32MouseUp(Win32MouseButton button, int x, int y) { mouseEvent(POINT{x, y}, messagesOf(button).up, button); }

void win32MouseClick(Win32MouseButton button, int x, int y) {
    win32MouseDown(button, x, y);
    win32MouseUp(button, x, y);
}

// The wheel turns the window under the cursor (the capture window while there is one), as
// the desktops the program runs on do, so a list scrolls without a click that would move
// the focus or the selection; a window that has no use for it passes it to its parent.
// With no window of the program under the cursor it goes to the focus window.
void win32MouseWheel(int delta, int x, int y) {
    const POINT screen = moveCursorTo(POINT{x, y});
    const WPARAM turn = MAKEWPARAM(mouseKeys(), WORD(SHORT(delta)));
    const LPARAM at = MAKELPARAM(screen.x, screen.y);
    int hit = HTNOWHERE;
    if (Window* under = mouseTarget(screen, hit, false)) {
        if (!disabledTopLevel(under) || inputState().capture) postInput(under, WM_MOUSEWHEEL, turn, at);
        return;
    }
    bool system = false;
    Window* w = keyTarget(system);
    if (!w || disabledTopLevel(w)) return;
    postToFocus(WM_MOUSEWHEEL, turn, at);
}

void win32KeyDown(UINT vk) { keyEvent(vk, true); }
void win32KeyUp(UINT vk) { keyEvent(vk, false); }

void win32KeyPress(UINT vk) {
    keyEvent(vk, true);
    keyEvent(vk, false);
}

void win32TypeText(const char* text) {
    for (; text && *text; ++text) {
        SHORT scan = VkKeyScan(*text);
        if (scan == -1) {
            // No key gives it on this layout: the character arrives alone, as from an IME.
            postToFocus(WM_CHAR, WPARAM(BYTE(*text)), 1);
            continue;
        }
        bool shift = (scan & 0x100) != 0, altGr = (scan & 0x600) == 0x600;
        if (altGr) keyEvent(VK_CONTROL, true), keyEvent(VK_MENU, true);
        if (shift) keyEvent(VK_SHIFT, true);
        win32KeyPress(UINT(scan & 0xFF));
        if (shift) keyEvent(VK_SHIFT, false);
        if (altGr) keyEvent(VK_MENU, false), keyEvent(VK_CONTROL, false);
    }
}

int win32PumpMessages() {
    int count = 0;
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        ++count;
        HWND dialog = dialogOf(msg.hwnd);
        if (dialog && IsDialogMessage(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return count;
}

UINT WINAPI GetDoubleClickTime(void) { return inputState().doubleClickTime; }

BOOL WINAPI SetDoubleClickTime(UINT milliseconds) {
    inputState().doubleClickTime = milliseconds ? milliseconds : 500;
    return TRUE;
}

BOOL WINAPI SwapMouseButton(BOOL) { return FALSE; }
