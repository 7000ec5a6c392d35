// Menu tracking: the modal loop of an open menu, from the menu bar or TrackPopupMenu.
#pragma once

#include "window_manager.h"

namespace user32 {

// Menu bar access from the keyboard: Alt or F10 alone (key 0), Alt+letter (the item of
// that mnemonic), Alt+space (the system menu).
void trackMenuBarFromKeyboard(Window* w, char key);
// A click on the menu bar (hit HTMENU) or the system menu button (HTSYSMENU).
void trackMenuBarFromMouse(Window* w, int hit, POINT screen);

} // namespace user32
