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

} // extern "C"
