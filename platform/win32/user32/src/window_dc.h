// Device contexts of windows: a DC of our GDI over the top-level window's surface, placed
// at the window or its client area and clipped to what of it is visible.
#pragma once

#include "window_manager.h"

namespace user32 {

// A new DC on `w` (whole window or client area) clipped to its visible region and, when
// given, to `clip` (in the DC's coordinates). Release it with ReleaseDC.
HDC makeWindowDC(Window* w, bool wholeWindow, HRGN clip, DWORD flags);
// A region of `w`'s client (or window) rectangle that is visible: ancestors' client
// areas, siblings above (WS_CLIPSIBLINGS) and children (WS_CLIPCHILDREN) taken away, in
// coordinates of that rectangle. Empty when the window is not shown.
HRGN visibleRegion(Window* w, bool wholeWindow, DWORD flags);
cairo_surface_t* screenSurface();

} // namespace user32
