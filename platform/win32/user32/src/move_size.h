// Moving and sizing a window with the mouse (SC_MOVE, SC_SIZE).
#pragma once

#include "window_manager.h"

namespace user32 {

// Follows the mouse from `start` (screen) until the button is released. `command` is
// SC_MOVE, or SC_SIZE plus the WMSZ_ edge.
void trackMoveSize(Window* w, WPARAM command, POINT start);

} // namespace user32
