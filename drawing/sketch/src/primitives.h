// Drawing primitives: pens and brushes made from the engine's codes, the one-pen,
// one-brush cache that a drawing pass shares, and thin wrappers of the GDI calls.
#pragma once

#include "sketch_internal.h"

namespace sketch {

HPEN IG_DrawCreatePen(const BYTE* header, BYTE type, BYTE colour);
HBRUSH IG_DrawCreateBrush(BYTE type, BYTE colour);
void IG_DrawInit(HDC dc, const BYTE* header);
int IG_DrawSelPen(HDC dc, const BYTE* header, BYTE type, BYTE colour);
int IG_DrawSelBrush(HDC dc, const BYTE* header, BYTE type, BYTE colour);
void IG_DrawRelease(HDC dc, const BYTE* header);
void IG_DrawPolyline(HDC dc, const POINT* points, int count);
int IG_DrawIndirectText(WORD zone, const BYTE* header, HDC dc, DWORD style, int angle, BYTE colour,
                        const POINT* position, LPCSTR text, BYTE selectedLook, float expansion);

// Thin wrappers, no checks.
void IG_DrawPolygon(HDC dc, const POINT* points, int count);
void IG_DrawMoveTo(HDC dc, int x, int y);
void IG_DrawLineTo(HDC dc, int x, int y);
void IG_DrawWindowOrg(HDC dc, int x, int y);
void IG_DrawWindowExt(HDC dc, int cx, int cy);
void IG_DrawViewportOrg(HDC dc, int x, int y);
void IG_DrawViewportExt(HDC dc, int cx, int cy);
void IG_DrawBrushOrg(HDC dc, int x, int y);
DWORD IG_DrawTextExtent(HDC dc, LPCSTR text, int count);

// The attach and detach halves of the cache: reset it, and report what a pass left behind.
void resetDrawCache();
void reportDrawCacheLeaks();

// The arc-drawing flag read at load (WIN.INI "Sketch" "ARCS" = "POLY").
extern bool arcsAsPolylines;

} // namespace sketch

namespace sketch {
// Draws the arc of the circle's square from `start` counter-clockwise to `end` as the
// drawing sees it (y axis upwards), whichever way the DC's mapping turns the device.
void drawLogicalArc(HDC dc, const RECT& circle, const POINT& start, const POINT& end);
} // namespace sketch
