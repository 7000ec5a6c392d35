// Symlib, the symbol libraries: catalogues of electrical symbols (name, label, graphic,
// positions, connection points, typed attributes) that schematic sheets place.
//
// A library is known by its 16-bit handle (its data zone) passed in a 32-bit argument;
// records by 32-bit identifiers (low word = record type, high word = occurrence). Every
// failing export traces its title and the error through the tracer and returns the value
// its comment gives.
#pragma once

#include <windows.h>

#ifndef SYMLIB_API
#define SYMLIB_API BUSPLAN_EXPORT
#endif

extern "C" {

// ---- Libraries -----------------------------------------------------------------------
// A new empty library; 0 on failure.
SYMLIB_API WORD BG_BibCreate(void);
// Frees the library, its string table and its symbol graphics, and clears the handle;
// 0, or 1 on failure.
SYMLIB_API DWORD BG_BibDelete(WORD* library);
// An independent copy (own string table and graphics); 0 on failure.
SYMLIB_API WORD BG_BibCopy(DWORD library);
// The library's string table (labels and string values); 0 on failure.
SYMLIB_API DWORD BG_BibStrTab(DWORD library);

// ---- Library streams -----------------------------------------------------------------
// Writes the flattened library on a Recsto device; 0, or 1 on failure.
SYMLIB_API DWORD BG_BibToFlat(DWORD library, WORD device);
// Reads a flattened library from a device; the updated byte (when given) is set to 1 when
// the stream had another structure and was carried into the current one. 0 on failure.
SYMLIB_API WORD BG_BibUnflat(WORD device, BYTE* updated);
// Saves into the named file (written aside, then renamed over the old one) or, without a
// name, at the current position of the open file; 0, or 1 on failure.
SYMLIB_API DWORD BG_BibFicSav(DWORD library, LPCSTR fileName, HFILE file);
// Restores from the named file or, without a name, from the open file's position; 0 on
// failure.
SYMLIB_API WORD BG_BibFicRst(LPCSTR fileName, HFILE file, BYTE* updated);

// ---- Attribute types (by name) ---------------------------------------------------------
// Kinds: 1 STRING, 2 LONG, 3 FLOAT. Names keep at most 7 characters, labels and strings 79.
// These return 0, or 1 on failure unless stated.
SYMLIB_API DWORD BG_AttTypCreate(DWORD library, LPCSTR name, LPCSTR label, BYTE* bits, BYTE kind, BYTE* parent);
// kind and order 0 keep theirs; flags 0x100 allows a kind change that deletes the type's
// attributes, 0x200 writes changed characteristic bits into every attribute of the type.
SYMLIB_API DWORD BG_AttTypModify(DWORD library, LPCSTR name, LPCSTR label, BYTE* bits, BYTE kind, BYTE order,
                                 BYTE* parent, DWORD flags);
SYMLIB_API DWORD BG_AttTypDelete(DWORD library, LPCSTR name, BOOL force);
// label: 80 bytes. (DWORD)-1 without a message when no type has that name.
SYMLIB_API DWORD BG_AttTypGetDef(DWORD library, LPCSTR name, char* label, BYTE* bits, BYTE* kind, BYTE* order,
                                 BYTE* parent);
// The next type id after `previous` (0 = start) with its name (8 bytes); 0 after the last.
SYMLIB_API DWORD BG_AttTypGetNxt(DWORD library, DWORD previous, char* name);
SYMLIB_API DWORD BG_AttTypSetStr(DWORD library, LPCSTR name, BYTE maximum);
SYMLIB_API DWORD BG_AttTypSetLng(DWORD library, LPCSTR name, LONG minimum, LONG maximum);
SYMLIB_API DWORD BG_AttTypSetFlt(DWORD library, LPCSTR name, float minimum, float maximum);
SYMLIB_API DWORD BG_AttTypGetStr(DWORD library, LPCSTR name, BYTE* maximum);
SYMLIB_API DWORD BG_AttTypGetLng(DWORD library, LPCSTR name, LONG* minimum, LONG* maximum);
SYMLIB_API DWORD BG_AttTypGetFlt(DWORD library, LPCSTR name, float* minimum, float* maximum);
SYMLIB_API DWORD BG_AttTypSetStrDef(DWORD library, LPCSTR name, LPCSTR text);
// buffer: 80 bytes. Fails when the type has no default string.
SYMLIB_API DWORD BG_AttTypGetStrDef(DWORD library, LPCSTR name, char* buffer);
// The number of attributes of the type, and the parents of as many as `capacity` allows.
SYMLIB_API DWORD BG_AttTypGetUse(DWORD library, LPCSTR name, WORD capacity, WORD* count, DWORD* parents);

} // extern "C"
