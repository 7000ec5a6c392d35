// Small pictures drawn pixel by pixel from rows of letters, each letter a colour: the
// check marks, radio circles and arrows of controls and menus, which at their size come
// out exactly as Windows 95 drew them without bitmaps.
#pragma once

#include <windows.h>

namespace user32 {

// Draws `count` rows from (x, y). Letters name system colours: S button shadow, D dark
// shadow, H highlight, L 3-D light, W window, F button face, X window text, G grey text;
// '#' is `ink` (the caller's colour: a menu item's text colour); any other letter leaves
// the pixel alone.
void drawPattern(HDC dc, int x, int y, const char* const* rows, int count, COLORREF ink = CLR_INVALID);

} // namespace user32
