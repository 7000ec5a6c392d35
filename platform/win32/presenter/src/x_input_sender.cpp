// The layer's input sender (win32/user_display.h) through the XTest extension: the pointer,
// buttons and keys are given to the X server as a person's hand gives them, and come back
// as the server's events through the presenter's wait. A character is typed with the key
// and level (plain, Shift, AltGr, AltGr and Shift) that type it in the layout the presenter
// read from the display, so it comes back as that character.
#include <X11/extensions/XTest.h>

#include "presenter_state.h"
#include "win32/user_display.h"

namespace presenter {
namespace {

Display* display() { return connection().display; }

// The server has taken the input and sent its events: they are ours to read.
bool taken() {
    XSync(display(), False);
    return true;
}

unsigned keyCodeOf(UINT virtualKey) {
    const KeyboardMap& keyboard = connection().keyboard;
    for (unsigned code = 8; code < 256; ++code)
        if (keyboard.virtualKeys[code] == virtualKey) return code;
    return 0;
}

unsigned altGrKeyCode() {
    const KeyboardMap& keyboard = connection().keyboard;
    for (unsigned code = 8; code < 256; ++code)
        if (keyboard.altGr[code]) return code;
    return 0;
}

bool sendPointer(void*, int x, int y) {
    if (!attached()) return false;
    XTestFakeMotionEvent(display(), -1, x, y, CurrentTime);
    return taken();
}

bool sendButton(void*, int button, bool down) {
    if (!attached() || button < 0 || button > 2) return false;
    const unsigned xButton[] = {Button1, Button3, Button2}; // left, right, middle
    XTestFakeButtonEvent(display(), xButton[button], down, CurrentTime);
    return taken();
}

bool sendKey(void*, UINT virtualKey, bool down) {
    const unsigned code = attached() ? keyCodeOf(virtualKey) : 0;
    if (!code) return false;
    XTestFakeKeyEvent(display(), code, down, CurrentTime);
    return taken();
}

bool sendCharacter(void*, char character) {
    const Win32KeyboardLayout* layout = attached() ? connection().keyboard.layout.get() : nullptr;
    if (!layout || !character) return false;
    for (int level = 0; level < 4; ++level)
        for (unsigned vk = 1; vk < 256; ++vk) {
            if (layout->characters[vk][level] != BYTE(character)) continue;
            const unsigned code = keyCodeOf(vk), shift = keyCodeOf(VK_SHIFT), altGr = altGrKeyCode();
            const bool shifted = level % 2 == 1, alternate = level >= 2;
            if (!code || (shifted && !shift) || (alternate && !altGr)) continue;
            Display* d = display();
            if (alternate) XTestFakeKeyEvent(d, altGr, True, CurrentTime);
            if (shifted) XTestFakeKeyEvent(d, shift, True, CurrentTime);
            XTestFakeKeyEvent(d, code, True, CurrentTime);
            XTestFakeKeyEvent(d, code, False, CurrentTime);
            if (shifted) XTestFakeKeyEvent(d, shift, False, CurrentTime);
            if (alternate) XTestFakeKeyEvent(d, altGr, False, CurrentTime);
            return taken();
        }
    return false;
}

const Win32InputSender kSender{sendPointer, sendButton, sendKey, sendCharacter};

} // namespace

void installInputSender() {
    int event = 0, error = 0, major = 0, minor = 0;
    if (XTestQueryExtension(display(), &event, &error, &major, &minor)) win32SetInputSender(&kSender, nullptr);
}

void removeInputSender() { win32SetInputSender(nullptr, nullptr); }

} // namespace presenter
