// Loading a library that data names (a grammar's action library, a configuration's
// resource library): a layer helper, not Win32.
#pragma once

#include "win32/modules.h"

// LoadLibrary for a library that data names, since such a name chooses code to run: the
// library is looked for in the program's folder only. `name` is a bare name or a path whose
// folder is the program's; any other folder, or a name the program's folder does not hold
// (one only the system's search path would find), gives null with ERROR_MOD_NOT_FOUND.
// Freed with FreeLibrary.
BUSPLAN_EXPORT HMODULE win32LoadProgramLibrary(LPCSTR name);
