// Pens and brushes made from the engine's codes, and the one-pen, one-brush cache that a
// drawing pass shares: drawing many objects of the same look makes each pen and brush
// once. The cache is process-wide (one pass at a time, on the interface thread) and plain
// data, so that the library's unload can still look at it after C++ objects are gone.
#include "attributes.h"
#include "primitives.h"

namespace sketch {
namespace {

struct Cached {
    HGDIOBJ handle;
    BYTE type;
    BYTE colour;
};

Cached pen{};
Cached brush{};
HGDIOBJ savedPen = nullptr;
HGDIOBJ savedBrush = nullptr;

constexpr int kPenStyles[5] = {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
constexpr int kHatches[6] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};

HGDIOBJ stockPen() { return GetStockObject(NULL_PEN); }
HGDIOBJ stockBrush() { return GetStockObject(HOLLOW_BRUSH); }

} // namespace

bool arcsAsPolylines = false;

HPEN IG_DrawCreatePen(const BYTE* header, BYTE type, BYTE colour) {
    if (type == 0) return MSG_Debug("Type de stylo %d incorrect\n", type), nullptr;
    if (colour < kFirstColour || colour > kLastColour) return MSG_Debug("Couleur stylo %d incorrecte\n", colour), nullptr;
    if (type == kNullPen) return static_cast<HPEN>(stockPen());
    int width = IG_DrawWidthPen(header, type);
    if (width < 0) return nullptr;
    int style = type < kThinSolid ? kPenStyles[type - 1] : PS_SOLID;
    HPEN created = CreatePen(style, width, paletteColour(colour));
    if (!created) MSG_Debug("Erreur cr\xe9" "ation stylo T=%d, C=%d\n", type, colour);
    return created;
}

HBRUSH IG_DrawCreateBrush(BYTE type, BYTE colour) {
    if (type < 1 || type > 8) return MSG_Debug("Type brosse %d incorrect\n", type), nullptr;
    if (colour < kFirstColour || colour > kLastColour)
        return MSG_Debug("Couleur brosse %d incorrecte\n", colour), nullptr;
    if (type == kHollow) return static_cast<HBRUSH>(stockBrush());
    HBRUSH created = type == 1 ? CreateSolidBrush(paletteColour(colour))
                               : CreateHatchBrush(kHatches[type - 3], paletteColour(colour));
    if (!created) MSG_Debug("Erreur cr\xe9" "ation brosse T=%d, C=%d\n", type, colour);
    return created;
}

void IG_DrawInit(HDC dc, const BYTE*) {
    if (savedPen || savedBrush) MSG_Debug("IG_DrawInit : D\xe9tection RELEASE oubli\xe9\n");
    brush = {stockBrush(), kHollow, kWhite};
    savedBrush = SelectObject(dc, brush.handle);
    pen = {stockPen(), kNullPen, kWhite};
    savedPen = SelectObject(dc, pen.handle);
}

int IG_DrawSelPen(HDC dc, const BYTE* header, BYTE type, BYTE colour) {
    normaliseCodes(&type, nullptr, &colour, nullptr);
    if (pen.handle && pen.type == type && pen.colour == colour) return 1;
    if (pen.handle && pen.type != kNullPen) {
        SelectObject(dc, stockPen());
        DeleteObject(pen.handle);
    }
    pen = {nullptr, kNullPen, colour};
    HPEN created = IG_DrawCreatePen(header, type, colour);
    if (!created) return MSG_Debug("Err.IG_DrawSelPen(Type=%2x Coul=%2x)\n", type, colour), 0;
    pen = {created, type, colour};
    SelectObject(dc, created);
    return 1;
}

int IG_DrawSelBrush(HDC dc, const BYTE*, BYTE type, BYTE colour) {
    normaliseCodes(nullptr, &type, nullptr, &colour);
    if (brush.handle && brush.type == type && brush.colour == colour) return 1;
    if (brush.handle && brush.type != kHollow) {
        SelectObject(dc, stockBrush());
        DeleteObject(brush.handle);
    }
    brush = {nullptr, kHollow, colour};
    HBRUSH created = IG_DrawCreateBrush(type, colour);
    if (!created) return MSG_Debug("Err.IG_DrawSelBrush(Type=%2x Coul=%2x)\n", type, colour), 0;
    brush = {created, type, colour};
    SelectObject(dc, created);
    return 1;
}

void IG_DrawRelease(HDC dc, const BYTE* header) {
    IG_DrawSelBrush(dc, header, kHollow, kWhite);
    IG_DrawSelPen(dc, header, kNullPen, kWhite);
    brush.handle = pen.handle = nullptr;
    if (savedBrush) SelectObject(dc, savedBrush);
    if (savedPen) SelectObject(dc, savedPen);
    savedBrush = savedPen = nullptr;
}

void resetDrawCache() {
    pen = brush = Cached{};
    savedPen = savedBrush = nullptr;
}

void reportDrawCacheLeaks() {
    if (pen.handle) MSG_Debug("SKTC32.DLL  -- hPEN non lib\xe9r\xe9!!!\n");
    if (brush.handle) MSG_Debug("SKTC32.DLL  -- hBRUSH non lib\xe9r\xe9!!!\n");
}

void IG_DrawPolyline(HDC dc, const POINT* points, int count) {
    if (count < 2) return;
    MoveToEx(dc, points[0].x, points[0].y, nullptr);
    for (int i = 1; i < count; ++i) LineTo(dc, points[i].x, points[i].y);
}

void IG_DrawPolygon(HDC dc, const POINT* points, int count) { Polygon(dc, points, count); }
void IG_DrawMoveTo(HDC dc, int x, int y) { MoveToEx(dc, x, y, nullptr); }
void IG_DrawLineTo(HDC dc, int x, int y) { LineTo(dc, x, y); }
void IG_DrawWindowOrg(HDC dc, int x, int y) { SetWindowOrgEx(dc, x, y, nullptr); }
void IG_DrawWindowExt(HDC dc, int cx, int cy) { SetWindowExtEx(dc, cx, cy, nullptr); }
void IG_DrawViewportOrg(HDC dc, int x, int y) { SetViewportOrgEx(dc, x, y, nullptr); }
void IG_DrawViewportExt(HDC dc, int cx, int cy) { SetViewportExtEx(dc, cx, cy, nullptr); }
void IG_DrawBrushOrg(HDC dc, int x, int y) { SetBrushOrgEx(dc, x, y, nullptr); }

DWORD IG_DrawTextExtent(HDC dc, LPCSTR text, int count) {
    SIZE size{};
    GetTextExtentPoint32(dc, text, count, &size);
    return DWORD(size.cx & 0xFFFF) | DWORD(size.cy & 0xFFFF) << 16;
}

} // namespace sketch

namespace sketch {

void drawLogicalArc(HDC dc, const RECT& circle, const POINT& start, const POINT& end) {
    // GDI turns counter-clockwise as seen on the device, whose y axis points down. A
    // mapping that mirrors exactly one axis (the engine's y-up mapping) keeps that sense
    // for the drawing; any other mapping reverses it, so the arc is asked from its end.
    SIZE window{1, 1}, viewport{1, 1};
    GetWindowExtEx(dc, &window);
    GetViewportExtEx(dc, &viewport);
    bool mirroredX = (window.cx < 0) != (viewport.cx < 0);
    bool mirroredY = (window.cy < 0) != (viewport.cy < 0);
    bool swap = mirroredX == mirroredY;
    const POINT& from = swap ? end : start;
    const POINT& to = swap ? start : end;
    Arc(dc, circle.left, circle.top, circle.right, circle.bottom, from.x, from.y, to.x, to.y);
}

} // namespace sketch
