// Layer helper (not Win32): one examination of a host file, with the time the layer
// reports as the file's creation. FindFirstFile and the class library's file status both
// take their times from here, so every caller sees one creation time for one file.
#pragma once

#include <sys/stat.h>

#include "win32/types.h"

// Examines `path` as fstatat does (`folder` is AT_FDCWD, a folder descriptor, or with
// AT_EMPTY_PATH in `flags` and an empty path an open file's descriptor; AT_SYMLINK_NOFOLLOW
// describes a link itself). Fills `info` and `created`: the file's birth time where the
// file system keeps one, else its last modification time (never the change time, which
// every chmod, link or rename moves). False with errno set when it cannot be examined.
BUSPLAN_EXPORT bool win32FileStatus(int folder, const char* path, int flags, struct stat& info, timespec& created);
