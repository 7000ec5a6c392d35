// Direct drawing: shapes and texts drawn on a device context with the engine's codes,
// without storing them in a drawing. Pens take their widths from a default header, so
// that width codes follow the library's defaults, not a drawing's table.
#include <vector>

#include "attributes.h"
#include "data_model.h"
#include "export_support.h"
#include "primitives.h"
#include "sketch/sketch.h"
#include "toolbelt/geometry.h"

using namespace sketch;

namespace {

// Selects a pen and a brush made from the codes for one shape and puts the previous ones
// back afterwards, deleting what it made.
class ShapeTools {
public:
    ShapeTools(HDC dc, const BYTE* header, BYTE lineType, BYTE lineColour, BYTE fillType, BYTE fillColour) : dc_(dc) {
        normaliseCodes(&lineType, &fillType, &lineColour, &fillColour);
        pen_ = IG_DrawCreatePen(header, lineType, lineColour);
        brush_ = IG_DrawCreateBrush(fillType, fillColour);
        ownPen_ = lineType != kNullPen, ownBrush_ = fillType != kHollow;
        if (pen_) oldPen_ = SelectObject(dc, pen_);
        if (brush_) oldBrush_ = SelectObject(dc, brush_);
    }
    ~ShapeTools() {
        if (oldPen_) SelectObject(dc_, oldPen_);
        if (oldBrush_) SelectObject(dc_, oldBrush_);
        if (pen_ && ownPen_) DeleteObject(pen_);
        if (brush_ && ownBrush_) DeleteObject(brush_);
    }
    void usePen(HGDIOBJ pen) { SelectObject(dc_, pen); }
    HGDIOBJ pen() const { return pen_; }

private:
    HDC dc_;
    HGDIOBJ pen_ = nullptr, brush_ = nullptr, oldPen_ = nullptr, oldBrush_ = nullptr;
    bool ownPen_ = false, ownBrush_ = false;
};

int drawText(WORD drawing, HDC dc, DWORD style, short angle, BYTE colour, POINT* position, LPCSTR text,
             BYTE selectedLook, float expansion, const char* name) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed(name);
    normaliseCodes(nullptr, nullptr, &colour, nullptr);
    if (IG_DrawIndirectText(drawing, d.header(), dc, style, angle, colour, position, text, selectedLook, expansion))
        return exportFailed(name);
    return 1;
}

} // namespace

extern "C" {

HPEN EG_CreatePen(WORD drawing, WORD typeAndColour) {
    BYTE type = LOBYTE(typeAndColour), colour = HIBYTE(typeAndColour);
    normaliseCodes(&type, nullptr, &colour, nullptr);
    if (type == kNullPen) return CreatePen(PS_NULL, 1, 0);
    if (!drawing) return IG_DrawCreatePen(nullptr, type, colour);
    DrawingAccess d(drawing);
    return d ? IG_DrawCreatePen(d.header(), type, colour) : nullptr;
}

HBRUSH EG_CreateBrush(WORD typeAndColour) {
    BYTE type = LOBYTE(typeAndColour), colour = HIBYTE(typeAndColour);
    normaliseCodes(nullptr, &type, nullptr, &colour);
    return IG_DrawCreateBrush(type, colour);
}

int EG_DrawIndirectRect(HDC dc, BYTE lineType, BYTE lineColour, BYTE fillType, BYTE fillColour, const RECT* rect) {
    DefaultHeader h;
    if (!h.ok || !rect) return exportFailed("EG_DrawIndirectRect");
    ShapeTools tools(dc, h.bytes, lineType, lineColour, fillType, fillColour);
    Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
    return 1;
}

int EG_DrawIndirectEll(HDC dc, BYTE lineType, BYTE lineColour, BYTE fillType, BYTE fillColour, const RECT* rect) {
    DefaultHeader h;
    if (!h.ok || !rect) return exportFailed("EG_DrawIndirectEll");
    ShapeTools tools(dc, h.bytes, lineType, lineColour, fillType, fillColour);
    Ellipse(dc, rect->left, rect->top, rect->right, rect->bottom);
    return 1;
}

int EG_DrawIndirectPll(HDC dc, BYTE lineType, BYTE lineColour, short count, POINT* points) {
    DefaultHeader h;
    if (!h.ok || count < 2 || !points) return exportFailed("EG_DrawIndirectPll");
    ShapeTools tools(dc, h.bytes, lineType, lineColour, kHollow, kWhite);
    IG_DrawPolyline(dc, points, count);
    return 1;
}

int EG_DrawIndirectPgn(HDC dc, BYTE lineType, BYTE lineColour, BYTE fillType, BYTE fillColour, short count,
                       POINT* points) {
    DefaultHeader h;
    if (!h.ok || count < 3 || !points) return exportFailed("EG_DrawIndirectPgn");
    ShapeTools tools(dc, h.bytes, lineType, lineColour, fillType, fillColour);
    HGDIOBJ outline = tools.pen();
    tools.usePen(GetStockObject(NULL_PEN));
    Polygon(dc, points, count);
    if (outline) tools.usePen(outline);
    IG_DrawPolyline(dc, points, count);
    const POINT& first = points[0];
    const POINT& last = points[count - 1];
    if (first.x != last.x || first.y != last.y) {
        MoveToEx(dc, last.x, last.y, nullptr);
        LineTo(dc, first.x, first.y);
    }
    return 1;
}

int EG_DrawIndirectArc(HDC dc, BYTE lineType, BYTE lineColour, POINT points[3]) {
    DefaultHeader h;
    if (!h.ok || !points) return exportFailed("EG_DrawIndirectArc");
    ShapeTools tools(dc, h.bytes, lineType, lineColour, kHollow, kWhite);
    POINT p[3] = {points[0], points[1], points[2]};
    double bulge = 0;
    RECT arcBox{}, circle{};
    if (QO_ArcCompute(p, &bulge, &arcBox, &circle) == 0) {
        drawLogicalArc(dc, circle, p[0], p[2]);
    } else {
        IG_DrawPolyline(dc, points, 3);
    }
    return 1;
}

int EG_DrawIndirectText(WORD drawing, HDC dc, DWORD style, short angle, BYTE colour, POINT* position, LPCSTR text,
                        BYTE selectedLook) {
    return drawText(drawing, dc, style, angle, colour, position, text, selectedLook, 0.75f, "EG_DrawIndirectText");
}

int EG_DrawIndirectTxtEG(WORD drawing, HDC dc, DWORD style, short angle, BYTE colour, POINT* position, LPCSTR text,
                         BYTE selectedLook) {
    return drawText(drawing, dc, style, angle, colour, position, text, selectedLook, 0.0f, "EG_DrawIndirectTxtEG");
}

int EG_TextString(HDC dc, LPCSTR text, POINT* position, WORD size, short angle) {
    DefaultHeader h;
    // The text is size x 8 units high: entry 0 of the size table carries the size.
    h.bytes[hdr::kSizeTable] = BYTE(size > 255 ? 255 : size);
    IG_DrawIndirectText(0, h.bytes, dc, 0x800000, angle, kBlack, position, text, 0, 0.75f);
    return 1;
}

} // extern "C"
