// What the drawings of a folio's entities share: the drawing options, the call of a client
// callback or default drawing per entity, and the small looks (handle rectangle, grey
// frame) of the objects being placed.
#pragma once

#include "sheetset_internal.h"

namespace sheetset {

enum : DWORD {
    kIgnoreSelection = 0x001,
    kNoFrame = 0x002,
    kNoAttributes = 0x004,
    kNoPoints = 0x008,
    kBuild = 0x100,
    kSelectedOnly = 0x200,
};

// A square of 10 device units centred on `at`, joined with `rect` when given (normalised).
RECT handleRect(HDC dc, const POINT& at, const RECT* rect);
// A rectangle drawn with the stock light-grey brush and black pen.
void greyFrame(HDC dc, const RECT& r);
// The entity drawn through the client's callback of its type, or the default drawing; 0
// or 1.
int drawEntity(HDC dc, WORD folio, DWORD options, DWORD entity);
// The symbols of the folio in display order (by plane in graphic mode 0x20); false on
// failure.
bool symbolsInDisplayOrder(WORD folio, std::vector<DWORD>& out);
// Redraws the page frame and the entities that meet `area`; with a null `dc` and kBuild
// the shapes go into the folio's drawing instead. 0 or 1.
int redrawArea(HDC dc, WORD folio, DWORD options, RECT area);

// The shapes of the drawings (display_build.cpp): painted on `dc`, or, under kBuild,
// created in the folio's drawing with the same looks (line type, line colour, fill
// pattern, fill colour). Painting always answers 0; a build answers 1 when the folio has
// no drawing or the drawing refuses the object.
int shapeRect(HDC dc, WORD folio, DWORD options, BYTE lt, BYTE lc, BYTE ft, BYTE fc, const RECT& r);
int shapeEllipse(HDC dc, WORD folio, DWORD options, BYTE lt, BYTE lc, BYTE ft, BYTE fc, const RECT& r);
int shapePolygon(HDC dc, WORD folio, DWORD options, BYTE lt, BYTE lc, BYTE ft, BYTE fc, int count, POINT* points);
// A build leaves the drawing's fill attributes as they are.
int shapePolyline(HDC dc, WORD folio, DWORD options, BYTE lt, BYTE lc, std::vector<POINT>& points);
int shapeText(HDC dc, WORD folio, DWORD options, DWORD style, short angle, BYTE colour, POINT at, const char* text,
              BYTE reversed);
// Very-compact graphics at `at` (angle 0); a build appends their objects. Painting answers
// 1 when the graphics cannot be drawn.
int shapeGraphic(HDC dc, WORD folio, DWORD options, DWORD block, bool ghost, const RECT* clip, POINT at);
// A library symbol's graphics at `at` turned by `angle` degrees; a build creates a symbol
// object of that name.
int shapeSymbol(HDC dc, WORD folio, DWORD options, WORD block, const char* name, POINT at, short angle);

// Whether an entity's selection look applies.
inline bool showsSelected(const BYTE* r, DWORD options) {
    // Selection looks are never built into a drawing.
    return (r[ent::kFlags] & ent::kSelected) && !(options & (kIgnoreSelection | kBuild));
}
// Whether the shapes go into the folio's drawing rather than onto a device context. The
// objects being placed (the STANDARD), identifiers and greyed looks are never built.
inline bool building(DWORD options) { return options & kBuild; }
inline BYTE pick(const BYTE* override, BYTE value) { return override ? *override : value; }

} // namespace sheetset
