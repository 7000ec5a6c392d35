// Sheetset, the schematic sheets (folios): symbols placed from a symbol library, their
// connection points and attributes, connection segments (wires, cables, bus bars) joined
// at junctions, groups and free graphics.
//
// A folio is known by its 16-bit handle (its data zone) passed in a 32-bit argument;
// records by 32-bit identifiers (low word = record type, high word = occurrence). Statuses
// are 0 on success and an error code (1 when an inner operation already reported) after
// a trace; exports that create return the new handle or identifier, 0 on failure.
// Coordinates are folio logical units with the y axis upwards.
#pragma once

#include <windows.h>

#ifndef SHEETSET_API
#define SHEETSET_API BUSPLAN_EXPORT
#endif

// Record types of a folio.
enum {
    FL_TYPE_ATT = 2,
    FL_TYPE_SYM = 3,
    FL_TYPE_PTC = 4,
    FL_TYPE_SEG = 5,
    FL_TYPE_BOU = 6,
    FL_TYPE_GRP = 7,
    FL_TYPE_OBJ = 8,
    FL_TYPE_FOL = 9,
    FL_TYPE_LST = 10,
    FL_TYPE_SIG = 11,
};

// A client's validation of one entity of the objects being placed: folio, drawing, library,
// entity, type and identifier of the folio entity it meets (0, 0 for none). 0 accepts, a
// negative value refuses the position, a positive one is a failure of the client.
typedef LONG (*FL_VALIDPROC)(DWORD folio, DWORD sketch, DWORD symlib, DWORD entity, DWORD metType, DWORD metEntity);
// A client's drawing of one entity: device context, folio, drawing, library, drawing
// options, object, entity, unique identifier, 0. Anything but 0 ends the drawing.
typedef DWORD (*FL_DRAWPROC)(HDC dc, DWORD folio, DWORD sketch, DWORD symlib, DWORD options, DWORD object,
                             DWORD entity, DWORD uid, DWORD reserved);

extern "C" {

// ---- Points and rectangles (y axis up) -----------------------------------------------
SHEETSET_API void PT_Rotate90(int quarters, const POINT* centre, int count, POINT* points);
SHEETSET_API void PT_Translate(const POINT* delta, int count, POINT* points);
SHEETSET_API int PT_IsInRect(const POINT* p, const RECT* r);
SHEETSET_API int PT_PntOnSeg(const POINT* p, const POINT* a, const POINT* b);
SHEETSET_API int PT_PntOnSeg2(const POINT* p, const POINT* a, const POINT* b, int tolerance);
SHEETSET_API void PT_Print(const char* label, const POINT* p);
SHEETSET_API int PT_OnRectLim(const POINT* p, const RECT* r);
SHEETSET_API void PT_Copy(int count, const POINT* source, POINT* target);
SHEETSET_API void RC_Translate(const POINT* delta, RECT* r);
SHEETSET_API int RC_Intersect(const RECT* a, const RECT* b);
SHEETSET_API void RC_Correct(RECT* r);
SHEETSET_API void RC_Maximize(const RECT* source, RECT* target);
SHEETSET_API void RC_RctPoints(int count, const POINT* points, RECT* out);
SHEETSET_API int RC_RctCntRct(const RECT* outer, const RECT* inner);
SHEETSET_API void RC_Center(const RECT* r, POINT* centre);
SHEETSET_API void RC_Rotate90(int quarters, const POINT* centre, RECT* r);
SHEETSET_API void RC_MaximPnt(int count, const POINT* points, RECT* r);
SHEETSET_API void RC_Copy(const RECT* source, RECT* target);
SHEETSET_API void RC_Print(const char* label, const RECT* r);
SHEETSET_API int RC_RctCutSeg(const RECT* r, const POINT* a, const POINT* b);
SHEETSET_API void RC_Inflate(int d, const RECT* source, RECT* target);

// ---- Folios: life, files, clipboard -------------------------------------------------
SHEETSET_API WORD FL_FolCreate(DWORD unused, BOOL withDrawing);
// 0 destroyed; -1 when the folio is modified and force is 0.
SHEETSET_API int FL_FolDelete(DWORD folio, BOOL force);
SHEETSET_API int FL_FolCompact(DWORD folio);
// A named file is written aside and renamed over the old one when complete; without a
// name the folio is written at the open file's position.
SHEETSET_API int FL_FolFicSav(LPCSTR fileName, HFILE file, DWORD folio, BOOL emptySelection, const POINT* origin,
                              RECT* redraw);
SHEETSET_API WORD FL_FolFicRst(LPCSTR fileName, HFILE file, BOOL emptySelection, POINT* origin, BYTE* updated);
SHEETSET_API int FL_FolToClip(DWORD folio, const POINT* origin, BOOL emptySelection, RECT* redraw);
// mode 1: 1 when the clipboard holds a folio; mode 2: the new folio, 0 on failure.
SHEETSET_API DWORD FL_ClipToFol(WORD mode, BOOL emptySelection, POINT* origin);
SHEETSET_API int FL_FolPrintAsci(DWORD folio, LPCSTR fileName, HFILE file);
// operation 1 reads (date: 20 bytes), 2 writes; client: 166 bytes.
SHEETSET_API int FL_FolInfos(DWORD folio, WORD operation, char* date, BYTE* client);
SHEETSET_API int FL_FolFicGetInf(LPCSTR fileName, BYTE* client);
SHEETSET_API WORD FL_FolDuplicate(DWORD folio);

// ---- Edit modes and validation callbacks ------------------------------------------------
SHEETSET_API int FL_EdtSetMode(DWORD folio, DWORD mode);
SHEETSET_API int FL_EdtGetMode(DWORD folio, WORD* mode);
// type 3 to 6; null removes the callback.
SHEETSET_API int FL_EdtSetCallBak(DWORD folio, int type, FL_VALIDPROC callback);
SHEETSET_API int FL_EdtStdVirSet(DWORD folio, const POINT* position);
SHEETSET_API int FL_EdtStdVirGet(DWORD folio, POINT* position);

// ---- Connection segments --------------------------------------------------------------
SHEETSET_API DWORD FL_EdtCrePt1Seg(DWORD folio, DWORD type, const POINT* first);
SHEETSET_API DWORD FL_EdtCrePt2Seg(DWORD folio, const POINT* second);
SHEETSET_API DWORD FL_EdtCrePt2Cab(DWORD folio, const POINT* second, BYTE kind);
SHEETSET_API DWORD FL_EdtCrePt2Jdb(DWORD folio, const POINT* second);
SHEETSET_API int FL_EdtGetPt2Seg(DWORD folio, POINT* out);

// ---- Connection types and connectivity ------------------------------------------------
// operation 21 reads, 22 writes; name: 8 bytes.
SHEETSET_API int FL_FolConnType(DWORD folio, DWORD code, WORD operation, BYTE* junctionColour, BYTE* junctionRadius,
                                BYTE* segmentColour, BYTE* segmentLineType, BYTE* colourRe, BYTE* colourRs,
                                DWORD* user, char* name, DWORD* compatibility);
// field 109 (graphic width) or 131 (selection width).
SHEETSET_API int FL_FolConnType2(DWORD folio, DWORD code, WORD operation, WORD field, BYTE* value);
// mode 2 connection points, 3 junctions, else adjacent symbols and segments.
SHEETSET_API int FL_FolGetConnex(DWORD folio, DWORD id, WORD mode, WORD capacity, WORD* count, DWORD* ids);

// ---- Records and fields -----------------------------------------------------------------
SHEETSET_API int FL_FolRecGetNbr(DWORD folio, DWORD type);
SHEETSET_API DWORD FL_FolRecNxt(DWORD folio, DWORD type, DWORD previous);
SHEETSET_API DWORD FL_FolGetHdrDWID(void);
SHEETSET_API DWORD FL_FolDWIDtype(DWORD id);
SHEETSET_API DWORD FL_FolRelNxt(DWORD folio, DWORD source, DWORD relation, DWORD previous);
SHEETSET_API DWORD FL_FolRelInv(DWORD folio, DWORD destination, DWORD relation);
SHEETSET_API DWORD FL_FolInsGetObj(DWORD folio, DWORD entity);
SHEETSET_API DWORD FL_FolObjGetIns(DWORD folio, DWORD object);
SHEETSET_API DWORD FL_FolGetUID(DWORD folio, DWORD id);
// 0 found; -1 not found.
SHEETSET_API int FL_FolLocateUID(DWORD folio, DWORD uid, DWORD* object, DWORD* entity);
SHEETSET_API int FL_FolGetEntet(DWORD folio, DWORD id, WORD size, void* buffer);
SHEETSET_API int FL_FolGetSegExt(DWORD folio, DWORD segment, POINT* first, POINT* second);
SHEETSET_API int FL_FolSetObjRct(DWORD folio, DWORD id, const RECT* rect, RECT* redraw);
SHEETSET_API int FL_FolGetBYTE(DWORD folio, DWORD id, WORD field, BYTE* out);
SHEETSET_API int FL_FolGetWORD(DWORD folio, DWORD id, WORD field, WORD* out);
SHEETSET_API int FL_FolGetDWORD(DWORD folio, DWORD id, WORD field, DWORD* out);
// -1 when the text was cut to size - 1 characters.
SHEETSET_API int FL_FolGetString(DWORD folio, DWORD id, WORD field, WORD size, char* out);
// -1 when count differs from the field's length (the smaller is copied).
SHEETSET_API int FL_FolGetNbytes(DWORD folio, DWORD id, WORD field, WORD count, BYTE* out);
SHEETSET_API int FL_FolSetBYTE(DWORD folio, DWORD id, WORD field, BYTE value);
SHEETSET_API int FL_FolGetModify(DWORD folio, DWORD* flag);
SHEETSET_API int FL_FolSetModify(DWORD folio, BOOL flag);
SHEETSET_API DWORD FL_FolGetStrTab(DWORD folio);
SHEETSET_API DWORD FL_FolGetSketch(DWORD folio);
SHEETSET_API int FL_FolSetSketch(DWORD folio, WORD drawing, BOOL freePrevious);
SHEETSET_API DWORD FL_FolGetSymlib(DWORD folio);
// name: 8 bytes.
SHEETSET_API int FL_FolGetFdp(DWORD folio, DWORD* frame, char* name, WORD* graphic, DWORD* librarySymbol);
SHEETSET_API int FL_FolSymGetBib(DWORD folio, DWORD symbol, char* name, WORD* graphic, DWORD* librarySymbol);
SHEETSET_API int FL_FolPtcGetBib(DWORD folio, DWORD point, BYTE* number, DWORD* libraryPoint);
// kind: 2 attributes, 4 connection points, 7 groups, 8 every kind.
SHEETSET_API int FL_FolLocByPnt(DWORD folio, DWORD kind, const POINT* point, DWORD* entity);
SHEETSET_API int FL_FolLocByPnt2(DWORD folio, DWORD kind, const POINT* point, DWORD options, DWORD* entity);

// ---- Attributes -------------------------------------------------------------------------
// name: 8 bytes. 0 after the last.
SHEETSET_API DWORD FL_FolAttNxt(DWORD folio, DWORD owner, DWORD previous, char* name);
// 0 none; -1 on failure or when two attributes bear the name.
SHEETSET_API LONG FL_FolAttLocate(DWORD folio, DWORD owner, LPCSTR name);
SHEETSET_API int FL_FolAttGetBib(DWORD folio, DWORD attribute, char* name, BYTE* kind, DWORD* placement);
// An attribute by name of an owner (0 = the page frame), or by identifier with a null name.
SHEETSET_API int FL_FolAttGetStr(DWORD folio, LPCSTR name, DWORD id, BYTE* maximum, char* libraryDefault,
                                 char* value);
SHEETSET_API int FL_FolAttGetLng(DWORD folio, LPCSTR name, DWORD id, LONG* minimum, LONG* maximum,
                                 LONG* libraryDefault, LONG* value);
SHEETSET_API int FL_FolAttGetFlt(DWORD folio, LPCSTR name, DWORD id, FLOAT* minimum, FLOAT* maximum,
                                 FLOAT* libraryDefault, FLOAT* value);
SHEETSET_API int FL_FolAttSetStr(DWORD folio, LPCSTR name, DWORD id, LPCSTR value, RECT* redraw);
SHEETSET_API int FL_FolAttSetLng(DWORD folio, LPCSTR name, DWORD id, LONG value, RECT* redraw);
SHEETSET_API int FL_FolAttSetFlt(DWORD folio, LPCSTR name, DWORD id, FLOAT value, RECT* redraw);
// flags: 1 visible, 2 absolute position.
SHEETSET_API int FL_FolAttAspect(DWORD folio, DWORD attribute, WORD flags, const POINT* position,
                                 const DWORD* styles, const BYTE* quarters);

// ---- Symbols, terminals and attribute editing -------------------------------------------
// family: 0 and 5 library symbols, 1 black box, 2 to 4 cross-references. The new symbol
// (with its connection points, junctions and mandatory attributes) is the STANDARD.
SHEETSET_API DWORD FL_EdtCreSym(DWORD folio, DWORD source, LPCSTR name, BYTE family, const POINT* position);
SHEETSET_API DWORD FL_EdtCreBor(DWORD folio, LPCSTR name, BYTE number, const POINT* position);
// position: in, the wanted one or 0xFF for the next permitted; out, the one reached or 0xFF.
SHEETSET_API int FL_EdtRotSym(DWORD folio, DWORD symbol, BYTE* position, RECT* redraw);
// flags: 1 re-place the symbol's attributes, 2 those of its connection points.
SHEETSET_API int FL_EdtSymUpdate(DWORD folio, DWORD symbol, DWORD source, DWORD sourceSymbol, DWORD flags,
                                 RECT* redraw);
// The new attribute; -1 when the owner already has one of that name; 0 on failure.
SHEETSET_API LONG FL_EdtCreAtt(DWORD folio, DWORD owner, LPCSTR name, BYTE type, RECT* redraw);
// style: low word the style, high word the second style word.
SHEETSET_API int FL_EdtModAtt(DWORD folio, DWORD attribute, const DWORD* style, const BYTE* rotation, RECT* redraw);
SHEETSET_API int FL_EdtDelAtt(DWORD folio, DWORD attribute, RECT* redraw);

// ---- Selection and lists ------------------------------------------------------------------
// Selecting an entity brings along its points, junctions, segment ends, attributes and
// group. Lists: 1 the selection, 2 the STANDARD. Per-type counts: 7 counters indexed by
// entity type - 1.
SHEETSET_API int FL_LstIsObjSel(DWORD folio, DWORD entity);
SHEETSET_API int FL_LstSelPutObj(DWORD folio, DWORD entity, RECT* redraw);
SHEETSET_API int FL_LstSelRemObj(DWORD folio, DWORD entityOrObject, RECT* redraw);
SHEETSET_API int FL_LstSelRemove(DWORD folio, RECT* redraw);
SHEETSET_API int FL_LstSelStndrd(DWORD folio, RECT* redraw);
// 1 when the list is a single piece of schematic (its entity in `single`), else 0.
SHEETSET_API int FL_LstSelIs1Obj(DWORD folio, int* single);
SHEETSET_API int FL_LstSelByAPnt(DWORD folio, const POINT* point, RECT* redraw, int* found);
// count and perType may be null.
SHEETSET_API int FL_LstSelGetDef(DWORD folio, int* count, int* perType);
SHEETSET_API int FL_LstGetRct(DWORD folio, WORD list, RECT* out);
// The entity after `entity` (0: the first); 0 at the end.
SHEETSET_API DWORD FL_LstSelGetNxt(DWORD folio, DWORD entity);
SHEETSET_API DWORD FL_LstStdGetNxt(DWORD folio, DWORD entity);
SHEETSET_API int FL_LstStdIs1Obj(DWORD folio, int* single);
SHEETSET_API int FL_LstStdGetDef(DWORD folio, int* count, int* perType);
SHEETSET_API int FL_LstStdDelete(DWORD folio);
SHEETSET_API int FL_LstIsObjStd(DWORD folio, DWORD id);

// ---- Page frame -------------------------------------------------------------------------
SHEETSET_API int FL_EdtDefFdp(DWORD folio, DWORD library, LPCSTR name, RECT* redraw);

// ---- Display ------------------------------------------------------------------------------
// Options: 0x001 ignore the selection, 0x002 no page frame, 0x004 no attributes, 0x008 no
// connection points, 0x100 build into the folio's drawing, 0x200 selected entities only.
SHEETSET_API int FL_GraReDrawRect(HDC dc, DWORD folio, DWORD options, RECT* area);
SHEETSET_API int FL_GraDrawFdp(HDC dc, DWORD folio, const RECT* area);
SHEETSET_API int FL_GraSetMode(DWORD folio, DWORD mode);
// type 2 to 7; null restores the default drawing.
SHEETSET_API int FL_GraSetCallBak(DWORD folio, int type, FL_DRAWPROC callback);
SHEETSET_API int FL_GraGetSegDef(DWORD folio, DWORD segment, WORD capacity, WORD* count, POINT* points);
SHEETSET_API int FL_GraDefDrawAtt(HDC dc, DWORD folio, DWORD options, DWORD attribute, const BYTE* colour);
SHEETSET_API int FL_GraDefDrawSym(HDC dc, DWORD folio, DWORD options, DWORD symbol);
SHEETSET_API int FL_GraDefDrawPtc(HDC dc, DWORD folio, DWORD options, DWORD point, const BYTE* lineColour,
                                  const BYTE* lineType, const BYTE* fillColour, const BYTE* fillType);
SHEETSET_API int FL_GraDefDrawSeg(HDC dc, DWORD folio, DWORD options, DWORD segment, const BYTE* lineColour,
                                  const BYTE* lineType);
SHEETSET_API int FL_GraDefDrawBou(HDC dc, DWORD folio, DWORD options, DWORD junction, const BYTE* lineColour,
                                  const BYTE* lineType, const BYTE* fillColour, const BYTE* fillType);
SHEETSET_API int FL_GraDefDrawGrp(HDC dc, DWORD folio, DWORD options, DWORD group);

// ---- Placing through the STANDARD -----------------------------------------------------------
// Drag steps: 0 valid, -1 invalid, 1 failure.
SHEETSET_API int FL_EdtStdCopMov(DWORD folio, const POINT* position);
SHEETSET_API int FL_EdtStdDeplac(DWORD folio, const POINT* position);
SHEETSET_API int FL_EdtStdNewMov(DWORD folio, const POINT* position);
SHEETSET_API int FL_EdtStdNewRsz(DWORD folio, const POINT* pointer);
SHEETSET_API int FL_EdtStdDelete(DWORD folio);
SHEETSET_API int FL_EdtStdMkGray(DWORD folio);
// Insertions: 0 inserted, -1 refused or inserted with merged segments (see `valid`), 1 failure.
SHEETSET_API int FL_EdtValidCopy(DWORD folio, RECT* redraw, int* valid);
SHEETSET_API int FL_EdtValidMove(DWORD folio, DWORD reserved, RECT* redraw, int* valid);
SHEETSET_API int FL_EdtValid_New(DWORD folio, RECT* redraw, int* valid);

// ---- The STANDARD's cursor ----------------------------------------------------------------
// The STANDARD made from the selection (completed) and shown as a cursor at `reference`;
// beyond 100 objects a silhouette is dragged instead of the entities, and in graphic mode
// 0x10 the selected graphics of the drawing come along.
SHEETSET_API int FL_GraCreStdCur(DWORD folio, const POINT* reference);
SHEETSET_API int FL_GraDelStdCur(DWORD folio);
// kinds: 0x01 symbols, 0x02 connection points, 0x04 attributes, 0x08 segments and cables,
// 0x10 junctions (groups always). Cur and New leave out segments held by anchored junctions.
SHEETSET_API int FL_GraDrawStdCur(HDC dc, DWORD folio, DWORD kinds);
SHEETSET_API int FL_GraDrawStdMov(HDC dc, DWORD folio, DWORD kinds);
SHEETSET_API int FL_GraDrawStdNew(HDC dc, DWORD folio, DWORD kinds);
// Drag steps: 0 whether the position is valid or not, 1 on failure.
SHEETSET_API int FL_GraStdCopMov(DWORD folio, const POINT* position);
SHEETSET_API int FL_GraStdDeplac(DWORD folio, const POINT* position);
// As the FL_EdtValid* insertions, the carried graphics placed too; the cursor is deleted.
SHEETSET_API int FL_GraValidCopy(DWORD folio, RECT* redraw, int* valid);
SHEETSET_API int FL_GraValidMove(DWORD folio, DWORD reserved, RECT* redraw, int* valid);
SHEETSET_API int FL_GraValid_New(DWORD folio, RECT* redraw, int* valid);

// ---- Elastic resize of the selection ---------------------------------------------------------
// The rectangle around what a resize of the selection moves.
SHEETSET_API int FL_EdtIniRszRct(DWORD folio, RECT* out);
// Starts a resize from `initial`: the STANDARD becomes a deformable copy of the selection.
// Grid steps below 1 are taken as 1.
SHEETSET_API int FL_EdtIniResize(DWORD folio, const RECT* initial, int stepX, int stepY, RECT* redraw);
// One step towards `rect`; when a wire would turn round, the axis keeps its last valid
// extent and `rect` answers the rectangle applied. `applied`: 1 when the step was taken.
SHEETSET_API int FL_EdtStdResize(DWORD folio, RECT* rect, int* applied);
// Ends the resize: the deformed copy replaces the selection (`valid` 1) or goes.
SHEETSET_API int FL_EdtValResize(DWORD folio, RECT* redraw, int* valid);
// The initial and the last valid rectangles (each may be null); 1 when no resize is under way.
SHEETSET_API int FL_EdtGetRszRct(DWORD folio, RECT* initial, RECT* lastValid);

// ---- List operations ------------------------------------------------------------------------
SHEETSET_API int FL_LstSelCopStd(DWORD folio);
SHEETSET_API int FL_LstSelByRect(DWORD folio, const RECT* area, RECT* redraw);
SHEETSET_API int FL_LstSelDelete(DWORD folio, DWORD reserved, RECT* redraw);
// The new group's identifier (the single entity left selected when too little was grouped
// and the group dissolved at once); 0 on failure.
SHEETSET_API DWORD FL_LstSel_Group(DWORD folio, BOOL graphics, RECT* redraw);
SHEETSET_API int FL_LstSelUGroup(DWORD folio, RECT* redraw);
// A new folio holding a copy of the selection (and of the drawing's selected graphics),
// entirely selected; 0 on failure.
SHEETSET_API WORD FL_LstSelCreFol(DWORD folio);
// The STANDARD of `target` made from the selection of `source` with its cursor at
// `reference` (the source's graphics come along); `out` gets the rectangle of what is taken.
SHEETSET_API int FL_LstStdGetFol(DWORD target, DWORD source, const POINT* reference, RECT* out);

// ---- Whole folios ------------------------------------------------------------------------------
SHEETSET_API int FL_FolSetSymlib(DWORD folio, WORD library);
// What the folio shows as a new compact model (the caller frees it), 0 when it shows
// nothing. mode: drawing options; 0x200 selected entities only (no page frame), 0x400
// with the folio's own drawing (required then).
SHEETSET_API DWORD FL_FolToSketch(DWORD folio, DWORD mode);
SHEETSET_API int FL_FolShiftAll(DWORD folio, const POINT* offset, DWORD parts, DWORD reserved, RECT* redraw);

} // extern "C"
