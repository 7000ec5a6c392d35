// The scroll bars of a window's frame (WS_HSCROLL, WS_VSCROLL).
#pragma once

#include "window_manager.h"

namespace user32 {

void paintScrollBar(Window* w, HDC windowDC, int bar, RECT where);

} // namespace user32
