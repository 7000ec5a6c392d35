// The window layer's calls to an attached presenter (see win32/user_display.h); each does
// nothing when no presenter is attached.
#pragma once

#include "window_manager.h"
#include "win32/user_display.h"

#include <string>

namespace user32 {

bool displayAttached();
// Lets the presenter show what changed and wait for input (INFINITE: until input or a
// wake-up of the thread); false when it is not there (or attached on another thread), and
// the caller waits as without a display.
bool displayWait(DWORD milliseconds);
// Lets the presenter show what changed now, without waiting or taking input (nothing when
// it is not there or attached on another thread).
void displayShow();
// Takes back the thread's wake-ups given so far: called before the caller looks at its
// queues for the last time and waits, so that what arrives after the look wakes the wait.
void clearDisplayWake(ThreadState& t);
// Something may have been drawn on `part` of a top-level window's surface (surface
// coordinates): a DC of it was released, or its pixels were moved.
void noteSurfaceDrawn(Window* top, const RECT& part);
// A window was asked to the foreground (SetForegroundWindow, here or from another process).
void noteForegroundRequest();
// The program's new CF_TEXT, and another program's text when one offers it.
void displayClipboardChanged(const std::string& text);
bool displayClipboardText(std::string& text);

} // namespace user32
