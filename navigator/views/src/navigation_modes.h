// The navigation modes that show one of the catalogue's trees (modes 1, 2, 4 and 8); the
// search (128) and favourites (256) modes show lists of their own.
#pragma once

#include <windows.h>

namespace cnavi {

inline bool isTreeMode(DWORD mode) { return mode == 1 || mode == 2 || mode == 4 || mode == 8; }

} // namespace cnavi
