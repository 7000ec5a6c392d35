// Layer helper (not Win32): the one way the layer and the class library make the file a
// replacement is written into before it is renamed over its target.
//
// An aside file is named "<target name>.~<8 hex digits>" in the target's folder (a rename
// never crosses disks) and is created exclusively, so no file of the user's is reused. Its
// writer holds an exclusive lock on it (flock) for as long as it is open: a writer killed
// half-way leaves its aside file behind, unlocked, and the next writer of that target
// removes such files before it makes its own. Files of the pattern that some process
// still holds, and every other file of the folder, are left alone.
#pragma once

#include <string>

#include "win32/types.h"

// Creates and locks a new aside file for `hostTarget` (a host path), after removing the
// target's aside files that no process holds. Its permissions are the target's when the
// target exists, else the usual ones of a new file. Answers the open descriptor
// (O_RDWR, close-on-exec) and its path in `asidePath`; -1 with errno set on failure.
BUSPLAN_EXPORT int win32CreateAsideFile(const std::string& hostTarget, std::string& asidePath);
