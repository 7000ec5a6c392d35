// The keyboard: key state as the input driver leaves it, the characters keys give under
// the keyboard layout (TranslateMessage, VkKeyScan), and scan codes.
#include "input_state.h"

#include <cstring>

namespace user32 {
namespace {

// Scan codes of the keys a US keyboard has, for lParam and MapVirtualKey.
constexpr BYTE kScanCodes[256] = {
    /*00*/ 0, 0, 0, 0x46, 0, 0, 0, 0, 0x0E, 0x0F, 0, 0, 0x4C, 0x1C, 0, 0,
    /*10*/ 0x2A, 0x1D, 0x38, 0x45, 0x3A, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0,
    /*20*/ 0x39, 0x49, 0x51, 0x4F, 0x47, 0x4B, 0x48, 0x4D, 0x50, 0, 0, 0, 0x54, 0x52, 0x53, 0,
    /*30*/ 0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0, 0, 0, 0, 0, 0,
    /*40*/ 0, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    /*50*/ 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0, 0, 0, 0, 0,
    /*60*/ 0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49, 0x37, 0x4E, 0, 0x4A, 0x53, 0x35,
    /*70*/ 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58, 0, 0, 0, 0,
    /*80*/ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*90*/ 0x45, 0x46, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*A0*/ 0x2A, 0x36, 0x1D, 0x1D, 0x38, 0x38, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*B0*/ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x27, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    /*C0*/ 0x29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*D0*/ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1A, 0x2B, 0x1B, 0x28, 0,
};

bool down(BYTE vk) { return (inputState().keys[vk] & 0x80) != 0; }

// The keypad's keys: a character they share with a main key is typed with the main one.
bool onKeypad(UINT vk) { return vk >= VK_NUMPAD0 && vk <= VK_DIVIDE; }

} // namespace

// The character a key gives with the current shift, caps lock, control and AltGr
// (Control with Alt) state; 0 for none.
int characterOf(UINT vk) {
    if (vk > 255) return 0;
    auto layout = keyboardLayout();
    bool shift = down(VK_SHIFT), control = down(VK_CONTROL), alt = down(VK_MENU);
    if (control && alt) return layout->characters[vk][shift ? 3 : 2];
    if (control) {
        if (vk >= 'A' && vk <= 'Z') return int(vk - 'A' + 1);
        if (vk == VK_RETURN) return '\n';
        if (vk == VK_BACK) return 0x7F;
        return 0;
    }
    bool caps = (inputState().keys[VK_CAPITAL] & 1) && layout->capsLock[vk];
    return layout->characters[vk][shift != caps ? 1 : 0];
}

BYTE scanCodeOf(UINT vk) { return vk < 256 ? kScanCodes[vk] : 0; }

} // namespace user32

using namespace user32;

SHORT WINAPI GetKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    BYTE k = inputState().keys[vk];
    return SHORT(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

SHORT WINAPI GetAsyncKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    return (inputState().asyncKeys[vk] & 0x80) ? SHORT(0x8000) : 0;
}

BOOL WINAPI GetKeyboardState(PBYTE state) {
    if (!state) return FALSE;
    memcpy(state, inputState().keys, 256);
    return TRUE;
}

BOOL WINAPI SetKeyboardState(PBYTE state) {
    if (!state) return FALSE;
    memcpy(inputState().keys, state, 256);
    memcpy(inputState().asyncKeys, state, 256);
    return TRUE;
}

// Posts WM_CHAR (WM_SYSCHAR for system keys) for a key that gives a character, ahead of
// what else waits, so that the next message read is the character.
// A key press gives its character (WM_CHAR, WM_SYSCHAR) as the next message; F1 asks for
// help instead (kHelpKeyMessage, which DefWindowProc turns into WM_HELP).
BOOL WINAPI TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const bool help = msg->message == WM_KEYDOWN && msg->wParam == VK_F1;
    int ch = characterOf(UINT(msg->wParam));
    if (!ch && !help) return FALSE;
    Window* w = findWindowQuiet(msg->hwnd);
    ThreadState& t = w && w->thread ? *w->thread : currentThread();
    MSG c = *msg;
    c.message = help ? kHelpKeyMessage : msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    c.wParam = help ? 0 : WPARAM(BYTE(ch));
    {
        std::lock_guard<std::mutex> guard(t.lock);
        t.posted.push_front(c);
    }
    return TRUE;
}

// The key (and shift state: 0x100 Shift, 0x600 AltGr) that types a character on the layout;
// main keys before the keypad's.
SHORT WINAPI VkKeyScan(CHAR ch) {
    BYTE c = BYTE(ch);
    if (!c) return -1;
    auto layout = keyboardLayout();
    for (bool keypad : {false, true})
        for (int level = 0; level < 4; ++level)
            for (UINT vk = 1; vk < 256; ++vk)
                if (onKeypad(vk) == keypad && layout->characters[vk][level] == c)
                    return SHORT(vk | ((level & 1) ? 0x100 : 0) | (level >= 2 ? 0x600 : 0));
    return -1;
}

// Map type 0: virtual key to scan code; 1: scan code to virtual key; 2: virtual key to
// its unshifted character.
UINT WINAPI MapVirtualKey(UINT code, UINT mapType) {
    switch (mapType) {
    case 0: return scanCodeOf(code);
    case 1:
        for (UINT vk = 1; vk < 256; ++vk)
            if (kScanCodes[vk] == code && code) return vk;
        return 0;
    case 2: {
        if (code > 255) return 0;
        BYTE c = keyboardLayout()->characters[code][0];
        return c >= 'a' && c <= 'z' ? UINT(c - 'a' + 'A') : UINT(c); // letters as capitals
    }
    }
    return 0;
}
