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
// Packs the library's records (symbol ids may change); 0, or 1 on failure.
SYMLIB_API DWORD BG_BibPack(DWORD library);
// mode 0x100 copies every symbol of the source into the target (a namesake is replaced),
// 0x200 updates the target's symbols that the source also has; attribute types are
// copied first, namesakes kept. 0, or 1 on failure.
SYMLIB_API DWORD BG_BibAppend(DWORD source, DWORD target, WORD mode);
// The caller's 166-byte information block: mode 1 reads it (and the creation date into
// `date`, 12 bytes, when given), mode 2 writes it. 0, or 1 on failure.
SYMLIB_API DWORD BG_Bib_Infos(DWORD library, WORD mode, char* date, BYTE* info);
// The information block of a library file, without loading the library; 0, or 1.
SYMLIB_API DWORD BG_BibFicInf(LPCSTR fileName, BYTE* info);
// Prints the library's records (atoms resolved) into the named file or the open file.
SYMLIB_API DWORD BG_BibToAsci(DWORD library, LPCSTR fileName, HFILE file);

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
// The library onto the open clipboard (format "H_Symlib"); 0, or 1 on failure.
SYMLIB_API DWORD BG_BibToClip(DWORD library);
// mode 10: 1 when the clipboard holds a library, else 0; mode 11: a new library read from
// the clipboard, 0 on failure.
SYMLIB_API WORD BG_ClipToBib(WORD mode);

// ---- Symbols ---------------------------------------------------------------------------
// Names keep at most 7 characters, labels 79. Positions 0..3 are quarter turns; position
// 0 is always active. A graphic given to a symbol becomes the library's.
// These return 0, or 1 on failure unless stated.
// The new symbol's id; 0 on failure (the graphic then stays the caller's).
SYMLIB_API DWORD BG_SymCreate(DWORD library, LPCSTR name, WORD graphic, LPCSTR label, BYTE orientation, BYTE code);
// A null name or label keeps it; the graphic given replaces (and frees) the stored one.
SYMLIB_API DWORD BG_SymModify(DWORD library, DWORD symbol, LPCSTR name, LPCSTR label, WORD graphic,
                              BYTE orientation, BYTE code);
SYMLIB_API DWORD BG_SymDelete(DWORD library, DWORD symbol);
// name: 8 bytes, label: 80 bytes; null outputs are skipped.
SYMLIB_API DWORD BG_SymGetDef(DWORD library, DWORD symbol, char* name, char* label, WORD* graphic,
                              BYTE* orientation, BYTE* active, BYTE* code);
// The symbol's id, 0 when none has that name, (DWORD)-1 on failure.
SYMLIB_API DWORD BG_SymLocate(DWORD library, LPCSTR name, WORD* graphic, BYTE* orientation, BYTE* active);
// The next symbol after `previous` (0 = start), 0 after the last.
SYMLIB_API DWORD BG_SymGetNxt(DWORD library, DWORD previous);
// flags 1: a namesake in the target is returned as it is; otherwise it is replaced. The
// id in the target, 0 on failure.
SYMLIB_API DWORD BG_SymCopy(DWORD source, DWORD symbol, DWORD target, LPCSTR name, DWORD flags);
SYMLIB_API DWORD BG_SymPosCre(DWORD library, DWORD symbol, BYTE position);
SYMLIB_API DWORD BG_SymPosDel(DWORD library, DWORD symbol, BYTE position);
// The next active position after `position`, (DWORD)-1 on failure.
SYMLIB_API DWORD BG_SymPosNxt(DWORD library, DWORD symbol, BYTE position);
// The number of active positions, 0 on failure.
SYMLIB_API DWORD BG_SymPosNbr(DWORD library, DWORD symbol);
// Occurrence numbers and ids of existing symbols, 0 on failure.
SYMLIB_API DWORD BG_SymDWIDtoOCC(DWORD library, DWORD symbol);
SYMLIB_API DWORD BG_SymOCCtoDWID(DWORD library, DWORD occurrence);
// The number of symbols and the highest occurrence; (DWORD)-1 on failure.
SYMLIB_API DWORD BG_SymOCCnbr(DWORD library, DWORD* highest);

// ---- Connection points -------------------------------------------------------------------
// Numbers are unique among the points of one symbol.
// The new point's id, 0 on failure.
SYMLIB_API DWORD BG_PtcCreate(DWORD library, DWORD symbol, BYTE number, POINT* position, BYTE code);
SYMLIB_API DWORD BG_PtcDelete(DWORD library, DWORD point);
// The point's id, 0 when none has that number, (DWORD)-1 on failure.
SYMLIB_API DWORD BG_PtcLocate(DWORD library, DWORD symbol, BYTE number);
SYMLIB_API DWORD BG_PtcModify(DWORD library, DWORD point, BYTE* number, POINT* position, BYTE* code);
// The next point of the symbol after `previous` (0 = start), 0 after the last.
SYMLIB_API DWORD BG_PtcGetNxt(DWORD library, DWORD symbol, DWORD previous);
SYMLIB_API DWORD BG_PtcGetDef(DWORD library, DWORD point, BYTE* number, POINT* position, BYTE* code);

// ---- Attributes and placements -------------------------------------------------------------
// A parent is a symbol or a connection point. Where an attribute is asked for, its
// placement ids stand for it; a selector (parent, type name, id) takes the parent's
// attribute of that type when a name is given, else the id. The style's bits 12 and 13
// are the alignment. These return 0, or 1 on failure unless stated.
// The new attribute's id, 0 on failure.
SYMLIB_API DWORD BG_AttCreate(DWORD library, DWORD parent, LPCSTR type, BYTE* bits, DWORD style, BYTE rotation,
                              POINT* point);
SYMLIB_API DWORD BG_AttDelete(DWORD library, DWORD attribute);
// style 0 keeps it; bit 2 (displayable) cannot change.
SYMLIB_API DWORD BG_AttModify(DWORD library, DWORD attribute, BYTE* bits, DWORD style);
SYMLIB_API DWORD BG_AttGetDef(DWORD library, DWORD attribute, char* name, char* label, BYTE* bits, DWORD* style);
// The parent's attribute of that type, 0 when none, (DWORD)-1 on failure.
SYMLIB_API DWORD BG_AttLocate(DWORD library, DWORD parent, LPCSTR type);
// The parent's next attribute after `previous` (0 = start), 0 after the last.
SYMLIB_API DWORD BG_AttGetNxt(DWORD library, DWORD parent, DWORD previous);
// kind: 1 when the parent is a connection point.
SYMLIB_API DWORD BG_AttGetParent(DWORD library, DWORD attribute, DWORD* parent, BYTE* kind);
SYMLIB_API DWORD BG_AttSetStrDef(DWORD library, DWORD parent, LPCSTR type, DWORD attribute, LPCSTR text);
SYMLIB_API DWORD BG_AttSetLngDef(DWORD library, DWORD parent, LPCSTR type, DWORD attribute, LONG value);
SYMLIB_API DWORD BG_AttSetFltDef(DWORD library, DWORD parent, LPCSTR type, DWORD attribute, float value);
// buffer: 80 bytes.
SYMLIB_API DWORD BG_AttGetStrDef(DWORD library, DWORD parent, LPCSTR type, DWORD attribute, char* buffer);
SYMLIB_API DWORD BG_AttGetLngDef(DWORD library, DWORD parent, LPCSTR type, DWORD attribute, LONG* value);
SYMLIB_API DWORD BG_AttGetFltDef(DWORD library, DWORD parent, LPCSTR type, DWORD attribute, float* value);
// The placement of the parent's next attribute for `position` (its reference placement
// when not displayable), 0 after the last and on failure.
SYMLIB_API DWORD BG_AttPosGetNxt(DWORD library, DWORD parent, BYTE position, DWORD previous);
// The placement for `position` of the selected attribute; 0 when none, (DWORD)-1 on failure.
SYMLIB_API DWORD BG_AttPosLocate(DWORD library, DWORD parent, LPCSTR type, DWORD attribute, BYTE position);
SYMLIB_API DWORD BG_AttPosGetDef(DWORD library, DWORD placement, char* name, char* label, POINT* point,
                                 BYTE* bits, DWORD* style, BYTE* rotation, BYTE* position);
SYMLIB_API DWORD BG_AttPosModify(DWORD library, DWORD placement, POINT* point, BYTE* alignment, BYTE* rotation);
// Derives a placement again from the reference placement.
SYMLIB_API DWORD BG_AttPosReset(DWORD library, DWORD placement);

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
