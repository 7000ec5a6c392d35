// Strtab: reference-counted string tables. A table keeps each distinct string once and
// hands out its atom, a 16-bit slot number (0 = none), that records store instead of text.
//
// A table is known by the 16-bit Memguard handle of its index block, passed in an int;
// atoms and handles come back in the low word of an int, 0 meaning failure or none.
// Tables travel to files and memory blocks as one little-endian image beginning "STR".
#pragma once

#include "win32/types.h"

extern "C" {

// A new empty table (index of 20 words, text of 200 bytes); 0 on failure.
BUSPLAN_EXPORT int ST_CreStrTab(void);
// The atom of `text`: an equal string gets one more reference, else a new entry.
BUSPLAN_EXPORT int ST_AddStrTab(int table, const char* text);
// Copies at most size - 1 characters and a NUL; the string's reference count, 0 if invalid.
BUSPLAN_EXPORT int ST_GetStrTab(int table, int atom, int size, char* buffer);
// The atom of the equal string (lowest slot first), 0 if none; counts unchanged.
BUSPLAN_EXPORT int ST_FindStrTab(int table, const char* text);
// The string's length, 0 if the atom is invalid.
BUSPLAN_EXPORT int ST_LenStrTab(int table, int atom);
// Adds `delta` to the reference count and frees the string below 1; 1 if the atom was valid.
BUSPLAN_EXPORT int ST_ModStrTab(int table, int atom, int delta);
// Starts a sequential read of the live atoms; the number of live strings.
BUSPLAN_EXPORT int ST_ReadInitStrTab(int table);
// The next live atom of the sequential read, 0 at the end.
BUSPLAN_EXPORT int ST_ReadNextStrTab(int table);
// Frees the table; the bytes released.
BUSPLAN_EXPORT int ST_FreeStrTab(int table);
// Drops dead text and unused slots; the new total size, 0 on failure.
BUSPLAN_EXPORT int ST_CompactStrTab(int table);
// Writes the table's image at the file position; bytes written, 0 if a write fails.
BUSPLAN_EXPORT int ST_WriteFileStrTab(int table, HFILE file);
// Reads an image at the file position into a new table; 0 on failure.
BUSPLAN_EXPORT int ST_ReadFileStrTab(HFILE file);
// The size of the table's image in bytes.
BUSPLAN_EXPORT int ST_SizeFileStrTab(int table);
// A new movable global block (registered in Memguard) holding the image; 0 on failure.
BUSPLAN_EXPORT HGLOBAL ST_WriteMemStrTab(int table);
// Reads an image from a block that stays the caller's into a new table; 0 on failure.
BUSPLAN_EXPORT int ST_ReadMemStrTab(HGLOBAL block);
// A copy of the table, free slots and dead text included; 0 on failure.
BUSPLAN_EXPORT int ST_DuplicateStrTab(int table);
// 1 when the table is consistent; otherwise shows the internal-error box and answers 0.
BUSPLAN_EXPORT int ST_VerifyStrTab(int table);
// Moves the last used slot word into the first free one; 0 when a move was done.
BUSPLAN_EXPORT int ST_MoveAtomStrTab(int table, WORD* first, WORD* second);

} // extern "C"
