// What the bar controls (toolbar, status bar, tooltips, progress bar, up-down, trackbar,
// tab control, animation) share beyond the window layer's control state and the common
// controls' registration and notification helpers: the font they draw with, small
// pictures, their place along the parent, and the subclassing of a window another
// control listens to. The list view measures its labels with them too.
#pragma once

#include <commctrl.h>

#include <string>

#include "controls.h"
#include "parent_notify.h"
#include "register_control.h"

namespace comctl {

// Selects the control's font into `dc` (the GUI font when it has none); gives the old one.
HGDIOBJ selectGuiFont(HDC dc, HFONT font);

// The height of a line of text in `font` (the GUI font when null).
int textHeight(HFONT font);

// The width of `text` in the font selected into `dc`.
inline int textWidth(HDC dc, const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
    return size.cx;
}

// A window's text.
std::string windowText(HWND window);

enum class ArrowDirection { Up, Down, Left, Right };
// A solid triangle `size` pixels along its base (odd sizes look best), centred in `r`.
void drawArrow(HDC dc, RECT r, ArrowDirection direction, int size, COLORREF colour);

// A one-pixel line in a system colour, without its last point (as LineTo draws).
void drawLine(HDC dc, int x1, int y1, int x2, int y2, int colour);

// A raised button face, or a sunken one when pushed.
void drawButtonFace(HDC dc, RECT r, bool pushed);

// Subclassing: `listener` sees every message of `window` before its own procedure; it
// answers true to swallow one (with `result`). One listener per (window, owner); the
// window's procedure is restored when its last listener goes.
using MessageListener = bool (*)(HWND owner, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                 LRESULT& result);
bool listenTo(HWND window, HWND owner, MessageListener listener);
void stopListening(HWND window, HWND owner);

// Sets `value` within [low, high] whichever of the two is larger.
inline int clampBetween(int value, int low, int high) {
    if (low > high) std::swap(low, high);
    return value < low ? low : value > high ? high : value;
}

} // namespace comctl

namespace comctl {

// Bars (toolbar, status bar) place themselves along their parent's client area: at the
// top (CCS_TOP), at the bottom (CCS_BOTTOM), keeping their vertical place (CCS_NOMOVEY),
// or where they are (CCS_NOPARENTALIGN); `height` is the bar's own height. CCS_NORESIZE
// leaves the bar as it is. `defaultAlign` applies when the style names no side.
void alignBarToParent(HWND bar, int height, LONG defaultAlign);

} // namespace comctl
