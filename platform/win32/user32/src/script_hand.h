// The script player's hand: the pointer and key input of its steps, given through the input
// driver (the default, as the layer's own tests give it) or, after the step `input x`,
// through the display's server as a person's hand gives it (the presenter's input sender,
// win32/user_display.h): the input then comes back as the display's events through the
// presenter, which hands them to the input driver as it does a person's.
#pragma once

#include "win32/types.h"
#include "win32/user_input.h"

#include <string>

namespace user32 {

class ScriptHand {
public:
    // Through the display's server (true) or the input driver; false when the server is
    // asked for and this thread has no input sender (no presenter attached here).
    bool throughServer(bool on);
    bool viaServer() const { return server_; }

    // Each false, with the reason in `why`, when the server could not take the input. Through
    // the server a press or release moves the pointer to its point first, as a hand does.
    bool move(POINT at);
    bool press(Win32MouseButton button, POINT at);
    bool release(Win32MouseButton button, POINT at);
    bool click(Win32MouseButton button, POINT at);
    // A key pressed and released with the modifiers (kScriptControl, kScriptShift, kScriptAlt).
    bool key(UINT virtualKey, UINT modifiers);
    bool type(const std::string& text);

    std::string why;

private:
    bool modifiers(UINT bits, bool down);
    bool keyEdge(UINT virtualKey, bool down);
    bool button(Win32MouseButton button, bool down, POINT at);
    // The server's events for what was sent, handed to the input driver now: the program
    // takes them as the next input, before the player looks again.
    bool delivered(bool sent, const char* what);

    bool server_ = false;
};

} // namespace user32
