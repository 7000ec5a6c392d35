// The script player's hand: the input driver's calls, or the presenter's input sender and
// then its wait with no time, which hands the events the server sent back to the driver.
#include "script_hand.h"

#include "display_port.h"
#include "script_steps.h"

namespace user32 {
bool ScriptHand::throughServer(bool on) {
    void* context = nullptr;
    if (on && !win32InputSender(&context)) {
        why = "no display takes input here (no presenter attached to this thread)";
        return false;
    }
    server_ = on;
    return true;
}

bool ScriptHand::delivered(bool sent, const char* what) {
    if (!sent) {
        why = std::string("the display's server did not take ") + what;
        return false;
    }
    displayWait(0);
    return true;
}

bool ScriptHand::move(POINT at) {
    if (!server_) {
        win32MouseMove(at.x, at.y);
        return true;
    }
    void* context = nullptr;
    const Win32InputSender* sender = win32InputSender(&context);
    return delivered(sender && sender->pointer(context, at.x, at.y), "the pointer's move");
}

bool ScriptHand::button(Win32MouseButton which, bool down, POINT at) {
    if (!server_) {
        down ? win32MouseDown(which, at.x, at.y) : win32MouseUp(which, at.x, at.y);
        return true;
    }
    void* context = nullptr;
    const Win32InputSender* sender = win32InputSender(&context);
    return delivered(sender && sender->pointer(context, at.x, at.y) && sender->button(context, int(which), down),
                     "the button");
}

bool ScriptHand::press(Win32MouseButton which, POINT at) { return button(which, true, at); }
bool ScriptHand::release(Win32MouseButton which, POINT at) { return button(which, false, at); }
bool ScriptHand::click(Win32MouseButton which, POINT at) { return press(which, at) && release(which, at); }

bool ScriptHand::keyEdge(UINT virtualKey, bool down) {
    if (!server_) {
        down ? win32KeyDown(virtualKey) : win32KeyUp(virtualKey);
        return true;
    }
    void* context = nullptr;
    const Win32InputSender* sender = win32InputSender(&context);
    return delivered(sender && sender->key(context, virtualKey, down), "the key");
}

bool ScriptHand::modifiers(UINT bits, bool down) {
    const UINT keys[] = {VK_CONTROL, VK_SHIFT, VK_MENU};
    const UINT flags[] = {kScriptControl, kScriptShift, kScriptAlt};
    for (int i = 0; i < 3; ++i) {
        const int k = down ? i : 2 - i; // released in the reverse order
        if ((bits & flags[k]) && !keyEdge(keys[k], down)) return false;
    }
    return true;
}

bool ScriptHand::key(UINT virtualKey, UINT bits) {
    return modifiers(bits, true) && keyEdge(virtualKey, true) && keyEdge(virtualKey, false) && modifiers(bits, false);
}

bool ScriptHand::type(const std::string& text) {
    if (!server_) {
        win32TypeText(text.c_str());
        return true;
    }
    void* context = nullptr;
    const Win32InputSender* sender = win32InputSender(&context);
    for (char c : text) {
        if (!sender || !sender->character(context, c)) {
            why = std::string("no key of the display's keyboard types '") + c + "'";
            return false;
        }
        displayWait(0);
    }
    return true;
}

} // namespace user32
