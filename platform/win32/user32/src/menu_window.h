// The windows of open popup menus: measured from their items, drawn in the 3-D look of
// the frame, and asked which item lies under a point.
#pragma once

#include "window_manager.h"

namespace user32 {

// Opens a menu window for `menu` with its top-left corner at `at` (screen), or its top-right
// corner when `rightAligned`, kept on the screen; shown without taking the activation.
HWND openMenuWindow(HMENU menu, POINT at, bool rightAligned = false);
// The position of the item under a screen point, -1 for none (or a separator).
int menuWindowItemAt(HWND window, POINT screen);
// The menu a menu window shows.
HMENU menuWindowMenu(HWND window);
// The item's rectangle in screen coordinates.
RECT menuWindowItemRect(HWND window, int index);

} // namespace user32
