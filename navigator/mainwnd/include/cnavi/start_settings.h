// What the navigator window reads at start beside its menus: the navigation modes the
// settings allow, the mode it starts in and its place on the screen.
#pragma once

#include <afxwin.h>

namespace cnavi {

// The interface mode with every navigation mode that ACCESS/ITEM1..ITEMn (any case) does
// not name cleared; unchanged when ACCESS/NBITEM is 0 or less.
DWORD RestrictModes(DWORD interfaceMode, LPCSTR settingsFile);

// The start mode without a session context: RESULT after a reloaded list, else PARAM/START
// (any case), PARAM/LAST when START is "LAST"; anything else is 1.
int StartMode(LPCSTR settingsFile, BOOL listReloaded);

// POSCST X, Y, CX, CY on a screen of the given size: a stored place beyond the screen
// moves to its left or top edge; X = -1 asks for the window centred.
struct WindowPlace {
    BOOL centred;
    CRect rect;  // left, top, left + CX, top + CY
};
WindowPlace ReadWindowPlace(LPCSTR settingsFile, CSize screen);

} // namespace cnavi
