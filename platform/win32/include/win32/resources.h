// USER32 string resources, loaded from the string table of a registered module.
#pragma once

#include "win32/types.h"

extern "C" {

// Copies string `id` of `instance` into `buffer` (at most size - 1 characters and a NUL);
// returns the number of characters copied, 0 when the module has no such string.
int WINAPI LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

} // extern "C"
