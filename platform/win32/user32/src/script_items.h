// The script player's items found by their text: a line of a list box or list view, an
// item of a tree view shown, a tab of a tab control (or of a strip of tabs that answers the
// tab control's queries), an item of a menu bar or of an open popup menu.
#pragma once

#include "script_steps.h"

#include <string>

namespace user32 {

// Whether a text matches a pattern of a script ('*' matches any run of characters).
bool scriptTextMatches(const std::string& pattern, const std::string& text, bool ignoreCase = false);
// A label as a person reads it: the '&' of a mnemonic dropped ("&&" is one '&'), and in a
// menu the accelerator after a tab cut off.
std::string scriptPlainLabel(const std::string& label);

// The client rectangle of the control's item whose text matches, false with the reason
// while there is none shown.
bool scriptItemRect(HWND control, const std::string& pattern, RECT& client, std::string& why);
// The screen rectangle of the item a `bar` or `menu` target names: an item of the menu bar
// of the current window's top-level window, or of the open popup menus (the last opened
// first); false with the reason while it is not there or greyed.
bool scriptMenuItemRect(HWND current, const ScriptTarget& target, RECT& screen, std::string& why);

} // namespace user32
