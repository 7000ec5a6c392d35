// The graphic object types and their operation tables: for each type 4 to 11 the routines
// that initialise, free, copy, draw and transform one object.
#pragma once

#include <vector>

#include "sketch_internal.h"

namespace sketch {

using InitialiseSlot = int (*)(WORD zone, BYTE* header, DWORD id);
using FreeSlot = int (*)(WORD zone, BYTE* header, DWORD id, RECT* repaint);
using CopySlot = int (*)(WORD sourceZone, BYTE* sourceHeader, DWORD sourceId, const EgTransform* transform,
                         WORD targetZone, BYTE* targetHeader, DWORD targetId);
using DrawSlot = int (*)(HDC dc, BOOL metafile, WORD zone, BYTE* header, DWORD id, BOOL ghost,
                         const EgTransform* transform);
using TransformRoutine = int (*)(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint);

// Indexed by the object type minus 4; the caller checks the type first.
extern const InitialiseSlot kInitialiseTable[8];
extern const FreeSlot kFreeTable[8];
extern const CopySlot kCopyTable[8];
extern const DrawSlot kDrawTable[8];
extern const TransformRoutine kTransformTable[8];

// Pen choice common to the draw slots: ghost look, or the object's codes with the
// selection look of the header for a selected object.
void chooseLineCodes(const BYTE* header, const BYTE* record, BOOL ghost, BYTE& lineType, BYTE& lineColour);
// Copies a whole record image over the target record, the selected bit cleared.
bool copyRecordBody(WORD sourceZone, DWORD sourceId, WORD targetZone, DWORD targetId, BYTE* image, int size);

// Drawing cores on a record image whose points are already placed (1 when a pen or
// brush cannot be made); the draw slots and very-compact graphics share them.
int drawSegmentPoints(HDC dc, const BYTE* header, const BYTE* image, const POINT ends[2], BOOL ghost);
int drawPolylinePoints(HDC dc, const BYTE* header, const BYTE* image, std::vector<POINT> points, BOOL ghost);
int drawPolygonPoints(HDC dc, BOOL metafile, const BYTE* header, const BYTE* image, std::vector<POINT> points,
                      BOOL ghost);
int drawEllipseRect(HDC dc, const BYTE* header, const BYTE* image, const RECT& rect, BOOL ghost);
// The four corners of a rectangle-kind polygon.
std::vector<POINT> rectanglePoints(const RECT& r);

// Segments, polylines, polygons.
DWORD IG_SegCreate(WORD zone, BYTE* header, const POINT points[2]);
DWORD IG_PllCreate(WORD zone, BYTE* header, short count, const POINT* points, const DWORD* values);
DWORD IG_PgnCreate(WORD zone, BYTE* header, short count, const POINT* points, const DWORD* values);
int IG_SegDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_PllDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_PgnDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_SegTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint);
int IG_PllTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint);
int IG_PgnTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint);
int IG_SegInitData(WORD zone, BYTE* header, DWORD id);
int IG_PllInitData(WORD zone, BYTE* header, DWORD id);
int IG_PgnInitData(WORD zone, BYTE* header, DWORD id);
int IG_SegFree(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_PllFree(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_PgnFree(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_SegCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD);
int IG_PllCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD);
int IG_PgnCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD);
int IG_SegDraw(HDC, BOOL, WORD, BYTE*, DWORD, BOOL, const EgTransform*);
int IG_PllDraw(HDC, BOOL, WORD, BYTE*, DWORD, BOOL, const EgTransform*);
int IG_PgnDraw(HDC, BOOL, WORD, BYTE*, DWORD, BOOL, const EgTransform*);

// Arcs.
DWORD IG_ArcCreate(WORD zone, BYTE* header, const POINT points[3]);
int IG_ArcDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_ArcTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint);
int IG_ArcTransfo2(const EgTransform* transform, BYTE* record, POINT* start, POINT* end, double* tangent);
int IG_ArcInitData(WORD zone, BYTE* header, DWORD id);
int IG_ArcFree(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_ArcCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD);
int IG_ArcDraw(HDC, BOOL, WORD, BYTE*, DWORD, BOOL, const EgTransform*);
int IG_ArcDraw2(HDC dc, const BYTE* header, BYTE* record, BOOL ghost, const EgTransform* transform);
// Number of points of the polyline that stands for an arc of this tangent.
int arcPolylinePointCount(double tangent);

// Ellipses.
DWORD IG_EllCreate(WORD zone, BYTE* header, const RECT* rect);
int IG_EllDelete(WORD zone, BYTE* header, DWORD id, WORD unused, RECT* repaint);
int IG_EllTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint);
int IG_EllTransfo2(const EgTransform* transform, RECT* rect);
int IG_EllInitData(WORD zone, BYTE* header, DWORD id);
int IG_EllFree(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_EllCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD);
int IG_EllDraw(HDC, BOOL, WORD, BYTE*, DWORD, BOOL, const EgTransform*);

// Texts, symbols and bitmaps: the slots that their own routines will fill; until then
// they keep a drawing consistent (see pending_types.cpp).
int IG_TxtInitData(WORD, BYTE*, DWORD);
int IG_SymbInitData(WORD, BYTE*, DWORD);
int IG_BmpInitData(WORD, BYTE*, DWORD);
int IG_TxtFree(WORD, BYTE*, DWORD, RECT*);
int IG_SymbFree(WORD, BYTE*, DWORD, RECT*);
int IG_BmpFree(WORD, BYTE*, DWORD, RECT*);
int IG_TxtCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD);
int IG_SymbCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD);
int IG_BmpCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD);
int IG_TxtDraw(HDC, BOOL, WORD, BYTE*, DWORD, BOOL, const EgTransform*);
int IG_SymbDraw(HDC, BOOL, WORD, BYTE*, DWORD, BOOL, const EgTransform*);
int IG_BmpDraw(HDC, BOOL, WORD, BYTE*, DWORD, BOOL, const EgTransform*);
int IG_TxtTransform(WORD, BYTE*, DWORD, const EgTransform*, RECT*);
int IG_SymbTransform(WORD, BYTE*, DWORD, const EgTransform*, RECT*);
int IG_BmpTransform(WORD, BYTE*, DWORD, const EgTransform*, RECT*);
// The symbol owning an attribute text, 0 for a free text or on failure.
DWORD IG_TxtIsAnAttr(WORD zone, DWORD textId);
// Deletes a generic attribute or symbol that no object uses any more (or always with force).
int IG_AttgDelete(WORD zone, BYTE* header, DWORD id, BOOL force, RECT* repaint = nullptr);
int IG_SymgDelete(WORD zone, BYTE* header, DWORD id, BOOL force, RECT* repaint = nullptr);

} // namespace sketch
