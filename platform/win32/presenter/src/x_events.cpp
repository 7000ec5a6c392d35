// X events to the window layer: pointer and keys through the input driver (so hit
// testing, activation, capture and double clicks are the layer's own, by its timing),
// the window manager's moves and sizes as SetWindowPos (WM_MOVE, WM_SIZE), its close
// button as SC_CLOSE, X focus as activation, exposure as a push of the layer's pixels.
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "presenter_state.h"

namespace presenter {
namespace {

HWND windowOf(::Window x) {
    auto found = connection().byX.find(x);
    return found == connection().byX.end() ? nullptr : found->second;
}

Shown* shownOf(::Window x) {
    HWND hwnd = windowOf(x);
    auto found = connection().shown.find(hwnd);
    return found == connection().shown.end() ? nullptr : &found->second;
}

bool button(const XButtonEvent& e, bool press) {
    Win32MouseButton which;
    switch (e.button) {
    case Button1: which = Win32MouseButton::Left; break;
    case Button2: which = Win32MouseButton::Middle; break;
    case Button3: which = Win32MouseButton::Right; break;
    case Button4: case Button5: // the wheel: one notch a press, away from the user is up
        if (press) win32MouseWheel(e.button == Button4 ? WHEEL_DELTA : -WHEEL_DELTA, e.x_root, e.y_root);
        return press;
    default: return false;
    }
    if (press) win32MouseDown(which, e.x_root, e.y_root);
    else win32MouseUp(which, e.x_root, e.y_root);
    return true;
}

// X repeats a held key as release and press at one time; the layer wants presses only.
bool isAutoRepeatRelease(Display* d, const XKeyEvent& release) {
    if (!XEventsQueued(d, QueuedAfterReading)) return false;
    XEvent next;
    XPeekEvent(d, &next);
    return next.type == KeyPress && next.xkey.keycode == release.keycode && next.xkey.time == release.time;
}

bool key(XKeyEvent& e, bool press) {
    const KeyboardMap& keyboard = connection().keyboard;
    unsigned keyCode = e.keycode & 0xFF;
    if (keyboard.altGr[keyCode]) {
        // AltGr reaches programs as Windows gives it: Control and Alt together.
        if (press) win32KeyDown(VK_CONTROL), win32KeyDown(VK_MENU);
        else win32KeyUp(VK_MENU), win32KeyUp(VK_CONTROL);
        return true;
    }
    if (UINT vk = keyboard.virtualKeys[keyCode]) {
        if (press) win32KeyDown(vk);
        else win32KeyUp(vk);
        return true;
    }
    if (!press) return false;
    // A character no key of the layer's keyboard gives (accented letters, the euro sign):
    // it arrives as a character alone, in the program's code page.
    char utf8[16] = {};
    KeySym sym;
    int n = XLookupString(&e, utf8, int(sizeof utf8) - 1, &sym, nullptr);
    if (n <= 0) return false;
    // XLookupString answers in Latin-1; the euro sign and its kin come as key symbols.
    unsigned code = sym == XK_EuroSign ? 0x80 : static_cast<unsigned char>(utf8[0]);
    if (code < 0x20) return false;
    char text[2] = {char(code), 0};
    win32TypeText(text);
    return true;
}

// The window manager moved or sized a window: the layer hears it as SetWindowPos would
// say it. Our own moves come back with the rectangle we set and change nothing.
void configured(const XConfigureEvent& e) {
    Shown* s = shownOf(e.window);
    if (!s || !s->mapped) return;
    Connection& c = connection();
    int x = e.x, y = e.y;
    ::Window child;
    if (!e.send_event) XTranslateCoordinates(c.display, e.window, c.root, 0, 0, &x, &y, &child);
    RECT now{x, y, x + e.width, y + e.height};
    if (EqualRect(&now, &s->rect)) return;
    s->rect = now;
    s->exposed = true;
    // The window's procedures may paint and show (or destroy) windows meanwhile: `s` is not
    // used after the call.
    SetWindowPos(s->hwnd, nullptr, x, y, e.width, e.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void focused(::Window x) {
    HWND hwnd = windowOf(x);
    if (!hwnd || hwnd == GetActiveWindow()) return;
    // A window disabled by its modal dialog passes activation to the dialog, as a click would.
    if (!IsWindowEnabled(hwnd)) {
        HWND popup = GetLastActivePopup(hwnd);
        if (popup && popup != hwnd && IsWindowEnabled(popup)) hwnd = popup;
        else return;
    }
    SetActiveWindow(hwnd);
    connection().lastActive = GetActiveWindow();
}

// The display's keyboard changed (another layout chosen, keys remapped): the layer
// takes the new layout.
void keyboardChanged() {
    Connection& c = connection();
    c.keyboard = readKeyboard(c.display);
    win32SetKeyboardLayout(c.keyboard.layout.get());
}

} // namespace

bool handleEvent(XEvent& event) {
    Connection& c = connection();
    switch (event.type) {
    case Expose:
        if (Shown* s = shownOf(event.xexpose.window)) s->exposed = true;
        return false;
    case ButtonPress: return button(event.xbutton, true);
    case ButtonRelease: return button(event.xbutton, false);
    case MotionNotify: {
        XEvent later;
        while (XCheckTypedWindowEvent(c.display, event.xmotion.window, MotionNotify, &later)) event = later;
        win32MouseMove(event.xmotion.x_root, event.xmotion.y_root);
        return true;
    }
    case KeyPress: return key(event.xkey, true);
    case KeyRelease:
        if (isAutoRepeatRelease(c.display, event.xkey)) return false;
        return key(event.xkey, false);
    case ConfigureNotify: configured(event.xconfigure); return true;
    case MappingNotify:
        if (event.xmapping.request == MappingKeyboard || event.xmapping.request == MappingModifier) {
            XRefreshKeyboardMapping(&event.xmapping);
            keyboardChanged();
        }
        return false;
    case FocusIn:
        if (event.xfocus.mode == NotifyNormal) focused(event.xfocus.window);
        return true;
    case ClientMessage:
        if (event.xclient.message_type == c.atoms.wmProtocols &&
            Atom(event.xclient.data.l[0]) == c.atoms.wmDeleteWindow)
            if (HWND hwnd = windowOf(event.xclient.window)) {
                PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
                return true;
            }
        return false;
    }
    if (c.xkbEventBase && event.type == c.xkbEventBase &&
        reinterpret_cast<const XkbAnyEvent*>(&event)->xkb_type == XkbMapNotify) {
        XkbRefreshKeyboardMapping(reinterpret_cast<XkbMapNotifyEvent*>(&event));
        keyboardChanged();
        return false;
    }
    return handleSelectionEvent(event);
}

} // namespace presenter
