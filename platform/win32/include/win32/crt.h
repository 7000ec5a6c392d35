// Additions of the Windows C library (its <stdlib.h>) that the system's code calls.
#pragma once

#include "win32/types.h"

// The room _splitpath writes into each part, NUL included.
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256

extern "C" {

// Splits `path` into drive ("C:"), folder (up to and with its last '\' or '/'), file name
// and extension (from the name's last '.'). Each part goes to its buffer, which may be
// null and must hold the _MAX_* size of its part; a longer part is cut to fit.
BUSPLAN_EXPORT void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);

} // extern "C"
