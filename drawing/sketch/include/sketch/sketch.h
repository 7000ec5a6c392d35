// Sketch, the graphics editor engine: drawings kept in Recsto data zones, their layers,
// graphic attributes and objects, the view mapping and work area, direct drawing on a
// device context, and the transformations of objects and of the selection.
//
// A drawing is known by its 16-bit handle (its data zone) passed in a 32-bit argument.
// The EG_ exports return 1 on success and 0 on failure, after a trace "Err. " followed
// by the export's name, unless their comment says otherwise. Angles are in tenths of a
// degree unless stated; coordinates are logical units with the y axis upwards.
#pragma once

#include <windows.h>

#ifndef SKETCH_API
#define SKETCH_API BUSPLAN_EXPORT
#endif

extern "C" {

// ---- Drawings, files and clipboard -------------------------------------------------------
SKETCH_API WORD EG_InitSketch(void);
SKETCH_API WORD EG_CopySketch(WORD drawing);
// Copies the settings of the source's header (sizes, widths, looks, current attributes,
// mapping, work area and modes) into the target's.
SKETCH_API int EG_CopySketchData(WORD source, WORD target);
// 0 on success, 1 on failure.
SKETCH_API int EG_FreeSketch(WORD drawing);
// 0 when the handle is a drawing, 1 otherwise.
SKETCH_API int EG_VerifySketch(WORD drawing);
SKETCH_API int EG_ChangeEtdToCpt(WORD drawing);
SKETCH_API int EG_ChangeCptToEtd(WORD drawing);
// One drawing from the file's position; the file is left just after it.
SKETCH_API WORD EG_ReadFileSketch(HFILE file);
SKETCH_API int EG_WriteFileSketch(WORD drawing, HFILE file);
// The block stays the caller's.
SKETCH_API WORD EG_ReadMemSketch(HGLOBAL block);
// Packs the drawing first; the new block is the caller's.
SKETCH_API HGLOBAL EG_WriteMemSketch(WORD drawing);
// Gives the block to the open clipboard as "Sketch32"; *block is cleared on success.
SKETCH_API int EG_SetClipboardData(HGLOBAL* block);
// The first of "Sketch32", "Sketch2" and format 99 on the open clipboard, or null.
SKETCH_API HANDLE EG_GetClipboardData(void);
SKETCH_API int EG_WriteAsciiDebug(WORD drawing, const char* fileName, HFILE file);
// code 1: the character set of TrueType texts. 0 for another code.
SKETCH_API int EG_GlobalSetBYTE(int code, const BYTE* newValue, BYTE* oldValue);

// ---- Compact models ---------------------------------------------------------------------
// mode: 0 all objects, 1 the selection re-centred, 2 all re-centred, 3 the selection.
// Angles in degrees. Models are freed with EG_FreeSketch.
SKETCH_API WORD EG_InitCompactModel(void);
SKETCH_API WORD EG_CreateCompactModel(WORD drawing, WORD mode);
SKETCH_API WORD EG_CreateCompactModelHd(WORD drawing, WORD mode, BOOL attributesAlone);
SKETCH_API WORD EG_CreateCompactModel2(WORD drawing, WORD mode, BOOL attributesAlone, const int* gridStep);
// Symbols replaced by the plain objects of their graphics.
SKETCH_API WORD EG_CreateFlatCompactModel(WORD drawing, const int* gridStep, WORD mode, BOOL attributesAlone);
SKETCH_API WORD EG_CopySketchCompact(WORD drawing);
SKETCH_API int EG_GetRectCompact(WORD model, RECT* out);
// The number of objects taken (at most maxCount).
SKETCH_API int EG_GetRectObjectCalc(WORD model, DWORD layerMask, WORD maxCount, RECT* out);
// One bitmap object from a picture file or the clipboard.
SKETCH_API WORD EG_InitCompactModelBmp(const char* file, int clipboardFormat, double scale);
SKETCH_API int EG_AppendCompactModel(WORD drawing, HWND window, WORD model, const POINT* position, BOOL select);
SKETCH_API int EG_AppendCompactOnCompact(WORD target, WORD source, const POINT* position, double scale, int angle);
SKETCH_API int EG_ModifyCompactModel(WORD model, const POINT* offset, double scale, int angle);
SKETCH_API int EG_ModifyCompactModelXY(WORD model, const POINT* offset, double xScale, double yScale, int angle);
SKETCH_API int EG_ProjectCompactModel(WORD model, int angle, BOOL alongY);
SKETCH_API int EG_DrawCompactModel(WORD reference, WORD model, HDC dc, const POINT* position, double scale, int angle,
                                   BOOL normal);
SKETCH_API int EG_DrawCalcCompactModel(WORD model, HDC dc, DWORD layerMask, const POINT* position, double scale,
                                       int angle, BOOL normal);
SKETCH_API int EG_DrawCompactInRect(WORD reference, WORD model, HDC dc, const POINT* position, double scale, int angle,
                                    BOOL normal, const RECT* area);
SKETCH_API int EG_DrawCompactCalcInRect(WORD model, HDC dc, DWORD layerMask, const POINT* position, double scale,
                                        int angle, BOOL normal, const RECT* area);
SKETCH_API int EG_DrawMetaFichier(WORD drawing, HDC dc, DWORD layerMask, const POINT* offset);

// ---- View mapping and work area ---------------------------------------------------------
SKETCH_API int EG_SetWindowOrg(WORD drawing, int x, int y);
SKETCH_API int EG_SetWindowExt(WORD drawing, int cx, int cy);
SKETCH_API int EG_SetViewportOrg(WORD drawing, int x, int y);
SKETCH_API int EG_SetViewportExt(WORD drawing, int cx, int cy);
SKETCH_API int EG_SetRealWindowOrg(WORD drawing, int x, int y);
SKETCH_API int EG_SetRealWindowExt(WORD drawing, int cx, int cy);
SKETCH_API int EG_GetWindowOrg(WORD drawing, int* x, int* y);
SKETCH_API int EG_GetWindowExt(WORD drawing, int* cx, int* cy);
SKETCH_API int EG_GetViewportOrg(WORD drawing, int* x, int* y);
SKETCH_API int EG_GetViewportExt(WORD drawing, int* cx, int* cy);
SKETCH_API int EG_GetRealWindowOrg(WORD drawing, int* x, int* y);
SKETCH_API int EG_GetRealWindowExt(WORD drawing, int* cx, int* cy);
SKETCH_API int EG_SetRealSizeMap(WORD drawing);
// Recomputes the logical pick distance for this zoom (the extents are not stored).
SKETCH_API int EG_SetViewingExtents(WORD drawing, int cxWindow, int cyWindow, int cxViewport, int cyViewport);
SKETCH_API int EG_GetMetricDC(WORD drawing, HDC dc);
SKETCH_API int EG_GetRealMetricDC(WORD drawing, HDC dc);
// Repaints the visible layers; deviceRect (device units, may be null) limits the objects.
SKETCH_API int EG_RestoreScreen(WORD drawing, HDC dc, const RECT* deviceRect);
SKETCH_API int EG_RetrieveRectEncombre(WORD drawing, RECT* out);
SKETCH_API int EG_RetrieveRectGraphic(WORD drawing, DWORD layerMask, int flag, RECT* out);
SKETCH_API int EG_RetrieveWorkArea(WORD drawing, RECT* out);
// 0 without a trace when the area does not enclose the drawing.
SKETCH_API int EG_ChangeWorkArea(WORD drawing, const RECT* area);
// mode 1..5; value -1 only reads; *old receives the state before the call.
SKETCH_API int EG_GetOrSetWorkMode(WORD drawing, int mode, int value, int* old);
SKETCH_API int EG_SetModifyFlag(WORD drawing, int flag);
// The modified flag (0 or 1).
SKETCH_API int EG_IsModify(WORD drawing);
// The record identifier of every drawing's header.
SKETCH_API DWORD EG_GetHDRdwid(void);
SKETCH_API int EG_PackMemSketch(WORD drawing);

// ---- Graphic attributes -----------------------------------------------------------------
// The current attributes of new objects; each getter gives 0 on failure.
SKETCH_API BYTE EG_RetrieveColorTrait(WORD drawing);
SKETCH_API BYTE EG_RetrieveTypeTrait(WORD drawing);
SKETCH_API BYTE EG_RetrieveColorBrush(WORD drawing);
SKETCH_API BYTE EG_RetrieveTypeBrush(WORD drawing);
SKETCH_API BYTE EG_RetrieveColorText(WORD drawing);
SKETCH_API BYTE EG_RetrieveTypeSelect(WORD drawing);
SKETCH_API BYTE EG_RetrieveSelectColor(WORD drawing);
SKETCH_API BYTE EG_RetrieveSelectTrait(WORD drawing);
SKETCH_API BYTE EG_RetrieveProximity(WORD drawing);
SKETCH_API int EG_ChangeColorTrait(WORD drawing, BYTE colour);
SKETCH_API int EG_ChangeColorText(WORD drawing, BYTE colour);
SKETCH_API int EG_ChangeColorBrush(WORD drawing, BYTE colour);
SKETCH_API int EG_ChangeTypeTrait(WORD drawing, BYTE type);
SKETCH_API int EG_ChangeTypeBrush(WORD drawing, BYTE type);
SKETCH_API int EG_ChangeTypeSelect(WORD drawing, BYTE look);
SKETCH_API int EG_ChangeSelectColor(WORD drawing, BYTE colour);
SKETCH_API int EG_ChangeSelectTrait(WORD drawing, BYTE type);
SKETCH_API int EG_ChangeProximity(WORD drawing, BYTE pixels);
// The width of a line type with this drawing's widths; -1 on failure.
SKETCH_API int EG_RetrieveWidthTrait(WORD drawing, BYTE type);
// -1 on failure.
SKETCH_API DWORD EG_RetrieveStyleText(WORD drawing);
SKETCH_API int EG_ChangeStyleText(WORD drawing, DWORD style);
SKETCH_API BYTE EG_RetrieveSizeText(WORD drawing);
SKETCH_API int EG_RetrieveSizeChar(WORD drawing, BYTE out[8]);
SKETCH_API int EG_ChangeSizeChar(WORD drawing, const BYTE in[8]);
// Degrees 0..359; -1 on failure.
SKETCH_API short EG_RetrieveRotationText(WORD drawing);
SKETCH_API int EG_ChangeRotationText(WORD drawing, short degrees);
SKETCH_API void EG_ReinitTailleText(void);
SKETCH_API COLORREF EG_ColorToRGB(BYTE colour);
SKETCH_API BYTE EG_ColorFromRGB(COLORREF rgb);
// Changes of one object: the previous value, 0 on failure; the window (or 0) is repainted.
SKETCH_API BYTE EG_ModifyColorTrait(WORD drawing, HWND window, BYTE colour, DWORD id);
SKETCH_API BYTE EG_ModifyTypeTrait(WORD drawing, HWND window, BYTE type, DWORD id);
SKETCH_API BYTE EG_ModifyColorBrush(WORD drawing, HWND window, BYTE colour, DWORD id);
SKETCH_API BYTE EG_ModifyTypeBrush(WORD drawing, HWND window, BYTE type, DWORD id);
SKETCH_API BYTE EG_ModifyColorText(WORD drawing, HWND window, BYTE colour, DWORD id);
SKETCH_API DWORD EG_ModifyWeightText(WORD drawing, HWND window, BYTE weight, DWORD id);
SKETCH_API DWORD EG_ModifyStyleText(WORD drawing, HWND window, DWORD style, DWORD id);

// ---- Direct drawing -------------------------------------------------------------------------
// Pens and brushes of the engine's codes (low byte the type, high byte the colour).
SKETCH_API HPEN EG_CreatePen(WORD drawing, WORD typeAndColour);
SKETCH_API HBRUSH EG_CreateBrush(WORD typeAndColour);
SKETCH_API int EG_DrawIndirectRect(HDC dc, BYTE lineType, BYTE lineColour, BYTE fillType, BYTE fillColour,
                                   const RECT* rect);
SKETCH_API int EG_DrawIndirectEll(HDC dc, BYTE lineType, BYTE lineColour, BYTE fillType, BYTE fillColour,
                                  const RECT* rect);
SKETCH_API int EG_DrawIndirectPll(HDC dc, BYTE lineType, BYTE lineColour, short count, POINT* points);
SKETCH_API int EG_DrawIndirectPgn(HDC dc, BYTE lineType, BYTE lineColour, BYTE fillType, BYTE fillColour,
                                  short count, POINT* points);
SKETCH_API int EG_DrawIndirectArc(HDC dc, BYTE lineType, BYTE lineColour, POINT points[3]);
// angle in degrees.
SKETCH_API int EG_DrawIndirectText(WORD drawing, HDC dc, DWORD style, short angle, BYTE colour, POINT* position,
                                   LPCSTR text, BYTE selectedLook);
SKETCH_API int EG_DrawIndirectTxtEG(WORD drawing, HDC dc, DWORD style, short angle, BYTE colour, POINT* position,
                                    LPCSTR text, BYTE selectedLook);
SKETCH_API int EG_TextString(HDC dc, LPCSTR text, POINT* position, WORD size, short angle);

// ---- Transformations ------------------------------------------------------------------------
// The transformed object's id (the copy's when copy is non-zero); 0 on failure.
SKETCH_API DWORD EG_TransformObject(WORD drawing, HWND window, DWORD id, double xScale, double yScale, short angle,
                                    LONG dx, LONG dy, BOOL copy);
// mode 0 transforms the selection, 1 adds transformed copies, 2 selects those copies.
SKETCH_API int EG_TransformSelectObject(WORD drawing, HWND window, double xScale, double yScale, short angle, LONG dx,
                                        LONG dy, WORD mode);
SKETCH_API int EG_Rotate90SelectObject(WORD drawing, HWND window, POINT* centre);
SKETCH_API int EG_ResizeSelectObject(WORD drawing, HWND window, POINT* fixedPoint, double factor);

// ---- Object creation and query ----------------------------------------------------------
// Creators take the drawing's current attributes; select 1 replaces the selection, other
// non-zero values add to it; the window (or 0) is repainted. The new id, 0 on failure.
SKETCH_API DWORD EG_CreateSegment(WORD drawing, HWND window, POINT* points, BOOL select);
SKETCH_API DWORD EG_CreatePolyline(WORD drawing, HWND window, POINT* points, WORD count, BOOL select);
SKETCH_API DWORD EG_CreatePolygon(WORD drawing, HWND window, POINT* points, WORD count, BOOL select);
SKETCH_API DWORD EG_CreateRectangle(WORD drawing, HWND window, const RECT* rect, BOOL select);
SKETCH_API DWORD EG_CreateCircle(WORD drawing, HWND window, POINT* centre, WORD radius, BOOL select);
SKETCH_API DWORD EG_CreateEllipse(WORD drawing, HWND window, const RECT* rect, BOOL select);
SKETCH_API DWORD EG_CreateArc(WORD drawing, HWND window, POINT* points, BOOL select);
SKETCH_API DWORD EG_CreateText(WORD drawing, HWND window, LPCSTR text, POINT* position, BOOL select);
// angle in tenths; extend (may be null) grows by the text's rectangle.
SKETCH_API DWORD EG_CreateRealText(WORD drawing, LPCSTR text, POINT* position, short angle, LONG height,
                                   float expansion, BOOL select, RECT* extend);
// degrees.
SKETCH_API DWORD EG_CreateAttribut(WORD drawing, HWND window, DWORD symbol, LPCSTR name, LPCSTR value, LPCSTR label,
                                   POINT* position, short degrees, DWORD style, BYTE colour, BOOL select,
                                   DWORD characteristic);
SKETCH_API DWORD EG_CreateRealAttribut(WORD drawing, DWORD symbol, LPCSTR name, LPCSTR value, LPCSTR label,
                                       POINT* position, DWORD style, BYTE colour, short angle, LONG height,
                                       float expansion, BOOL select, DWORD characteristic, RECT* extend);
SKETCH_API int EG_DestroyObject(WORD drawing, DWORD id);
SKETCH_API short EG_GetObjectType(DWORD id);
SKETCH_API int EG_IsSurfaceObject(WORD type);
SKETCH_API int EG_IsObjectNull(WORD drawing);
// In display order; layerMask 0 means the visible layers.
SKETCH_API DWORD EG_GetNextObject(WORD drawing, DWORD layerMask, DWORD previous);
SKETCH_API DWORD EG_GetCalcObj(WORD drawing, DWORD id);
SKETCH_API int EG_GetObjectData(WORD drawing, DWORD id, WORD size, void* buffer);
SKETCH_API int EG_GetObjectAttributes(WORD drawing, DWORD id, BYTE* lineType, BYTE* lineColour, BYTE* fillType,
                                      BYTE* fillColour);
SKETCH_API int EG_GetRectObject(WORD drawing, DWORD id, BOOL graphic, RECT* out);
SKETCH_API int EG_GetTextAttributes(WORD drawing, DWORD id, DWORD* style, BYTE* colour, LONG* height, float* expansion,
                                    short* angle);
// The length; 0xFFFF in the low word on failure.
SKETCH_API DWORD EG_GetTextValue(WORD drawing, DWORD id, int size, char* buffer);
SKETCH_API int EG_CalculRectText(WORD drawing, POINT* position, LPCSTR text, DWORD style, short degrees, RECT* out);
// -1 for an object without vertices.
SKETCH_API int EG_GetNbrVertex(WORD drawing, DWORD id, BOOL* closed, BOOL* rectangle);
SKETCH_API DWORD EG_GetNextVertex(WORD drawing, DWORD id, DWORD previous);
// With an attribute name, id is a symbol; at most size - 1 and 200 characters.
SKETCH_API WORD EG_GetTexteAttribut(WORD drawing, DWORD id, LPCSTR attributeName, char* buffer, WORD size);
SKETCH_API DWORD EG_ChangeCaracAndAttTexte(WORD drawing, HWND window, DWORD id, DWORD* characteristic,
                                           LPCSTR newValue, LPCSTR attributeName);
SKETCH_API int EG_GetAttUsers(WORD drawing, DWORD textId, DWORD* genericAttribute, DWORD* symbol);
SKETCH_API int EG_GetGenericAtt(WORD drawing, DWORD genericAttribute, char* name, char* label);
SKETCH_API DWORD EG_LocateAttribute(WORD drawing, DWORD symbol, LPCSTR name);
SKETCH_API DWORD EG_GetNextAttribute(WORD drawing, DWORD symbol, DWORD previous, char* name);
// Types 2..17: a negative size removes, 0 asks, a positive size sets; 0xFFFF on failure.
SKETCH_API WORD EG_DefineAdditionalData(WORD drawing, short type, short size);
SKETCH_API int EG_GetAdditionalData(WORD drawing, DWORD id, WORD offset, WORD count, void* buffer);
SKETCH_API int EG_SetAdditionalData(WORD drawing, DWORD id, WORD offset, WORD count, void* buffer);

// ---- Selection ------------------------------------------------------------------------------
// The window (or 0) is repainted where the selection changed.
SKETCH_API int EG_SelectObject(WORD drawing, HWND window, DWORD id);
SKETCH_API int EG_UnselectObject(WORD drawing, HWND window, DWORD id);
SKETCH_API int EG_EmptySelection(WORD drawing, HWND window);
// The object deselected, 0 when the selection was empty.
SKETCH_API DWORD EG_PopSingleSelection(WORD drawing, HWND window);
SKETCH_API DWORD EG_SearchSingleObject(WORD drawing, POINT* point, RECT* rect);
// Click selection, cycling through a pile of objects; the object selected, 0 for none.
SKETCH_API DWORD EG_SearchSingleSelection(WORD drawing, HWND window, POINT* point);
SKETCH_API DWORD EG_SearchSingleSelectionCalc(WORD drawing, HWND window, POINT* point);
SKETCH_API DWORD EG_UnselectSingleSelection(WORD drawing, HWND window, POINT* point);
// Selects the objects the area encloses whole.
SKETCH_API int EG_SearchGlobalSelection(WORD drawing, HWND window, const RECT* area);
SKETCH_API int EG_SearchGlobalSelectionCalc(WORD drawing, HWND window, const RECT* area);
SKETCH_API int EG_UnselectGlobalSelection(WORD drawing, HWND window, const RECT* area);
SKETCH_API int EG_MakeStandardSelection(WORD drawing, HWND window);
// 1 when empty (also on failure).
SKETCH_API int EG_IsSelectionEmpty(WORD drawing);
// -1 on failure.
SKETCH_API int EG_GetNbSelObj(WORD drawing);
SKETCH_API DWORD EG_IsOnlyOneObjectSelected(WORD drawing, WORD type);
SKETCH_API int EG_IsOnlyOneTypeObjectSel(WORD drawing, WORD type, int whenEmpty);
SKETCH_API int EG_IsSelectObject(WORD drawing, WORD type);
SKETCH_API int EG_IsObjectSelected(WORD drawing, DWORD id);
// In selection order; in display order within a layer mask.
SKETCH_API DWORD EG_SelectionNext(WORD drawing, DWORD previous);
SKETCH_API DWORD EG_GetNextSelObj(WORD drawing, DWORD layerMask, DWORD previous);
SKETCH_API DWORD EG_GetSelectObject(WORD drawing, WORD type, WORD index);
// counters[type] per selected type below count, counters[0] the attribute texts.
SKETCH_API WORD EG_GetSelContents(WORD drawing, WORD count, WORD* counters);
SKETCH_API WORD EG_GetSelectionState(WORD drawing, WORD* counters);
SKETCH_API int EG_RectSelectObject(WORD drawing, WORD type, RECT* out);
SKETCH_API int EG_RetrieveRectSelect(WORD drawing, RECT* out);
SKETCH_API int EG_IsPointInLastSelection(WORD drawing, POINT* point);
SKETCH_API int EG_IsPointInObj(WORD drawing, DWORD id, POINT* point);
SKETCH_API int EG_TestPointForSelection(WORD drawing, DWORD layerMask, POINT* point, WORD* selectedCount,
                                        DWORD* lastSelected, DWORD* candidate);
SKETCH_API int EG_DestroySelectObject(WORD drawing, HWND window);
// code 1 fill type, 2 fill colour, 3 line colour, 4 text colour (value); 5 weight, 6 style,
// 7 style bits (value2 mask, value3 bits), 8 layer (value2, one bit), 9 text angle in
// degrees (value2); 10 line type (value).
SKETCH_API int EG_ModifySelection(WORD drawing, HWND window, WORD code, BYTE value, DWORD value2, DWORD value3);
SKETCH_API int EG_ModifyTextValue(WORD drawing, HWND window, DWORD textId, LPCSTR text);

// ---- Layers and display order -----------------------------------------------------------
// The previous visible mask; the active layer stays visible.
SKETCH_API DWORD EG_SetLevel(WORD drawing, HWND window, DWORD mask);
SKETCH_API DWORD EG_GetLevelView(WORD drawing);
SKETCH_API int EG_ChangeLevelCalc(WORD drawing, DWORD layerMask);
SKETCH_API DWORD EG_RetrieveLevelCalc(WORD drawing);
SKETCH_API int EG_BackSelectObject(WORD drawing, HWND window);
SKETCH_API int EG_FrontSelectObject(WORD drawing, HWND window);

// ---- Symbols ----------------------------------------------------------------------------
// Places a symbol from `block` (0: the existing generic symbol of that name); angle in degrees.
SKETCH_API DWORD EG_CreateSymbol(WORD drawing, HWND window, WORD block, LPCSTR name, POINT* at, double scale,
                                 short angle, BOOL select, DWORD characteristic, LPCSTR label);
SKETCH_API DWORD EG_SymbolGetGeneric(WORD drawing, DWORD symbol);
// name holds 40 bytes, label 80; the block stays the drawing's.
SKETCH_API int EG_GetGenericSymDef(WORD drawing, DWORD generic, WORD* block, char* name, char* label);
// The next symbol placed from the generic symbol, 0 after the last.
SKETCH_API DWORD EG_GenericGetNxtOcc(WORD drawing, DWORD generic, DWORD previous);
// code 1 renames, 2 relabels.
SKETCH_API int EG_SetGenericSymDef(WORD drawing, DWORD generic, WORD code, LPCSTR value);
SKETCH_API int EG_LocateGenericSym(WORD drawing, LPCSTR name, DWORD* generic);
// The characteristic word of a text or symbol, 0 for other types, -1 on failure.
SKETCH_API DWORD EG_RetrieveCarac(WORD drawing, DWORD id);
SKETCH_API int EG_ModifyCarac(WORD drawing, DWORD id, DWORD value);
// type 0 or 9: texts; 10: symbols. The first in record order with that word, 0 when none.
SKETCH_API DWORD EG_GetObjectByCarac(WORD drawing, WORD type, DWORD value);

// ---- Very-compact graphics -------------------------------------------------------------
// A block's handle is 16-bit, passed in a 32-bit value. Angles are in degrees.
SKETCH_API DWORD EG_VCompactInit(void);
// mode: 0 all objects, 1 the selection re-centred, 2 all re-centred, 3 the selection.
SKETCH_API DWORD EG_VCompactCreate(WORD drawing, const int* gridStep, WORD mode);
SKETCH_API DWORD EG_VCompactCopy(DWORD block);
// 0 on success (the handle is cleared); 1 for a handle that is not a block (left as it is).
SKETCH_API int EG_VCompactFree(DWORD* block);
SKETCH_API int EG_VCompactGetRect(DWORD block, BOOL graphic, RECT* out);
// The number of objects taken, -1 on failure.
SKETCH_API int EG_VCompactGetRectCalcs(DWORD block, BOOL withWidths, DWORD layerMask, WORD maxCount, RECT* out);
SKETCH_API int EG_VCompactTransform(DWORD block, const POINT* offset, double xScale, double yScale, short angle);
SKETCH_API int EG_VCompactAppendSketch(WORD drawing, DWORD block, const POINT* position, double xScale, double yScale,
                                       short angle, BOOL select, RECT* out);
SKETCH_API int EG_VCompactAppendVCompact(DWORD target, DWORD source, const POINT* position, double xScale,
                                         double yScale, short angle);
SKETCH_API int EG_VCompactDraw(HDC dc, DWORD block, WORD reference, DWORD layerMask, BOOL ghost, BOOL selected,
                               const RECT* clip, const POINT* position, double xScale, double yScale, short angle);
SKETCH_API int EG_DrawSymbolTablet(DWORD block, HDC dc, const POINT* position, const RECT* reference, double scale,
                                   int angle);
SKETCH_API DWORD EG_ReadFileVCompact(HFILE file);
SKETCH_API int EG_WriteFileVCompact(DWORD block, HFILE file);
SKETCH_API DWORD EG_ReadMemVCompact(HGLOBAL memory);
SKETCH_API HGLOBAL EG_WriteMemVCompact(DWORD block);

} // extern "C"
