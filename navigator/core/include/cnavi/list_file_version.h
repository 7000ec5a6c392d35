// The version of the navigator list file being read or written, library-wide: the commands
// that open and save a list set it before they serialise a result list and the settings,
// and every serialised class of the list reads it to choose its layout. 0 is the plain
// list kept between consultations, 1 the old saved lists, 2 the versioned saved lists.
#pragma once

#include <windows.h>

extern WORD ListFileVersion;
