// Moving and sizing a window with the mouse (SC_MOVE, SC_SIZE).
#pragma once

#include "window_manager.h"

namespace user32 {

// Follows the mouse from `start` (screen) until the button is released. `command` is
// SC_MOVE, or SC_SIZE plus the WMSZ_ edge.
void trackMoveSize(Window* w, WPARAM command, POINT start);

// Help mode (SC_CONTEXTHELP): the help cursor and the capture until the next press; a press
// inside `w` sends WM_HELP to the deepest visible window under it (disabled ones too), a press
// elsewhere, a key or the loss of the capture ends it without help.
void runHelpMode(Window* w);

// The next message of the frame's modal loops, waiting for a person when a display is there;
// false when none comes (no display and the idle hook gave nothing).
bool nextModalMessage(MSG& m);

} // namespace user32
