// What the script player looks at: the windows of its thread found by class or caption,
// controls by id, the screen point of a target and the texts of controls and list lines.
// Everything goes through the window calls a program would make; nothing is changed.
#pragma once

#include "script_steps.h"

#include <string>

namespace user32 {

// A visible window of this thread (top-level first, then their visible descendants) whose
// class (without regard to case) or caption matches; '*' matches any run of characters.
HWND findScriptWindow(bool byClass, const std::string& pattern);

// The first visible, enabled descendant of `in` with this control id, or null; and all of
// them, in order (a splitter and its first pane share one id).
HWND findScriptControl(HWND in, int id);
std::vector<HWND> findScriptControls(HWND in, int id);
// The first visible, enabled descendant of `in` whose text (read as a person reads a label)
// matches the pattern, or null.
HWND findScriptControlByText(HWND in, const std::string& pattern);

// The screen point a target names inside `current`; false with the reason while it cannot
// be found yet (a control not there, a list line not shown).
bool scriptTargetPoint(HWND current, const ScriptTarget& target, POINT& screen, std::string& why);

// The control a target names (the current window without an id or text), or null.
HWND scriptTargetWindow(HWND current, const ScriptTarget& target);

std::string scriptWindowText(HWND window);
std::string scriptClassOf(HWND window);
// The texts of a list control's lines (list box, list view with its columns joined by tabs).
// A list box that draws its lines itself without keeping strings has none: its lines are
// empty (what it keeps for a line is the owner's data, no text).
std::vector<std::string> scriptListLines(HWND list);
// Whether the control is such a list box.
bool scriptListHasNoTexts(HWND list);

// What is up, for a failure's log: the active window, its class, caption and visible
// controls' texts.
std::string describeScriptScreen();

} // namespace user32
