// Messages of the navigator built from the satellite resource library's formats.
#pragma once

#include <afx.h>
#include <afxcoll.h>

// Shows format `formatId` of the satellite library, filled with the texts, in a message box
// with the navigator's caption (OK button, no icon). Numbers are handed over as texts: a
// "%d" of the format takes its text like a "%s", so a translation never makes the program
// read an argument of another type. The message holds at most 255 characters.
void TellNavigatorUser(UINT formatId, const CStringArray& texts);
