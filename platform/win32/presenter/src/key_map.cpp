// X key symbols to the layer's virtual keys. The symbol is the key's unshifted one, so a
// key gives the same virtual key whatever the modifiers, as a Windows keyboard would;
// the layer then makes the character from the key and its own shift state.
#include <X11/keysym.h>

#include <iterator>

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

} // namespace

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

} // namespace presenter
