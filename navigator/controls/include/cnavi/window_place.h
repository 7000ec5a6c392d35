// The place of a navigator window in the settings file: one section per window (POSVALID,
// POS_PARAM, ...) with the keys "X", "Y" and, for windows that keep their size, "CX" and
// "CY", written in decimal; -1 when missing.
#pragma once

#include <afxwin.h>

namespace cnavi {

struct WindowPlace {
    int x = -1, y = -1, cx = -1, cy = -1;
    // No saved place: the window is centred.
    bool Centred() const { return x == -1; }
};

// The saved place; an X at or beyond the full-screen client width becomes 0, a Y at or
// beyond its height too. Without `withSize` CX and CY stay -1.
WindowPlace ReadWindowPlace(LPCSTR settingsFile, LPCSTR section, bool withSize);
// Writes the window's rectangle on the screen (left, top, and width and height when
// `withSize`).
void WriteWindowPlace(LPCSTR settingsFile, LPCSTR section, CWnd& window, bool withSize);
// Puts the window at the place read: centred on its parent when there is none saved, else
// moved to (X, Y), with the size (CX, CY) when `withSize`.
void PlaceWindow(CWnd& window, const WindowPlace& place, bool withSize);

} // namespace cnavi
