// KERNEL32 layer helper (not Win32) for code that loads a library its data names.
#pragma once

#include "win32/types.h"

// LoadLibrary for a library that data names (a grammar's action library, a configuration's
// resource library), since such a name chooses code to run: the library is looked for in
// the program's folder only. `name` is a bare name or a path whose folder is the program's;
// any other folder, or a name the program's folder does not hold (one only the system's
// search path would find), gives null with ERROR_MOD_NOT_FOUND. Freed with FreeLibrary.
BUSPLAN_EXPORT HMODULE win32LoadProgramLibrary(LPCSTR name);
