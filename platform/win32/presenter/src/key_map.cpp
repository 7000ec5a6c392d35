// X keys to the layer's virtual keys, and the display's keyboard layout to the layer's.
// A key's virtual key comes from its unshifted symbol (letters and named keys) or else
// from its place on the keyboard (a French number row gives 1 to 0, as on Windows), so a
// key gives the same virtual key whatever the modifiers; the layer then makes the
// character from the key and its own shift state through the layout read here.
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "presenter_state.h"

namespace presenter {
namespace {

struct KeyPair {
    KeySym sym;
    UINT vk;
};

constexpr KeyPair kKeys[] = {
    {XK_BackSpace, VK_BACK}, {XK_Tab, VK_TAB}, {XK_ISO_Left_Tab, VK_TAB}, {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN}, {XK_Escape, VK_ESCAPE}, {XK_space, VK_SPACE}, {XK_Delete, VK_DELETE},
    {XK_Insert, VK_INSERT}, {XK_Home, VK_HOME}, {XK_End, VK_END}, {XK_Prior, VK_PRIOR}, {XK_Next, VK_NEXT},
    {XK_Left, VK_LEFT}, {XK_Up, VK_UP}, {XK_Right, VK_RIGHT}, {XK_Down, VK_DOWN}, {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT}, {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL}, {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU}, {XK_Meta_L, VK_MENU}, {XK_Caps_Lock, VK_CAPITAL}, {XK_Num_Lock, VK_NUMLOCK},
    {XK_Scroll_Lock, VK_SCROLL}, {XK_Pause, VK_PAUSE}, {XK_Print, VK_SNAPSHOT}, {XK_Clear, VK_CLEAR},
    {XK_KP_Multiply, VK_MULTIPLY}, {XK_KP_Add, VK_ADD}, {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL}, {XK_KP_Divide, VK_DIVIDE}, {XK_KP_Separator, VK_SEPARATOR},
    {XK_semicolon, 0xBA}, {XK_equal, 0xBB}, {XK_comma, 0xBC}, {XK_minus, 0xBD}, {XK_period, 0xBE},
    {XK_slash, 0xBF}, {XK_grave, 0xC0}, {XK_bracketleft, 0xDB}, {XK_backslash, 0xDC},
    {XK_bracketright, 0xDD}, {XK_apostrophe, 0xDE},
    // Keypad keys without Num Lock move the caret, as on Windows.
    {XK_KP_Home, VK_HOME}, {XK_KP_End, VK_END}, {XK_KP_Left, VK_LEFT}, {XK_KP_Right, VK_RIGHT},
    {XK_KP_Up, VK_UP}, {XK_KP_Down, VK_DOWN}, {XK_KP_Prior, VK_PRIOR}, {XK_KP_Next, VK_NEXT},
    {XK_KP_Insert, VK_INSERT}, {XK_KP_Delete, VK_DELETE},
};

UINT virtualKeyOf(KeySym sym) {
    if (sym >= XK_a && sym <= XK_z) return UINT('A' + (sym - XK_a));
    if (sym >= XK_A && sym <= XK_Z) return UINT(sym);
    if (sym >= XK_0 && sym <= XK_9) return UINT(sym);
    if (sym >= XK_F1 && sym <= XK_F12) return UINT(VK_F1 + (sym - XK_F1));
    if (sym >= XK_KP_0 && sym <= XK_KP_9) return UINT(VK_NUMPAD0 + (sym - XK_KP_0));
    for (const KeyPair& k : kKeys)
        if (k.sym == sym) return k.vk;
    return 0;
}

// The Unicode character of a key symbol that types one; 0 for other symbols.
unsigned unicodeOf(KeySym sym) {
    if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF)) return unsigned(sym); // Latin-1
    if ((sym & 0xFF000000) == 0x01000000) return unsigned(sym & 0xFFFFFF);                   // Unicode symbols
    switch (sym) {
    case XK_EuroSign: return 0x20AC;
    case XK_OE: return 0x152;
    case XK_oe: return 0x153;
    case XK_Ydiaeresis: return 0x178;
    }
    return 0;
}

BYTE windows1252Of(KeySym sym) {
    unsigned u = unicodeOf(sym);
    if (!u || u > 0xFFFF) return 0;
    WCHAR wide = WCHAR(u);
    char narrow = 0;
    BOOL lost = FALSE;
    if (WideCharToMultiByte(1252, 0, &wide, 1, &narrow, 1, nullptr, &lost) != 1 || lost) return 0;
    return BYTE(narrow);
}

bool namedKey(UINT vk) { return vk && !(vk >= '0' && vk <= '9') && vk < 0xBA; }

} // namespace

KeyboardMap readKeyboard(Display* display) {
    KeyboardMap map;
    map.layout = std::make_shared<Win32KeyboardLayout>();
    Win32KeyboardLayout& layout = *map.layout;
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    last = std::min(last, 255);
    if (last < first) return map;
    KeySym* syms = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perKey);
    if (!syms) return map;
    for (int code = first; code <= last; ++code) {
        // The core mapping: group 1's first two levels, group 2's, then group 1's AltGr levels.
        const KeySym* key = syms + size_t(code - first) * size_t(perKey);
        auto at = [&](int i) { return i < perKey ? key[i] : KeySym(NoSymbol); };
        KeySym plain = at(0);
        if (plain == NoSymbol) continue;
        if (plain == XK_ISO_Level3_Shift || plain == XK_Mode_switch) {
            map.altGr[code] = true;
            continue;
        }
        KeySym lower = 0, upper = 0;
        XConvertCase(plain, &lower, &upper);
        KeySym shifted = at(1) == NoSymbol ? upper : at(1); // a lone letter shifts to its capital
        UINT vk = virtualKeyOf(plain);
        bool letter = (plain >= XK_a && plain <= XK_z) || (plain >= XK_A && plain <= XK_Z);
        if (!letter && !namedKey(vk)) {
            // X key codes are the PC scan codes plus 8: the key's place on a US keyboard.
            UINT placed = MapVirtualKey(UINT(code - 8), 1);
            if (placed) vk = placed;
        }
        if (!vk) continue;
        map.virtualKeys[code] = vk;
        const KeySym levels[4] = {plain, shifted, at(4), at(5)};
        for (int level = 0; level < 4; ++level)
            if (!layout.characters[vk][level]) layout.characters[vk][level] = windows1252Of(levels[level]);
        // Caps Lock shifts the keys whose shifted character is the capital of the plain one.
        layout.capsLock[vk] = lower != upper && shifted == upper;
    }
    XFree(syms);
    // Keys that type control characters, as the layer's own layout has them.
    const struct {
        UINT vk;
        BYTE c;
    } controls[] = {{VK_RETURN, '\r'}, {VK_BACK, '\b'}, {VK_TAB, '\t'}, {VK_ESCAPE, 0x1B}};
    for (const auto& k : controls) layout.characters[k.vk][0] = layout.characters[k.vk][1] = k.c;
    return map;
}

} // namespace presenter
