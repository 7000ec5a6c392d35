// Layer helper (not Win32): the one way the layer and the class library make the file a
// replacement is written into before it is renamed over its target.
//
// An aside file is named "<target name>.~<8 hex digits>" in the target's folder (a rename
// never crosses disks) and is created exclusively, so no file of the user's is reused. Its
// writer holds an exclusive lock on it (flock) for as long as it is open: a writer killed
// half-way leaves its aside file behind, unlocked, and the next writer of that target
// removes such files before it makes its own. Files of the pattern that some process
// still holds, and every other file of the folder, are left alone.
//
// A writer that fills its replacement through calls that take a file name (profile writes,
// copies), each of which replaces that file by a new one, cannot hold the file it fills:
// it holds an aside file of the target and fills an aside file of that one, its work copy
// ("<target>.~<8 hex>.~<8 hex>"). Nobody else makes or removes names of a held file's
// pattern, so the work copy is safe while its writer lives; when a stale aside file is
// removed, the aside files beside it (the work copy, and the work copy's own replacement
// half-written) go first.
#pragma once

#include <string>

#include "win32/types.h"

// Creates and locks a new aside file for `hostTarget` (a host path), after removing the
// target's aside files that no process holds (and theirs, four levels down). Its permissions are the target's when the
// target exists, else the usual ones of a new file. Answers the open descriptor
// (O_RDWR, close-on-exec) and its path in `asidePath`; -1 with errno set on failure.
BUSPLAN_EXPORT int win32CreateAsideFile(const std::string& hostTarget, std::string& asidePath);
