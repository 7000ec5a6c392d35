// The keyboard: key state as the input driver leaves it, the US layout that turns
// virtual keys into characters (TranslateMessage, VkKeyScan), and scan codes.
#include "input_state.h"

#include <cctype>
#include <cstring>

namespace user32 {
namespace {

struct OemKey {
    BYTE vk;
    char plain, shifted;
};
constexpr OemKey kOemKeys[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'}, {0xBE, '.', '>'}, {0xBF, '/', '?'},
    {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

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

} // namespace

// The character a key gives with the current shift, caps lock and control state; 0 for
// none.
int characterOf(UINT vk) {
    bool shift = down(VK_SHIFT), control = down(VK_CONTROL), caps = (inputState().keys[VK_CAPITAL] & 1) != 0;
    if (vk >= 'A' && vk <= 'Z') {
        if (control) return int(vk - 'A' + 1);
        return (shift != caps) ? int(vk) : int(vk - 'A' + 'a');
    }
    if (control) {
        if (vk == VK_RETURN) return '\n';
        if (vk == VK_BACK) return 0x7F;
        return 0;
    }
    if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : int(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return int('0' + vk - VK_NUMPAD0);
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    }
    for (const OemKey& k : kOemKeys)
        if (k.vk == vk) return shift ? k.shifted : k.plain;
    return 0;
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
BOOL WINAPI TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    int ch = characterOf(UINT(msg->wParam));
    if (!ch) return FALSE;
    Window* w = findWindowQuiet(msg->hwnd);
    ThreadState& t = w && w->thread ? *w->thread : currentThread();
    MSG c = *msg;
    c.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    c.wParam = WPARAM(BYTE(ch));
    {
        std::lock_guard<std::mutex> guard(t.lock);
        t.posted.push_front(c);
    }
    return TRUE;
}

SHORT WINAPI VkKeyScan(CHAR ch) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (isalpha(c) && c < 0x80) return SHORT(toupper(c) | (isupper(c) ? 0x100 : 0));
    if (c >= '0' && c <= '9') return SHORT(c);
    for (int d = 0; d < 10; ++d)
        if (kShiftedDigits[d] == ch) return SHORT(('0' + d) | 0x100);
    switch (c) {
    case ' ': return VK_SPACE;
    case '\r': return VK_RETURN;
    case '\b': return VK_BACK;
    case '\t': return VK_TAB;
    case 0x1B: return VK_ESCAPE;
    }
    for (const OemKey& k : kOemKeys) {
        if (k.plain == ch) return SHORT(k.vk);
        if (k.shifted == ch) return SHORT(k.vk | 0x100);
    }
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
    case 2:
        if (code >= 'A' && code <= 'Z') return code;
        if (code >= '0' && code <= '9') return code;
        for (const OemKey& k : kOemKeys)
            if (k.vk == code) return UINT(BYTE(k.plain));
        return code == VK_SPACE ? ' ' : 0;
    }
    return 0;
}
