// Focus, activation and capture. Activating a top-level window sends WM_NCACTIVATE and
// WM_ACTIVATE to the window losing activation (WA_INACTIVE) and then to the one gaining
// it; DefWindowProc's WM_ACTIVATE gives the focus to the activated window. Focus moves
// with WM_KILLFOCUS to the old window and then WM_SETFOCUS to the new one. Windows that
// go away or are hidden give up focus, activation and capture.
//
// The process is one application: it becomes active when one of its top-level windows is
// activated while none was, and inactive when activation leaves all of them. Each time,
// WM_ACTIVATEAPP goes to every top-level window of the thread owning the window concerned
// (hidden ones too), topmost first: TRUE before the new window hears WM_NCACTIVATE, FALSE
// after the old one heard WM_ACTIVATE and before it loses the focus. lParam names the
// other application's thread: none here, so 0.
#include "input_state.h"
#include "broadcast_peers.h"
#include "display_port.h"
#include "foreign_windows.h"

namespace user32 {

namespace {
void tellApplication(ThreadState* thread, BOOL active) {
    std::vector<HWND> tops;
    for (Window* t : state().desktop->children)
        if (t->thread == thread && !t->destroyed) tops.push_back(t->handle);
    for (HWND h : tops)
        if (Window* t = findWindowQuiet(h); t && !t->destroyed) sendTo(t, WM_ACTIVATEAPP, active, 0);
}
} // namespace

InputState& inputState() {
    static InputState* instance = new InputState;
    return *instance;
}

void activateWindow(Window* w, WPARAM how) {
    InputState& in = inputState();
    Window* old = findWindowQuiet(in.active);
    if (old == w) return;
    HWND oldHandle = old ? old->handle : nullptr;
    HWND newHandle = w ? w->handle : nullptr;
    if (old) {
        WindowHold hold(old);
        sendTo(old, WM_NCACTIVATE, FALSE, 0);
        if (!old->destroyed) sendTo(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, (old->style & WS_MINIMIZE) != 0),
                                    reinterpret_cast<LPARAM>(newHandle));
    }
    in.active = newHandle;
    if (!w) {
        if (old) tellApplication(old->thread, FALSE);
        // Nothing active: the focus goes with the window that lost activation.
        if (in.focus && old && (in.focus == oldHandle || IsChild(oldHandle, in.focus))) SetFocus(nullptr);
        return;
    }
    WindowHold hold(w);
    if (w->owner) w->owner->lastActivePopup = w->handle;
    // Up in the z-order with its owned windows above it; no messages for that alone.
    linkChild(w->parent, w, HWND_TOP);
    std::vector<Window*> owned;
    for (Window* t : w->parent->children)
        if (t->owner == w) owned.push_back(t);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) linkChild(w->parent, *it, HWND_TOP);
    if (!old) {
        tellApplication(w->thread, TRUE);
        // A window of the application may have taken the activation meanwhile.
        if (w->destroyed || in.active != newHandle) return;
    }
    sendTo(w, WM_NCACTIVATE, TRUE, 0);
    if (w->destroyed) return;
    sendTo(w, WM_ACTIVATE, MAKEWPARAM(how, (w->style & WS_MINIMIZE) != 0), reinterpret_cast<LPARAM>(oldHandle));
}

Window* nextToActivate(Window* w) {
    if (w->owner && (w->owner->style & WS_VISIBLE) && !w->owner->destroyed) return w->owner;
    for (Window* top : state().desktop->children)
        if (top != w && (top->style & WS_VISIBLE) && !(top->style & WS_DISABLED) && !top->destroyed) return top;
    return nullptr;
}

void forgetWindowInInput(Window* w) {
    InputState& in = inputState();
    HWND h = w->handle;
    if (in.capture == h || (in.capture && IsChild(h, in.capture))) {
        in.capture = nullptr;
    }
    if (in.focus == h || (in.focus && IsChild(h, in.focus))) {
        // The focus goes to the parent of a child, as when Windows destroys a control.
        Window* parent = isChild(w) && w->parent && w->parent->parent && !w->parent->destroyed ? w->parent : nullptr;
        if (parent && (parent->style & WS_VISIBLE)) SetFocus(parent->handle);
        else in.focus = nullptr;
    }
    if (in.active == h) {
        // The window losing activation hears of it before the next one is activated.
        activateWindow(nextToActivate(w), WA_ACTIVE);
        if (in.active == h) in.active = nullptr;
    }
}

} // namespace user32

using namespace user32;

HWND WINAPI GetActiveWindow(void) { return inputState().active; }
HWND WINAPI GetForegroundWindow(void) { return inputState().active; }
HWND WINAPI GetFocus(void) { return inputState().focus; }
HWND WINAPI GetCapture(void) { return inputState().capture; }

HWND WINAPI SetActiveWindow(HWND window) {
    HWND old = inputState().active;
    Window* w = window ? findWindow(window) : nullptr;
    if (window && !w) return nullptr;
    if (w) w = topLevelOf(w);
    activateWindow(w, WA_ACTIVE);
    return old;
}

// Another process's window is brought to the foreground by its own process.
BOOL WINAPI SetForegroundWindow(HWND window) {
    if (const auto other = foreignWindow(window)) return raisePeerWindow(other->endpoint, other->remote, true);
    Window* w = findWindow(window);
    if (!w) return FALSE;
    noteForegroundRequest();
    activateWindow(topLevelOf(w), WA_ACTIVE);
    return TRUE;
}

HWND WINAPI SetFocus(HWND window) {
    InputState& in = inputState();
    HWND old = in.focus;
    if (!window) {
        if (Window* o = findWindowQuiet(old)) {
            in.focus = nullptr;
            sendTo(o, WM_KILLFOCUS, 0, 0);
        }
        in.focus = nullptr;
        return old;
    }
    Window* w = findWindow(window);
    if (!w) return nullptr;
    if (w->thread != &currentThread()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    // A window under a minimised or disabled ancestor cannot take the focus.
    for (Window* a = w; a && a->parent; a = a->parent)
        if (a->style & (WS_MINIMIZE | WS_DISABLED)) return nullptr;
    if (old == window) return old;
    WindowHold hold(w);
    Window* top = topLevelOf(w);
    if (top && in.active != top->handle) {
        activateWindow(top, WA_ACTIVE);
        if (w->destroyed) return nullptr;
        if (in.focus == window) return old; // activation already focused it
        old = in.focus;
    }
    if (Window* o = findWindowQuiet(old)) {
        in.focus = nullptr;
        sendTo(o, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
        if (w->destroyed) return nullptr;
    }
    in.focus = window;
    sendTo(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND WINAPI SetCapture(HWND window) {
    InputState& in = inputState();
    HWND old = in.capture;
    Window* w = findWindow(window);
    if (!w) return nullptr;
    if (old == window) return old;
    in.capture = window;
    if (Window* o = findWindowQuiet(old)) sendTo(o, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    return old;
}

BOOL WINAPI ReleaseCapture(void) {
    InputState& in = inputState();
    HWND old = in.capture;
    in.capture = nullptr;
    if (Window* o = findWindowQuiet(old)) sendTo(o, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}
