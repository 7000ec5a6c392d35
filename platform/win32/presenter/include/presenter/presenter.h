// The presenter: shows the window layer's top-level windows as X11 windows and feeds the
// X pointer and keyboard to the layer's input driver. Linked only by programs; a program
// that links it is attached at start when $DISPLAY names a display that answers, and
// otherwise keeps every window in memory. Tests and tools attach to a display of their own.
#pragma once

#include <windows.h>

// Attaches the calling thread (the program's user-interface thread) to the X display
// `name` (null: $DISPLAY). False when no display answers; the layer then stays in memory.
BUSPLAN_EXPORT bool presenterAttach(const char* displayName);
// Closes the X windows and the connection; the windows go on in memory.
BUSPLAN_EXPORT void presenterDetach();
BUSPLAN_EXPORT bool presenterAttached();
// The X window that shows a top-level window (0 when it is not shown), for tests.
BUSPLAN_EXPORT unsigned long presenterXWindowOf(HWND window);
// Shows what changed and handles the X events already there, without waiting for more;
// returns once the X server has carried out what was sent.
BUSPLAN_EXPORT void presenterSync();
