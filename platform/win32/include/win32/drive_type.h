// Drives: the drive table of this system and the kind of mount that holds a path.
#pragma once

#include "win32/types.h"

#define DRIVE_UNKNOWN 0
#define DRIVE_NO_ROOT_DIR 1
#define DRIVE_REMOVABLE 2
#define DRIVE_FIXED 3
#define DRIVE_REMOTE 4
#define DRIVE_CDROM 5
#define DRIVE_RAMDISK 6

UINT WINAPI GetDriveType(LPCSTR rootPath);

// The drive table is $BUSPLAN_DRIVES, "C=/folder;D=/other" (each letter the root of its
// folder), else one drive C: at "/". A path that begins with a letter of the table starts
// in that letter's folder wherever the layer maps paths; other letters are dropped.

extern "C" {

// The roots of the table's drives, "C:\" NUL "D:\" NUL ... NUL, in the table's order.
// Answers the length written without the final NUL, or, when `size` is too small, the
// size the list needs with it (the buffer is then left alone).
BUSPLAN_EXPORT DWORD WINAPI GetLogicalDriveStrings(DWORD size, LPSTR buffer);

} // extern "C"
