// Toolbelt: string tests, character tools, file names and directories, disk space, file
// copying and stream wrappers. Geometry is in <toolbelt/geometry.h>.
//
// Paths are 8-bit strings with '\' or '/'; positions come back as 16-bit values in an int.
#pragma once

#include <cstdio>

#include "win32/types.h"
#include "toolbelt/geometry.h"

extern "C" {

// 1 if `text` is an optional sign and one or more decimal digits, nothing else.
BUSPLAN_EXPORT int QO_IsInteger(const char* text);
// 1 if `text` is a decimal number with an optional exponent of one or two digits,
// which only blanks may follow.
BUSPLAN_EXPORT int QO_IsDouble(const char* text);
// Position of the first `ch` in `text`, or the length of `text` when absent.
BUSPLAN_EXPORT int QO_FindChar(int ch, const char* text, BOOL caseSensitive);
// Position of the first `pattern` in `text`, or the length of `text` when absent.
BUSPLAN_EXPORT int QO_FindString(const char* pattern, const char* text, BOOL caseSensitive);
// Copies `source` to `out` without the characters of `list`; the number removed.
BUSPLAN_EXPORT int QO_DelCharInList(const char* source, const char* list, BOOL caseSensitive, char* out);
// Copies only the characters of `list`; the number removed.
BUSPLAN_EXPORT int QO_DelCharNotInList(const char* source, const char* list, BOOL caseSensitive, char* out);
// Keeps in place only letters, digits and "()-_".
BUSPLAN_EXPORT void QO_FileMask(char* text);

// Appends `relative` to `directory` with one backslash between them; answers `directory`.
BUSPLAN_EXPORT char* QO_catdir(char* directory, const char* relative);
// Position of the extension's dot (length when none, 0 when it is not an extension).
BUSPLAN_EXPORT int QO_getext(const char* name);
// Writes `extension` at the extension's position; 1 when the name has no usable position.
BUSPLAN_EXPORT int QO_setext(const char* extension, char* name);
// Position just after the last '\' or ':'.
BUSPLAN_EXPORT int QO_getfile(const char* path);
// Changes the current drive and directory; 0, 2 for a path over 99 characters, or an error.
BUSPLAN_EXPORT int QO_chndir(const char* path);
// Free bytes and cluster size of the disk of `path` (cut to its root in place);
// 32-bit results saturate. 0, or 1 if the system refuses.
BUSPLAN_EXPORT int QO_DiskFree(char* path, DWORD* freeBytes, DWORD* clusterBytes);
// Sizes, in whole clusters of the destination's disk, of the files matching `pattern`
// and of their namesakes in `destination`; 0 on success.
BUSPLAN_EXPORT int QO_FileSize(const char* pattern, char* destination, DWORD* total, DWORD* existing);
// 1 if what matches `pattern` fits on the disk of `destination`.
BUSPLAN_EXPORT int QO_CanCopy(const char* pattern, char* destination);
// Copies a file, or the files matching a wildcard into a directory; 0 or 1.
BUSPLAN_EXPORT int QO_CopyFile(const char* destination, const char* source);

// Streams of this library's run time, used only through these wrappers.
BUSPLAN_EXPORT FILE* QO_fopen(const char* name, const char* mode);
BUSPLAN_EXPORT int QO_fclose(FILE* stream);
BUSPLAN_EXPORT int QO_fprintf(FILE* stream, const char* format, ...);
// At most 10 conversions, strings of at most 127 characters each.
BUSPLAN_EXPORT int QO_fscanf(FILE* stream, const char* format, ...);
BUSPLAN_EXPORT int QO_fgetc(FILE* stream);
BUSPLAN_EXPORT char* QO_fgets(char* buffer, int size, FILE* stream);
BUSPLAN_EXPORT int QO_fputc(int ch, FILE* stream);
BUSPLAN_EXPORT int QO_fputs(const char* text, FILE* stream);
BUSPLAN_EXPORT int QO_fseek(FILE* stream, long offset, int origin);
BUSPLAN_EXPORT long QO_ftell(FILE* stream);

} // extern "C"
